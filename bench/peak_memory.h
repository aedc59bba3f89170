// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <fstream>
#include <string>

namespace bench {

// A field of /proc/self/status in KiB ("VmHWM", the peak resident set size so far; "VmRSS");
// -1 when unknown.
inline long statusKib(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ':', 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

inline long peakResidentKib()
{
    return statusKib("VmHWM");
}

} // namespace bench
