# SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

cmake_minimum_required(VERSION 3.25)
# Makes the Debian package from the build, unpacks it into a scratch root as dpkg would lay it out,
# and checks what a classroom machine gets: the files where the desktop looks for them, the
# dependencies, lintian's verdict, and the installed program itself. Each check reports and the
# next one still runs; any report fails the test.
#   cmake -DBUILD_DIR=… -DWORK_DIR=… -DCLOSE_REQUEST_TEST=… -DPROGRAM_FILE_NAME=… -DPROJECT_VERSION=… -P package_test.cmake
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
file(GLOB packages ${WORK_DIR}/${PROGRAM_FILE_NAME}_*_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package, found: ${packages}")
endif()

set(root ${WORK_DIR}/root)
run(dpkg-deb -x ${packages} ${root})
foreach(path
        usr/bin/${PROGRAM_FILE_NAME}
        usr/share/applications/${APP_ID}.desktop
        usr/share/applications/${APP_ID}.Lesson.desktop
        usr/share/applications/${APP_ID}.Teacher.desktop
        usr/share/metainfo/${APP_ID}.metainfo.xml
        usr/share/icons/hicolor/32x32/apps/${APP_ID}.png
        usr/share/man/man1/${PROGRAM_FILE_NAME}.1.gz
        usr/share/doc/${PROGRAM_FILE_NAME}/copyright
        usr/share/doc/${PROGRAM_FILE_NAME}/changelog.gz)
    if(NOT EXISTS ${root}/${path})
        message(SEND_ERROR "not in the package: /${path}")
    endif()
endforeach()

# Every library the program loads is shipped by a package that the Depends field pulls in. The field
# is resolved as dpkg resolves it, against the installed packages' names and what they provide, and
# not read as text: Debian 13 renamed libqt6core6 to libqt6core6t64, which provides the old name,
# and a package made on Debian 12 installs there through that.
# Sets `satisfied`: whether the installed PACKAGE meets RELATION (alternatives parted by |) by its own
# name and version or by a name it provides.
function(satisfies relation package)
    execute_process(COMMAND dpkg-query -W "-f=\${Package} \${Version},\${Provides}" ${package}
                    OUTPUT_VARIABLE offered)
    string(REGEX REPLACE " *, *" ";" offered "${offered}")
    string(REPLACE "|" ";" alternatives "${relation}")
    foreach(alternative ${alternatives})
        # name[:architecture] [(operator version)]
        if(NOT alternative MATCHES "^ *([^ :(]+)(:[^ (]+)? *(\\(([<>=]+) *([^ )]+)\\))? *$")
            message(FATAL_ERROR "cannot read the relation ${alternative}")
        endif()
        set(name ${CMAKE_MATCH_1})
        set(operator "${CMAKE_MATCH_4}")
        set(wanted "${CMAKE_MATCH_5}")
        foreach(offer ${offered})
            if(NOT offer MATCHES "^([^ (]+) *\\(?=? *([^ )]*)\\)?$" OR NOT CMAKE_MATCH_1 STREQUAL name)
                continue()
            endif()
            set(version "${CMAKE_MATCH_2}")
            if(operator STREQUAL "")
                set(satisfied TRUE PARENT_SCOPE)
                return()
            endif()
            # An unversioned Provides satisfies no versioned relation.
            if(NOT version STREQUAL "")
                execute_process(COMMAND dpkg --compare-versions ${version} ${operator} ${wanted} RESULT_VARIABLE compared)
                if(compared EQUAL 0)
                    set(satisfied TRUE PARENT_SCOPE)
                    return()
                endif()
            endif()
        endforeach()
    endforeach()
    set(satisfied FALSE PARENT_SCOPE)
endfunction()

run(dpkg-deb --field ${packages} Depends)
string(STRIP "${out}" depends)
string(REPLACE "," ";" relations "${depends}")
run(objdump -p ${root}/usr/bin/${PROGRAM_FILE_NAME})
string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${out}")
list(TRANSFORM needed REPLACE "^NEEDED +" "")
foreach(library ${needed})
    run(dpkg-query -S */${library})
    string(REGEX REPLACE "[:,].*" "" owner "${out}")
    set(pulled_in FALSE)
    foreach(relation ${relations})
        satisfies("${relation}" ${owner})
        if(satisfied)
            set(pulled_in TRUE)
            break()
        endif()
    endforeach()
    if(NOT pulled_in)
        message(SEND_ERROR "the program loads ${library} from ${owner}, which the package does not depend on: ${depends}")
    endif()
endforeach()
if(NOT needed MATCHES "libQt6Widgets")
    message(SEND_ERROR "the program does not load libQt6Widgets: it loads ${needed}")
endif()

# Errors and warnings fail; lintian's informational tags do not.
execute_process(COMMAND lintian --tag-display-limit 0 ${packages} OUTPUT_VARIABLE report ERROR_VARIABLE ignored)
if(report MATCHES "(^|\n)[EW]: ")
    message(SEND_ERROR "lintian objects:\n${report}")
endif()

set(program ${root}/usr/bin/${PROGRAM_FILE_NAME})
run(${program} --version)
if(NOT out STREQUAL "${PROGRAM_FILE_NAME} ${PROJECT_VERSION}\n")
    message(SEND_ERROR "--version printed: ${out}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                        ${program}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCHALL "\n" lines "${err}")
list(LENGTH lines line_count)
if(NOT status EQUAL 1 OR NOT line_count EQUAL 1 OR NOT err MATCHES "DISPLAY" OR NOT out STREQUAL "")
    message(SEND_ERROR "without a display: status ${status}, printed:\n${out}${err}")
endif()

# The installed program opens its window on a real X server and closes as a window manager asks.
run(${CLOSE_REQUEST_TEST} ${program})
