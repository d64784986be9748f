# Code generation for everything that is built, dependencies included.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

if(WIN32)
    set(CMAKE_SHARED_LIBRARY_PREFIX "")
    set(CMAKE_SHARED_MODULE_PREFIX "")
    add_compile_definitions(NOMINMAX _WIN32_WINNT=0x0601 _USE_MATH_DEFINES)
    add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-O2>)
    # With the C++ runtime linked in, every program and DLL needs only system DLLs.
    add_link_options(-static)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        # Values are compared exactly, which x87 excess precision would break. Windows aligns the stack
        # to 4 bytes only, so functions that keep SSE values on it must align it themselves.
        add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-msse2;-mfpmath=sse;-mincoming-stack-boundary=2>")
    endif()
else()
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(-O1 -gline-tables-only -fno-omit-frame-pointer -fno-pie ${sanitizers})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    # A position-independent program can be loaded into the address range that ASan reserves.
    add_link_options(-no-pie ${sanitizers})
endif()
