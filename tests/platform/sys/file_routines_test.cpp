#include "temp_drive.h"

#include "platform/sys/files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class FileRoutines : public ::testing::Test {
protected:
    TempDrive drive_;
};

TEST_F(FileRoutines, CreateDirReportsAndNeverThrows) {
    EXPECT_TRUE(platform::CreateDir("C:\\KORDALN"));
    EXPECT_TRUE(fs::is_directory(drive_.path("KORDALN")));
    EXPECT_FALSE(platform::CreateDir("C:\\KORDALN"));           // already there
    EXPECT_FALSE(platform::CreateDir("C:\\missing\\KORDALN"));  // no parent
}

TEST_F(FileRoutines, DeleteFileReportsAndNeverThrows) {
    drive_.write("KORDALN/r.rtf", "{\\rtf1 x}");
    EXPECT_NE(platform::DeleteFileA("c:\\KORDALN\\r.rtf"), 0);
    EXPECT_FALSE(fs::exists(drive_.path("KORDALN/r.rtf")));
    EXPECT_EQ(platform::DeleteFileA("c:\\KORDALN\\r.rtf"), 0);  // nothing to delete
    EXPECT_EQ(platform::DeleteFileA("c:\\KORDALN"), 0);         // a folder is no file
    EXPECT_TRUE(fs::is_directory(drive_.path("KORDALN")));
}

}  // namespace
