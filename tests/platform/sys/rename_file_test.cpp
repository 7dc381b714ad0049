#include "platform/sys/files.h"
#include "rename_cases.h"
#include "symbolic_link.h"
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

// Only a plain file is moved: a link or a folder at the old name stays
// where it is, and what a link points at is not touched.
struct NoPlainFile {
    const char* name;
    const char* linkTarget;  // null: a folder stands at the old name
};

void PrintTo(const NoPlainFile& c, std::ostream* out) { *out << c.name; }

class RenameFileOfNoPlainFile : public ::testing::TestWithParam<NoPlainFile> {};

TEST_P(RenameFileOfNoPlainFile, MovesNothing) {
    TempDrive drive;
    drive.write("elsewhere/notes.txt", "the user's notes");
    std::filesystem::create_directories(drive.path("elsewhere/folder"));
    std::filesystem::create_directories(drive.path("KORDALN"));
    const std::string old = drive.path("KORDALN/r.rtf");
    if (GetParam().linkTarget) {
        ASSERT_TRUE(MakeSymbolicLink(drive.path(GetParam().linkTarget), old));
        if (!IsSymbolicLink(old))
            GTEST_SKIP() << "this system shows the link to programs as what it points at, not as a link";
    } else {
        std::filesystem::create_directories(old);
    }
    EXPECT_FALSE(platform::RenameFile("c:\\KORDALN\\r.rtf", "c:\\KORDALN\\e.rtf"));
    EXPECT_FALSE(std::filesystem::exists(drive.path("KORDALN/e.rtf")));
    EXPECT_TRUE(GetParam().linkTarget ? IsSymbolicLink(old) : std::filesystem::is_directory(old));
    EXPECT_EQ(drive.read("elsewhere/notes.txt"), "the user's notes");
}

const NoPlainFile kNoPlainFiles[] = {
    {"LinkToAFile", "elsewhere/notes.txt"},
    {"DanglingLink", "elsewhere/none.rtf"},
    {"LinkToAFolder", "elsewhere/folder"},
    {"AFolder", nullptr},
};
INSTANTIATE_TEST_SUITE_P(Cases, RenameFileOfNoPlainFile, ::testing::ValuesIn(kNoPlainFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RenameFile, FileExistsSeesFilesOnly) {
    TempDrive drive;
    std::filesystem::create_directories(drive.path("KORDALN/dir"));
    drive.write("KORDALN/f.rtf", "x");
    EXPECT_TRUE(platform::FileExists("c:\\KORDALN\\f.rtf"));
    EXPECT_FALSE(platform::FileExists("c:\\KORDALN\\dir"));
    EXPECT_FALSE(platform::FileExists("c:\\KORDALN\\none.rtf"));
}

}  // namespace
