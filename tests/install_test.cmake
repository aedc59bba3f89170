# SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

cmake_minimum_required(VERSION 3.25)
# Installs the build into a scratch prefix and checks what a desktop will find there, the entries
# named as the build names the program and the teacher's window.
#   cmake -DBUILD_DIR=… -DPREFIX=… -DPROGRAM_FILE_NAME=… -DPROGRAM_TITLE=… -DTEACHER_ENTRY_TITLE=… -P install_test.cmake
set(APP_ID ru.shkola.ElektricheskieYavleniya)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

foreach(path
        bin/${PROGRAM_FILE_NAME}
        share/applications/${APP_ID}.desktop
        share/applications/${APP_ID}.Lesson.desktop
        share/applications/${APP_ID}.Teacher.desktop
        share/metainfo/${APP_ID}.metainfo.xml
        share/icons/hicolor/32x32/apps/${APP_ID}.png)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

# ENTRY must hold each of the lines that follow.
function(check_desktop_entry entry)
    file(READ ${PREFIX}/share/applications/${entry} desktop_entry)
    # Semicolons would split CMake's lists: compare with commas in their place.
    string(REPLACE ";" "," desktop_entry "${desktop_entry}")
    foreach(line ${ARGN})
        string(FIND "${desktop_entry}" "${line}\n" found)
        if(found EQUAL -1)
            message(FATAL_ERROR "${entry} lacks ${line}")
        endif()
    endforeach()
endfunction()
check_desktop_entry(${APP_ID}.desktop "Exec=${PROGRAM_FILE_NAME}" "Icon=${APP_ID}"
                    "Categories=Education,Physics," "Name[ru]=${PROGRAM_TITLE}")
check_desktop_entry(${APP_ID}.Lesson.desktop "Exec=${PROGRAM_FILE_NAME} --lesson" "Icon=${APP_ID}"
                    "Categories=Education,Physics," "Name[ru]=${LESSON_ENTRY_TITLE}")
check_desktop_entry(${APP_ID}.Teacher.desktop "Exec=${PROGRAM_FILE_NAME} --teacher" "Icon=${APP_ID}"
                    "Categories=Education,Physics,"
                    "Name[ru]=${TEACHER_ENTRY_TITLE}")
foreach(entry ${APP_ID}.desktop ${APP_ID}.Lesson.desktop ${APP_ID}.Teacher.desktop)
    execute_process(COMMAND desktop-file-validate ${PREFIX}/share/applications/${entry}
                    RESULT_VARIABLE valid OUTPUT_VARIABLE report ERROR_VARIABLE report)
    # A hint is advice; a warning or an error is a fault of the entry.
    if(NOT valid EQUAL 0 OR report MATCHES "(error|warning):")
        message(FATAL_ERROR "desktop-file-validate rejects ${entry}:\n${report}")
    endif()
endforeach()

execute_process(COMMAND appstreamcli validate --no-net --pedantic ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml
                RESULT_VARIABLE valid OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT valid EQUAL 0)
    message(FATAL_ERROR "appstreamcli rejects the metainfo:\n${report}")
endif()
