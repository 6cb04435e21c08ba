# Windows: a ZIP of the installed programs with the README and the licence, all in one
# folder (`cpack -G ZIP` in the build folder).
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
if(ZAVRILON_BUILD_GUI)
    set(CPACK_PACKAGE_NAME zavrilon)
else()
    set(CPACK_PACKAGE_NAME zavrilon-cli)
endif()
set(CPACK_PACKAGE_VENDOR "The Zavrilon developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Critical values of Student's t, chi-square and Fisher's F tests")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_GENERATOR ZIP)
set(CPACK_STRIP_FILES ON)
include(CPack)
