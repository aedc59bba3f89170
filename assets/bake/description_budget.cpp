// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks, at build time, how long a blind pupil listens to the question pictures. A screen reader
// speaks about fourteen characters a second; the pupil should hear a question's picture in half a
// minute on average and never wait more than a minute for one. A description over either limit
// fails the build, naming the picture and its length.
//
//   description_budget STAMP NAME TEXT [NAME TEXT …]
//
// Each TEXT is what picture_text wrote for the picture NAME: its title on the first line and its
// description on the second.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr long charactersPerSecond = 14;
constexpr long averageSeconds = 30;
constexpr long longestSeconds = 60;
constexpr long averageLimit = averageSeconds * charactersPerSecond;
constexpr long longestLimit = longestSeconds * charactersPerSecond;

// What a listener hears is characters, not bytes: Cyrillic takes two bytes of UTF-8 a letter.
long characters(const std::string &utf8)
{
    return std::count_if(utf8.begin(), utf8.end(), [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4 || argc % 2 != 0) {
        std::fputs("usage: description_budget STAMP NAME TEXT [NAME TEXT …]\n", stderr);
        return 2;
    }
    bool withinBudget = true;
    long total = 0;
    long count = 0;
    for (int i = 2; i + 1 < argc; i += 2) {
        const char *name = argv[i];
        std::ifstream text(argv[i + 1]);
        std::string title, description;
        if (!std::getline(text, title) || !std::getline(text, description) || description.empty()) {
            std::fprintf(stderr, "description_budget: no description of %s in %s\n", name, argv[i + 1]);
            return 1;
        }
        const long length = characters(description);
        if (length > longestLimit) {
            std::fprintf(stderr,
                         "description_budget: %s is described in %ld characters, more than %ld (%ld s at %ld a second)\n",
                         name, length, longestLimit, longestSeconds, charactersPerSecond);
            withinBudget = false;
        }
        total += length;
        ++count;
    }
    if (total > averageLimit * count) {
        std::fprintf(stderr,
                     "description_budget: the %ld descriptions average %.1f characters, more than %ld (%ld s at %ld a second)\n",
                     count, static_cast<double>(total) / static_cast<double>(count), averageLimit, averageSeconds,
                     charactersPerSecond);
        withinBudget = false;
    }
    if (!withinBudget)
        return 1;
    std::ofstream(argv[1]) << "checked\n";
    return 0;
}
