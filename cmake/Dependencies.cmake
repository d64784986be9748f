# GoogleTest and expat are compiled from their Debian sources, which ./dev installs.
set(GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "The GoogleTest sources")
set(EXPAT_SOURCE_DIR ${PROJECT_SOURCE_DIR}/build/expat CACHE PATH "The expat sources")

set(gtest ${GOOGLETEST_SOURCE_DIR}/googletest)
set(gmock ${GOOGLETEST_SOURCE_DIR}/googlemock)
# The main is our own: see tests/support/TestMain.cpp.
add_library(googletest STATIC
    ${gtest}/src/gtest-all.cc ${gmock}/src/gmock-all.cc ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
target_include_directories(googletest SYSTEM PUBLIC ${gtest}/include ${gmock}/include PRIVATE ${gtest} ${gmock})
target_compile_options(googletest PRIVATE -O0)

if(WIN32)
    enable_language(C RC)
    file(CONFIGURE OUTPUT expat/expat_config.h CONTENT [[
#define BYTEORDER 1234
#define XML_CONTEXT_BYTES 1024
#define XML_DTD 1
#define XML_GE 1
#define XML_NS 1
]])
    set(expat ${EXPAT_SOURCE_DIR}/lib)
    add_library(expat STATIC ${expat}/xmlparse.c ${expat}/xmlrole.c ${expat}/xmltok.c)
    target_include_directories(expat SYSTEM PUBLIC ${expat} PRIVATE ${PROJECT_BINARY_DIR}/expat)
    target_compile_definitions(expat PUBLIC XML_STATIC)
endif()
