// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

namespace physics {

// The lesson's times, as lesson/protocol.md lays them out.
using namespace std::chrono_literals;

// The probe is sent at each of these after the first, and answers are taken until the last.
inline constexpr std::chrono::milliseconds probeSends[] = {0ms, 400ms, 800ms};
inline constexpr std::chrono::milliseconds probeListens = 1000ms;
// A side that has sent nothing for this long sends a heartbeat.
inline constexpr std::chrono::milliseconds heartbeatEvery = 20s;
// No sign from the other side for this long: the link is closed.
inline constexpr std::chrono::milliseconds linkSilenceLimit = 60s;
// After a link is lost, the pupil's side tries again this often.
inline constexpr std::chrono::milliseconds reconnectEvery = 2s;

} // namespace physics
