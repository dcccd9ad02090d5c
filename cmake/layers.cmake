# The layers as targets: every folder of the program is a library whose
# headers only the targets that link it can find, so that the compiler itself
# refuses an include against the layer rule ("editor/document/session.h: No such file"
# in model/).
#
# The sources include each other as "folder/name.h".  A folder's headers are
# reachable through a directory of the build tree that holds one link, named
# like the folder, to that folder and nothing else; that directory is the
# library's public include directory.  A source finds a header of its own
# folder the same way, so no target sees the source root.
# tests/include_rule.sh remains the readable form of the same rule.

# qxl_layer_includes(TARGET FOLDER): makes FOLDER's headers the public
# headers of TARGET, and the only ones TARGET gets from the program's folders
# besides those of the libraries it links.
function(qxl_layer_includes target folder)
  set(dir ${CMAKE_BINARY_DIR}/layers/${folder})
  # Made anew each time, so that a moved source tree is followed.
  file(MAKE_DIRECTORY ${dir})
  file(REMOVE ${dir}/${folder})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${dir})
endfunction()

# qxl_platform_sources(LIST): the platform seams.  A unit whose system calls
# differ has its POSIX implementation in NAME.cpp or NAME_posix.cpp and its
# Windows one in NAME_windows.cpp, behind the one header NAME.h; LIST keeps
# the one for the platform being built for.
function(qxl_platform_sources list)
  set(kept "")
  set(dropped "")
  foreach(f ${${list}})
    if(f MATCHES "^(.*)_windows\\.cpp$")
      if(WIN32)
        list(APPEND kept ${f})
        list(APPEND dropped "${CMAKE_MATCH_1}.cpp" "${CMAKE_MATCH_1}_posix.cpp")
      endif()
    else()
      list(APPEND kept ${f})
    endif()
  endforeach()
  if(dropped)
    list(REMOVE_ITEM kept ${dropped})
  endif()
  set(${list} ${kept} PARENT_SCOPE)
endfunction()

# qxl_layer_library(TARGET FOLDER [ROOMS] [EXCLUDE file.cpp...]): a static
# library of FOLDER/*.cpp (with ROOMS, of every FOLDER/ROOM/*.cpp as well)
# but the files named, with FOLDER's headers as its own.
function(qxl_layer_library target folder)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "ROOMS" "" "EXCLUDE")
  if(ARG_ROOMS)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  endif()
  foreach(f ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${folder}/${f})
  endforeach()
  qxl_platform_sources(sources)
  add_library(${target} STATIC ${sources})
  qxl_layer_includes(${target} ${folder})
endfunction()
