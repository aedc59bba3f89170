# SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

cmake_minimum_required(VERSION 3.25)
# Makes the Debian package from the build, unpacks it into a scratch root as dpkg would lay it out,
# and checks what a classroom machine gets: the files where the desktop looks for them, the
# dependencies, lintian's verdict, and the installed program itself.
#   cmake -DBUILD_DIR=… -DWORK_DIR=… -DCLOSE_REQUEST_TEST=… -P package_test.cmake
# Unpacked rather than installed with dpkg -i: the test must not change the machine it runs on,
# and the Qt libraries the package depends on are there already for the build.
set(APP_ID ru.shkola.ElektricheskieYavleniya)
file(REMOVE_RECURSE ${WORK_DIR})

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed (${status}):\n${out}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

run(cpack --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR})
file(GLOB packages ${WORK_DIR}/electrical-phenomena_*_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package, found: ${packages}")
endif()

set(root ${WORK_DIR}/root)
run(dpkg-deb -x ${packages} ${root})
foreach(path
        usr/bin/electrical-phenomena
        usr/share/applications/${APP_ID}.desktop
        usr/share/metainfo/${APP_ID}.metainfo.xml
        usr/share/icons/hicolor/32x32/apps/${APP_ID}.png
        usr/share/man/man1/electrical-phenomena.1.gz
        usr/share/doc/electrical-phenomena/copyright
        usr/share/doc/electrical-phenomena/changelog.gz)
    if(NOT EXISTS ${root}/${path})
        message(FATAL_ERROR "not in the package: /${path}")
    endif()
endforeach()

run(dpkg-deb --field ${packages} Depends)
foreach(library libqt6widgets6 libqt6gui6 libqt6core6)
    string(FIND "${out}" "${library} (" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the package does not depend on ${library}: ${out}")
    endif()
endforeach()

# Errors and warnings fail; lintian's informational tags do not.
execute_process(COMMAND lintian --tag-display-limit 0 ${packages} OUTPUT_VARIABLE report ERROR_VARIABLE ignored)
if(report MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian objects:\n${report}")
endif()

set(program ${root}/usr/bin/electrical-phenomena)
run(${program} --version)
if(NOT out MATCHES "^electrical-phenomena [0-9]+\\.[0-9]+\n$")
    message(FATAL_ERROR "--version printed: ${out}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                        ${program}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCHALL "\n" lines "${err}")
list(LENGTH lines line_count)
if(NOT status EQUAL 1 OR NOT line_count EQUAL 1 OR NOT err MATCHES "DISPLAY" OR NOT out STREQUAL "")
    message(FATAL_ERROR "without a display: status ${status}, printed:\n${out}${err}")
endif()

# The installed program opens its window on a real X server and closes as a window manager asks.
run(${CLOSE_REQUEST_TEST} ${program})
