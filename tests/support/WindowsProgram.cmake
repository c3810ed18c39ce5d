# Small Windows programs for the interop tests, cross-compiled with MinGW-w64 and run under wine:
#   nimbra_windows_program(NAME SOURCES file.c... [LIBRARIES ole32 shell32 ...])
# builds ${CMAKE_CURRENT_BINARY_DIR}/NAME.exe (a Unicode console program, wmain) through the
# target NAME_exe. The tests need the cross compiler: without it the build is not configured, since
# a run without the interop tests would pass without having compared anything with Wine.
find_program(NIMBRA_MINGW_CC x86_64-w64-mingw32-gcc)
if(NOT NIMBRA_MINGW_CC)
    message(FATAL_ERROR "x86_64-w64-mingw32-gcc not found: the tests need the MinGW-w64 cross "
                        "compiler (Debian: gcc-mingw-w64-x86-64, which scripts/deps installs); "
                        "configure with -DNIMBRA_TESTS=OFF to build without the tests")
endif()

function(nimbra_windows_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}.exe)
    set(sources)
    foreach(source ${ARG_SOURCES})
        list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/${source})
    endforeach()
    set(libraries)
    foreach(library ${ARG_LIBRARIES})
        list(APPEND libraries -l${library})
    endforeach()
    add_custom_command(OUTPUT ${output}
        COMMAND ${NIMBRA_MINGW_CC} -municode -O1 -Wall -Wextra -Werror -o ${output} ${sources}
                ${libraries}
        DEPENDS ${sources}
        COMMENT "Cross-compiling ${name}.exe"
        VERBATIM)
    add_custom_target(${name}_exe DEPENDS ${output})
endfunction()
