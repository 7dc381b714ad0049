#pragma once
// The four states of the scratch folder that a rename meets, and what a
// rename that never replaces leaves in each.

#include "temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>

struct RenameCase {
    const char* name;
    bool scratch;
    bool exportFile;
    bool moved;
};

inline void CheckRenameCases(bool (*rename)(const TempDrive&)) {
    const RenameCase cases[] = {
        {"only the scratch file", true, false, true},
        {"both present", true, true, false},
        {"only the export file", false, true, false},
        {"neither", false, false, false},
    };
    for (const auto& c : cases) {
        TempDrive drive;
        std::filesystem::create_directory(drive.path("KORDALN"));
        if (c.scratch) drive.write("KORDALN/r.rtf", "scratch");
        if (c.exportFile) drive.write("KORDALN/e.rtf", "filled in by the user");
        EXPECT_EQ(rename(drive), c.moved) << c.name;
        EXPECT_EQ(std::filesystem::exists(drive.path("KORDALN/r.rtf")), c.scratch && !c.moved) << c.name;
        if (c.exportFile)
            EXPECT_EQ(drive.read("KORDALN/e.rtf"), "filled in by the user") << c.name;
        else
            EXPECT_EQ(drive.read("KORDALN/e.rtf"), c.moved ? "scratch" : "") << c.name;
    }
}
