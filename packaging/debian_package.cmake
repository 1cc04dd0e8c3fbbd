# The Debian package: `cmake --build build --target package` writes
# sigfis-tce_<version>_<arch>.deb. The programs live together in
# /opt/sigfis-tce, the folder where they look for Kebo.ini as they do in the
# accounting system's folder on Windows, with links on the PATH.
# Every program of src/app but the developers' benchmarks.
get_property(SIGFIS_PROGRAMS DIRECTORY ${PROJECT_SOURCE_DIR}/src/app PROPERTY BUILDSYSTEM_TARGETS)
list(FILTER SIGFIS_PROGRAMS EXCLUDE REGEX "^sigfis-bench(-anexo)?$")
set(SIGFIS_PROGRAM_FOLDER /opt/sigfis-tce)

install(TARGETS ${SIGFIS_PROGRAMS} RUNTIME DESTINATION ${SIGFIS_PROGRAM_FOLDER})
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/package-links)
foreach(program IN LISTS SIGFIS_PROGRAMS)
  file(CREATE_LINK ${SIGFIS_PROGRAM_FOLDER}/${program} ${CMAKE_BINARY_DIR}/package-links/${program} SYMBOLIC)
  install(FILES ${CMAKE_BINARY_DIR}/package-links/${program} DESTINATION bin)
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/sigfis-tce.desktop DESTINATION share/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/sigfis-tce.svg DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sigfis-tce)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Remessa mensal do SIGFIS ao TCE-RJ ao lado do sistema de contabilidade KEBO")
set(CPACK_PACKAGE_CONTACT "Setor de Contabilidade <contabilidade@localhost>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the programs link come from dpkg-shlibdeps; these are loaded
# at run time: the embedded engine, and isql and gfix with which sigfis-demo
# creates its database.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libfbclient2, firebird3.0-server-core, firebird3.0-utils")
include(CPack)
