# The translation catalogs: every po/XX.po becomes XX/LC_MESSAGES/qxledit.mo,
# checked by msgfmt --check.  They are written to share/locale in the build
# tree, where a program run from the build tree looks first
# (editor/text/catalog_dir.cpp), and installed under CMAKE_INSTALL_LOCALEDIR.
# A new language is a new po/XX.po and nothing else.
# Sets QXL_CATALOG_LANGUAGES (the XX of every catalog) and the target
# `translations`.
include(GNUInstallDirs)

find_program(QXL_MSGFMT msgfmt)
if(NOT QXL_MSGFMT)
  message(FATAL_ERROR "msgfmt not found: install Debian's gettext (tools/install-deps.sh does)")
endif()

file(GLOB QXL_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(QXL_CATALOG_LANGUAGES "")
set(QXL_MO_FILES "")
foreach(po ${QXL_PO_FILES})
  get_filename_component(lang ${po} NAME_WE)
  set(dir ${CMAKE_BINARY_DIR}/share/locale/${lang}/LC_MESSAGES)
  add_custom_command(
    OUTPUT ${dir}/qxledit.mo
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${QXL_MSGFMT} --check -o ${dir}/qxledit.mo ${po}
    DEPENDS ${po}
    COMMENT "Catalog ${lang}"
    VERBATIM)
  list(APPEND QXL_MO_FILES ${dir}/qxledit.mo)
  list(APPEND QXL_CATALOG_LANGUAGES ${lang})
  install(FILES ${dir}/qxledit.mo DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${lang}/LC_MESSAGES)
endforeach()
add_custom_target(translations ALL DEPENDS ${QXL_MO_FILES})
list(JOIN QXL_CATALOG_LANGUAGES " " QXL_CATALOG_LANGUAGES)
