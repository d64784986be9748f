# The kinds of program that the project builds besides the product.

# 64-bit programs that the tests of both widths start as a second process: add_dependencies(test_peers ...).
add_custom_target(test_peers)

# vexo_add_test(<name>_test SOURCES ... [LIBRARIES ...] [DEPENDS targets...] [SHAREABLE])
#
# One GoogleTest program, run as one CTest test. Under Wine, named objects, the registry, the clipboard and
# the focus belong to the whole prefix, so programs take turns unless they are SHAREABLE: they touch none of these.
function(vexo_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SHAREABLE" "" "SOURCES;LIBRARIES;DEPENDS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} test_support)
    target_compile_options(${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-O0>)
    if(arg_DEPENDS)
        add_dependencies(${name} ${arg_DEPENDS})
    endif()

    if(WIN32)
        get_filename_component(build ${PROJECT_BINARY_DIR} NAME)
        add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/dev exec $<TARGET_FILE:${name}> --gtest_brief=1)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT VEXO_PREFIX=test-${build})
        # A program that loses its connection to Wine ends on the spot, with exit code 0.
        set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "wine client error")
        if(NOT arg_SHAREABLE)
            set_tests_properties(${name} PROPERTIES RESOURCE_LOCK wine_prefix)
        endif()
    else()
        add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()

# vexo_add_fuzzer(<name> SOURCES ... LIBRARIES ...), in the native build.
#
# Builds <name>_fuzzer for ./dev fuzz. Its seeds are in fuzz/corpus/<name>, and a test replays them.
function(vexo_add_fuzzer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name}_fuzzer ${arg_SOURCES})
    target_link_libraries(${name}_fuzzer PRIVATE ${arg_LIBRARIES} native_platform)
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    add_test(NAME ${name}_fuzzer COMMAND ${name}_fuzzer -runs=0 ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
endfunction()

# vexo_add_benchmark(<name>_bench SOURCES ... [LIBRARIES ...] [DEPENDS targets...]), in the Windows builds.
#
# ./dev bench runs the 64-bit program; see bench/Benchmark.h.
function(vexo_add_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;DEPENDS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} benchmark)
    if(arg_DEPENDS)
        add_dependencies(${name} ${arg_DEPENDS})
    endif()
endfunction()
