# zavrilon_windows_resources(target description): the icon and the version block of a
# Windows program, from res/windows/version.rc.in.
function(zavrilon_windows_resources target description)
    if(NOT WIN32)
        return()
    endif()
    enable_language(RC)
    set(ZAVRILON_RC_NAME ${target})
    set(ZAVRILON_RC_DESCRIPTION "${description}")
    set(ZAVRILON_RC_ICON ${PROJECT_SOURCE_DIR}/res/icons/zavrilon.ico)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/res/windows/version.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
endfunction()
