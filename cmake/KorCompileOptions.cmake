# Warnings and sanitizers shared by every target of ours.
# Savings formulas rely on the 80-bit long double: never -ffast-math.
add_library(kor_options INTERFACE)
target_compile_options(kor_options INTERFACE -Wall -Wextra -Wshadow -Wnon-virtual-dtor -fno-fast-math)
target_compile_definitions(kor_options INTERFACE
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    KOR_EDITION_${KOR_EDITION}=1
    KOR_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
    KOR_VERSION_MINOR=${PROJECT_VERSION_MINOR}
    KOR_VERSION_RELEASE=${PROJECT_VERSION_PATCH}
    KOR_VERSION_BUILD=${PROJECT_VERSION_TWEAK})
if(KOR_WERROR)
    target_compile_options(kor_options INTERFACE -Werror)
endif()
if(KOR_SANITIZE)
    target_compile_options(kor_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    target_link_options(kor_options INTERFACE -fsanitize=address,undefined)
endif()
# The fuzz build instruments every layer for libFuzzer's coverage and checks it with ASan and
# UBSan; only the fuzz programs link libFuzzer's main (fuzz/CMakeLists.txt).
if(KOR_FUZZ)
    target_compile_options(kor_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
        -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(kor_options INTERFACE -fsanitize=address,undefined)
endif()
if(KOR_FUZZ_PLAINTEXT_FILES)
    target_compile_definitions(kor_options INTERFACE KOR_FUZZ_PLAINTEXT_FILES=1)
endif()

# The source tree and the folder of the executables, for the test, fuzz and benchmark programs whose
# executables are in `folder`: they read them at run time (tests/support/SourceTree.h) rather than
# from a compile definition, so their objects hold no path of the clone and stay in the compiler
# cache for a clone at any other path.
function(kor_write_paths_file folder)
    file(CONFIGURE OUTPUT ${folder}/kor-paths.ini
        CONTENT "source=${CMAKE_SOURCE_DIR}\nbin=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}\n")
endfunction()

# One static library per layer, built from the sources of its folder.
function(kor_add_layer name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE kor_options)
endfunction()
