// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace bench {

// The process's memory in KiB as its system counts what is resident, now and the peak so far;
// -1 when unknown.
struct Resident {
    long now = -1;
    long peak = -1;
};

} // namespace bench

// Linux: VmRSS and VmHWM of /proc/self/status. Windows has no such file; its working set and that
// set's peak are the nearest it counts.
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <psapi.h>

namespace bench {
inline Resident resident()
{
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return {};
    return {long(counters.WorkingSetSize / 1024), long(counters.PeakWorkingSetSize / 1024)};
}
} // namespace bench
#else
#include <fstream>
#include <string>

namespace bench {
inline Resident resident()
{
    Resident kib;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            kib.now = std::stol(line.substr(6));
        else if (line.rfind("VmHWM:", 0) == 0)
            kib.peak = std::stol(line.substr(6));
    }
    return kib;
}
} // namespace bench
#endif

namespace bench {

inline long peakResidentKib()
{
    return resident().peak;
}

} // namespace bench
