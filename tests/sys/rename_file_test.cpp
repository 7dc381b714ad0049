#include "platform/sys/files.h"
#include "rename_cases.h"
#include "temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(RenameFile, NeverReplacesAnExistingFile) {
    CheckRenameCases([](const TempDrive&) { return platform::RenameFile("c:\\KORDALN\\r.rtf", "c:\\KORDALN\\e.rtf"); });
}

// A folder standing at the new name is not replaced either.
TEST(RenameFile, NeverReplacesAFolder) {
    TempDrive drive;
    std::filesystem::create_directories(drive.path("KORDALN/e.rtf"));
    drive.write("KORDALN/r.rtf", "scratch");
    EXPECT_FALSE(platform::RenameFile("c:\\KORDALN\\r.rtf", "c:\\KORDALN\\e.rtf"));
    EXPECT_EQ(drive.read("KORDALN/r.rtf"), "scratch");
    EXPECT_TRUE(std::filesystem::is_directory(drive.path("KORDALN/e.rtf")));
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
