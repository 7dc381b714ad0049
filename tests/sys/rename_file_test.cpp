#include "platform/sys/files.h"
#include "platform/sys/posix/rename_by_link.h"
#include "temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct RenameCase {
    const char* name;
    bool scratch;
    bool exportFile;
    bool moved;
};

// Both the atomic rename and the link fallback keep an existing file.
void checkAll(bool (*rename)(const TempDrive&)) {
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
        if (c.exportFile) EXPECT_EQ(drive.read("KORDALN/e.rtf"), "filled in by the user") << c.name;
        else EXPECT_EQ(drive.read("KORDALN/e.rtf"), c.moved ? "scratch" : "") << c.name;
    }
}

TEST(RenameFile, NeverReplacesAnExistingFile) {
    checkAll([](const TempDrive&) { return platform::RenameFile("c:\\KORDALN\\r.rtf", "c:\\KORDALN\\e.rtf"); });
}

TEST(RenameFile, LinkFallbackNeverReplacesEither) {
    checkAll([](const TempDrive& d) {
        return platform::detail::RenameByLink(d.path("KORDALN/r.rtf").c_str(), d.path("KORDALN/e.rtf").c_str());
    });
}

TEST(RenameFile, FileExistsSeesFilesOnly) {
    TempDrive drive;
    std::filesystem::create_directories(drive.path("KORDALN/dir"));
    drive.write("KORDALN/f.rtf", "x");
    EXPECT_TRUE(platform::FileExists("c:\\KORDALN\\f.rtf"));
    EXPECT_FALSE(platform::FileExists("c:\\KORDALN\\dir"));
    EXPECT_FALSE(platform::FileExists("c:\\KORDALN\\none.rtf"));
}

} // namespace
