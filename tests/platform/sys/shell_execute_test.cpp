#include "platform/sys/shell_execute.h"
#include "recording_opener.h"
#include "temp_drive.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <chrono>
#include <optional>
#include <vector>

namespace {

TEST(ShellExecute, HandsTheNativePathAsOneArgument) {
    TempDrive drive;
    RecordingOpener opener(drive);
    const auto name = std::string("KORDALN/") + "a; rm -rf $HOME `x` \"q\".rtf";
    drive.write(name, "{\\rtf1}");
    const auto result = platform::ShellExecuteA(nullptr, nullptr, "c:\\KORDALN\\a; rm -rf $HOME `x` \"q\".rtf", nullptr,
                                                nullptr, platform::SW_RESTORE);
    EXPECT_GT(result, 32);
    platform::AwaitShellVerdicts();
    EXPECT_EQ(opener.opened(), std::vector<std::string>{drive.path(name)});
}

// What the call returns and what is refused afterwards. The opener's own
// verdict comes after the call; a missing opener or file is known at once.
TEST(ShellExecute, ReportsWhatCouldNotBeOpened) {
    struct Case {
        const char* name;
        int openerStatus;  // -1: no opener program at all
        bool fileThere;
        bool held;   // the opener answers only once the call has returned
        int atOnce;  // what the call returns; 0: above 32
        int late;    // the refusal reported afterwards; 0: none
    };
    const Case cases[] = {
        {"opened", 0, true, false, 0, 0},
        {"no association", 3, true, false, 0, platform::SE_ERR_NOASSOC},
        {"opener failed", 4, true, false, 0, platform::SE_ERR_NOASSOC},
        {"refused after the call returned", 3, true, true, 0, platform::SE_ERR_NOASSOC},
        {"opener missing", -1, true, false, platform::SE_ERR_FNF, 0},
        {"no such file", 0, false, false, platform::SE_ERR_FNF, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDrive drive;
        if (c.fileThere) drive.write("KORDALN/x.rtf", "{\\rtf1}");
        std::optional<RecordingOpener> opener;
        if (c.openerStatus < 0) {
            platform::SetShellOpener(drive.path("missing-opener").c_str());
        } else {
            opener.emplace(drive);
            opener->exitWith(c.openerStatus);
            if (c.held) opener->hold();
        }
        std::vector<int> refusals;
        const int result = platform::ShellExecuteA(nullptr, nullptr, "c:\\KORDALN\\x.rtf", nullptr, nullptr, 9,
                                                   [&refusals](int refusal) { refusals.push_back(refusal); });
        if (c.atOnce) {
            EXPECT_EQ(result, c.atOnce);
        } else {
            EXPECT_GT(result, 32);
        }
        EXPECT_TRUE(refusals.empty()) << "refused before the verdict was awaited";
        if (opener) opener->release();
        platform::AwaitShellVerdicts();
        EXPECT_EQ(refusals, c.late ? std::vector<int>{c.late} : std::vector<int>{});
        if (opener) {
            EXPECT_EQ(opener->opened().size(), c.atOnce ? 0u : 1u);
        }
        platform::SetShellOpener(nullptr);
    }
}

// A program still running when the verdict's wait ends has been started.
TEST(ShellExecute, DoesNotWaitForTheProgramItStarts) {
    TempDrive drive;
    drive.write("KORDALN/x.rtf", "{\\rtf1}");
    // Sleeps past the opener verdict wait, without holding the test's output open.
    drive.write("slow.sh", "#!/bin/sh\nexec >/dev/null 2>&1\nsleep 5\n");
    ::chmod(drive.path("slow.sh").c_str(), 0755);
    platform::SetShellOpener(drive.path("slow.sh").c_str());
    const auto start = std::chrono::steady_clock::now();
    bool refused = false;
    EXPECT_GT(platform::ShellExecuteA(nullptr, nullptr, "c:\\KORDALN\\x.rtf", nullptr, nullptr, 9,
                                      [&refused](int) { refused = true; }),
              32);
    platform::AwaitShellVerdicts();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(refused);
    platform::SetShellOpener(nullptr);
}

}  // namespace
