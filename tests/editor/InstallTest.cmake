# Installs the build into a fresh prefix and checks that the editor is there as a desktop would
# find it: the program, its .desktop entry, and the icons that entry names.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder> -P InstallTest.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(entry ${PREFIX}/share/applications/dravel-customizer.desktop)
if(NOT EXISTS ${entry})
    message(FATAL_ERROR "no desktop entry at ${entry}")
endif()
file(STRINGS ${entry} exec REGEX "^Exec=")
file(STRINGS ${entry} icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" program "${exec}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")

if(NOT EXISTS ${PREFIX}/bin/${program})
    message(FATAL_ERROR "the entry starts '${program}', which is not in ${PREFIX}/bin")
endif()
foreach(size 48 64 128)
    set(png ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${icon}.png)
    if(NOT EXISTS ${png})
        message(FATAL_ERROR "the entry names icon '${icon}', but there is no ${png}")
    endif()
endforeach()
message(STATUS "installed: ${program} with its entry and icon '${icon}'")
