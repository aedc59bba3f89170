# SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The release date (YYYY-MM-DD) written as each document dates it, into OUT: CMake formats a time
# only as a timestamp, which it takes from SOURCE_DATE_EPOCH when that is set.
function(format_release_date date format out)
    if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "RELEASE_DATE ${date} is not YYYY-MM-DD")
    endif()
    # Days since 1970-01-01 of a date in the proleptic Gregorian calendar, years counted from March.
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day "${CMAKE_MATCH_3}")
    math(EXPR year "${CMAKE_MATCH_1}")
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR month "${month} + 9")
    else()
        math(EXPR month "${month} - 3")
    endif()
    math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400 + (153 * ${month} + 2) / 5 + ${day} - 1 - 719468")
    set(kept "$ENV{SOURCE_DATE_EPOCH}")
    math(EXPR noon "${days} * 86400 + 43200")
    set(ENV{SOURCE_DATE_EPOCH} ${noon})
    string(TIMESTAMP formatted "${format}" UTC)
    set(ENV{SOURCE_DATE_EPOCH} "${kept}")
    set(${out} "${formatted}" PARENT_SCOPE)
endfunction()
