# Installation of what comes with the programs (manual pages, desktop entry,
# icon, project file type) and the Debian package built by CPack.  Included from the top-level
# CMakeLists.txt, after the programs' own install rules.
include(GNUInstallDirs)

# Manual pages and the changelog are installed compressed, as Debian's policy
# asks (man reads either); -n keeps the name and time out of the header, so
# that the same sources give the same bytes.
find_program(QXL_GZIP gzip REQUIRED)
set(QXL_COMPRESSED_DIR ${CMAKE_BINARY_DIR}/compressed)
set(QXL_COMPRESSED_FILES "")
# qxl_compressed(SOURCE NAME): NAME.gz in QXL_COMPRESSED_DIR, made at build
# time from SOURCE.
function(qxl_compressed source name)
  set(out ${QXL_COMPRESSED_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${out}
                     COMMAND sh -c "gzip -9nc \"$1\" >\"$2\"" sh ${source} ${out}
                     DEPENDS ${source} VERBATIM)
  set(QXL_COMPRESSED_FILES ${QXL_COMPRESSED_FILES} ${out} PARENT_SCOPE)
endfunction()
file(MAKE_DIRECTORY ${QXL_COMPRESSED_DIR})
qxl_compressed(${CMAKE_SOURCE_DIR}/docs/qxltool.1 qxltool.1)
qxl_compressed(${CMAKE_SOURCE_DIR}/packaging/changelog changelog)
if(TARGET qxledit)
  qxl_compressed(${CMAKE_SOURCE_DIR}/docs/qxledit.6 qxledit.6)
endif()
add_custom_target(qxl_compressed_docs ALL DEPENDS ${QXL_COMPRESSED_FILES})

# The changelog's newest entry is this version: a release bumps both.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog QXL_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT QXL_CHANGELOG_TOP MATCHES "^qxledit \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog starts with \"${QXL_CHANGELOG_TOP}\", not version ${PROJECT_VERSION}")
endif()

install(FILES ${QXL_COMPRESSED_DIR}/qxltool.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The licence in Debian's machine-readable form, and the changelog.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${QXL_COMPRESSED_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(TARGET qxledit)
  install(FILES ${QXL_COMPRESSED_DIR}/qxledit.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/qxledit.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/qxledit.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The project file type the desktop entry opens; the .deb's dpkg trigger
  # of shared-mime-info updates the database, after a plain install run
  # update-mime-database (see README).
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/qxledit-mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME qxledit.xml)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qxledit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "qxledit maintainers <maintainers@users.noreply.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Course editor for a minigolf game on the TI-83 Plus calculator")
# The extended description; the summary above is its first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "qxledit builds up to 18 minigolf courses with the keyboard, keeps them in\n\
project files and exports them as an assembler source for the calculator.\n\
qxltool does the same from the command line: it lists and checks projects,\n\
exports them (also as a ready-to-send QXLEVEL.8xv), draws courses as PNG\n\
and converts projects to and from JSON.")
# Editors of data files, not a game: the game runs on the calculator.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The shared libraries the two programs link, by their Debian 12 packages.
# zlib comes with libpng, and a linker without --as-needed links it directly.
set(QXL_RUNTIME_DEPENDS "libc6 (>= 2.34), libstdc++6 (>= 12), libgcc-s1, libpng16-16 (>= 1.6.29), zlib1g")
if(TARGET qxledit)
  string(APPEND QXL_RUNTIME_DEPENDS ", libsdl2-2.0-0 (>= 2.0.12), libx11-6")
endif()
# The link cable: libticalcs2 and libticables2 (GPL-2), libtifiles2 and the
# GLib they use.
if(QXL_LINK)
  string(APPEND QXL_RUNTIME_DEPENDS ", libticalcs2-13 (>= 1.1.10), libticables2-8 (>= 1.3.6), "
                                    "libtifiles2-11 (>= 1.1.8), libglib2.0-0")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS ${QXL_RUNTIME_DEPENDS})
include(CPack)
