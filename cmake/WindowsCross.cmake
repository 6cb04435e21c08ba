# What a cross-build for Windows takes from the build host: GoogleTest compiled for the
# target from Debian's source package, and Boost's headers (they are the same for every
# target) without the host's other system headers.
if(NOT (WIN32 AND CMAKE_CROSSCOMPILING))
    return()
endif()

set(ZAVRILON_HOST_BOOST_DIR /usr/include/boost CACHE PATH "The build host's Boost headers")
set(boost_stage ${CMAKE_BINARY_DIR}/host-headers)
if(EXISTS ${ZAVRILON_HOST_BOOST_DIR}/version.hpp AND NOT EXISTS ${boost_stage}/boost)
    file(MAKE_DIRECTORY ${boost_stage})
    file(CREATE_LINK ${ZAVRILON_HOST_BOOST_DIR} ${boost_stage}/boost SYMBOLIC)
endif()
# FindBoost takes a given include folder as found; the host's CMake package files would
# point at the host's libraries.
set(Boost_INCLUDE_DIR ${boost_stage} CACHE PATH "Boost headers for the target")
set(Boost_NO_BOOST_CMAKE ON CACHE BOOL "")

if(BUILD_TESTING)
    set(ZAVRILON_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources")
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    # GoogleTest keeps its own warning flags; ours would make its code fail the build.
    get_directory_property(saved_options COMPILE_OPTIONS)
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
    add_subdirectory(${ZAVRILON_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "${saved_options}")
endif()
