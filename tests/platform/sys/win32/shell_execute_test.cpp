// Opening a file through the Windows shell: the path arrives in the
// caption's own letters, and a missing file is reported as the shell
// reports it.

#include "platform/core/ansi_string.h"
#include "platform/core/native_path.h"
#include "platform/sys/files.h"
#include "platform/sys/shell_execute.h"
#include "temp_drive.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

class ShellExecute : public ::testing::Test {
protected:
    void SetUp() override { platform::SetShellOpener(KORDALEN_RECORD_ARGUMENT); }
    void TearDown() override { platform::SetShellOpener(nullptr); }
    TempDrive drive;
};

// The opener runs on its own; give it a moment to write what it got.
std::string waitFor(const platform::AnsiString& file) {
    for (int i = 0; i < 200 && !platform::FileExists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return platform::FileExists(file) ? platform::ReadWholeFile(file) : std::string();
}

TEST_F(ShellExecute, HandsTheFileOnInTheCaptionsLetters) {
    ASSERT_TRUE(platform::CreateDir("C:\\KORDALN"));
    const platform::AnsiString path = "c:\\KORDALN\\" + platform::Utf8ToAnsi("Претензия «№ 1» – тест") + ".rtf";
    platform::WriteWholeFile(path, "{\\rtf1}");
    const int result = platform::ShellExecuteA(nullptr, nullptr, path.c_str(), nullptr, nullptr, platform::SW_RESTORE);
    EXPECT_GT(result, 32);
    EXPECT_EQ(waitFor(path + ".opened"), platform::NativePath(path));
    EXPECT_NE(platform::NativePath(path).find("\\KORDALN\\Претензия «№ 1» – тест.rtf"), std::string::npos);
}

TEST_F(ShellExecute, AMissingFileIsNotFound) {
    platform::SetShellOpener(nullptr);
    const int result =
        platform::ShellExecuteA(nullptr, nullptr, "c:\\KORDALN\\none.rtf", nullptr, nullptr, platform::SW_RESTORE);
    EXPECT_EQ(result, platform::SE_ERR_FNF);
}

}  // namespace
