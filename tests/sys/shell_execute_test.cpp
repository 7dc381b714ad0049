#include "platform/sys/shell_execute.h"
#include "recording_opener.h"
#include "temp_drive.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <chrono>
#include <optional>
#include <thread>

namespace {

TEST(ShellExecute, HandsTheNativePathAsOneArgument) {
    TempDrive drive;
    RecordingOpener opener(drive);
    const auto name = std::string("KORDALN/") + "a; rm -rf $HOME `x` \"q\".rtf";
    drive.write(name, "{\\rtf1}");
    const auto result = platform::ShellExecuteA(nullptr, nullptr, "c:\\KORDALN\\a; rm -rf $HOME `x` \"q\".rtf", nullptr, nullptr, platform::SW_RESTORE);
    EXPECT_GT(result, 32);
    EXPECT_EQ(opener.opened(), std::vector<std::string>{drive.path(name)});
}

TEST(ShellExecute, ReportsWhatCouldNotBeOpened) {
    struct Case {
        const char* name;
        int openerStatus; // -1: no opener program at all
        bool fileThere;
        int expected;
    };
    const Case cases[] = {
        {"no association", 3, true, platform::SE_ERR_NOASSOC},
        {"opener failed", 4, true, platform::SE_ERR_NOASSOC},
        {"opener missing", -1, true, platform::SE_ERR_FNF},
        {"no such file", 0, false, platform::SE_ERR_FNF},
    };
    for (const auto& c : cases) {
        TempDrive drive;
        if (c.fileThere) drive.write("KORDALN/x.rtf", "{\\rtf1}");
        std::optional<RecordingOpener> opener;
        if (c.openerStatus < 0) {
            platform::SetShellOpener(drive.path("missing-opener").c_str());
        } else {
            opener.emplace(drive);
            opener->exitWith(c.openerStatus);
        }
        EXPECT_EQ(platform::ShellExecuteA(nullptr, nullptr, "c:\\KORDALN\\x.rtf", nullptr, nullptr, 9), c.expected) << c.name;
        platform::SetShellOpener(nullptr);
    }
}

TEST(ShellExecute, DoesNotWaitForTheProgramItStarts) {
    TempDrive drive;
    drive.write("KORDALN/x.rtf", "{\\rtf1}");
    // Sleeps past the opener verdict wait, without holding the test's output open.
    drive.write("slow.sh", "#!/bin/sh\nexec >/dev/null 2>&1\nsleep 5\n");
    ::chmod(drive.path("slow.sh").c_str(), 0755);
    platform::SetShellOpener(drive.path("slow.sh").c_str());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_GT(platform::ShellExecuteA(nullptr, nullptr, "c:\\KORDALN\\x.rtf", nullptr, nullptr, 9), 32);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    platform::SetShellOpener(nullptr);
}

} // namespace
