// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks, at build time, the list of pictures the build renders against the window's numbering of
// its pictures: every view from 1 to the last has exactly one source, and each source is the one
// its role names (the title, a level's grade table, question N of a level, a mark, the end).
//
//   picture_list_check STAMP NUMBER SOURCE [NUMBER SOURCE …]

#include "engine/controls.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace {

using namespace physics;

std::string twoDigits(int number)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return digits;
}

// The source that the role of each picture calls for.
std::map<int, std::string> expectedSources()
{
    static const char *const levelNames[] = {"simple", "medium", "hard"};
    std::map<int, std::string> sources{{titlePicture.number, "title"}, {endOfTestPicture.number, "end-of-test"}};
    for (Level level : allLevels) {
        const std::string name = levelNames[static_cast<int>(level)];
        sources[levelPicture(level).number] = "level-" + name;
        for (int number = 1; number <= questionsPerLevel; ++number)
            sources[questionPicture(level, number).number] = "question-" + name + "-" + twoDigits(number);
    }
    for (int mark = lowestMark; mark <= highestMark; ++mark)
        sources[gradePicture(mark).number] = "grade-" + std::to_string(mark);
    return sources;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2 || argc % 2 != 0) {
        std::fputs("usage: picture_list_check STAMP NUMBER SOURCE [NUMBER SOURCE …]\n", stderr);
        return 2;
    }
    std::map<int, std::string> listed;
    for (int i = 2; i + 1 < argc; i += 2)
        if (!listed.emplace(std::stoi(argv[i]), argv[i + 1]).second) {
            std::fprintf(stderr, "picture_list_check: Image%s is listed twice\n", argv[i]);
            return 1;
        }
    const std::map<int, std::string> expected = expectedSources();
    bool agree = static_cast<int>(expected.size()) == pictureCount && expected.size() == listed.size();
    for (const auto &[number, source] : expected) {
        const auto found = listed.find(number);
        if (found == listed.end() || found->second != source) {
            std::fprintf(stderr, "picture_list_check: Image%d must be drawn from %s.svg, not %s\n", number,
                         source.c_str(), found == listed.end() ? "nothing" : (found->second + ".svg").c_str());
            agree = false;
        }
    }
    if (!agree) {
        std::fputs("picture_list_check: the picture list and the window's pictures differ\n", stderr);
        return 1;
    }
    std::ofstream(argv[1]) << "checked\n";
    return 0;
}
