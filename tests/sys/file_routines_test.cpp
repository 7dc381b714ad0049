#include "platform/core/native_path.h"
#include "platform/sys/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class FileRoutines : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("vcl-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        platform::SetDriveCRoot(root_.string());
    }
    void TearDown() override {
        platform::SetDriveCRoot("");
        fs::remove_all(root_);
    }
    fs::path root_;
};

TEST_F(FileRoutines, CreateDirReportsAndNeverThrows) {
    EXPECT_TRUE(platform::CreateDir("C:\\KORDALN"));
    EXPECT_TRUE(fs::is_directory(root_ / "KORDALN"));
    EXPECT_FALSE(platform::CreateDir("C:\\KORDALN"));          // already there
    EXPECT_FALSE(platform::CreateDir("C:\\missing\\KORDALN")); // no parent
}

TEST_F(FileRoutines, DeleteFileReportsAndNeverThrows) {
    fs::create_directories(root_ / "KORDALN");
    std::ofstream(root_ / "KORDALN" / "r.rtf") << "{\\rtf1 x}";
    EXPECT_NE(platform::DeleteFileA("c:\\KORDALN\\r.rtf"), 0);
    EXPECT_FALSE(fs::exists(root_ / "KORDALN" / "r.rtf"));
    EXPECT_EQ(platform::DeleteFileA("c:\\KORDALN\\r.rtf"), 0); // nothing to delete
    EXPECT_EQ(platform::DeleteFileA("c:\\KORDALN"), 0);        // a folder is no file
    EXPECT_TRUE(fs::is_directory(root_ / "KORDALN"));
}

} // namespace
