// The Windows build's paths: the program's literals as they stand, turned
// from code page 1251 into UTF-16 once, whatever the system's code page.

#include "platform/core/ansi_string.h"
#include "platform/core/native_path.h"
#include "platform/core/win32/wide_path.h"
#include "platform/sys/files.h"
#include "temp_drive.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const platform::AnsiString kCaption = platform::Utf8ToAnsi("Претензия «№ 1» – тест");

TEST(WidePath, TheProgramsPathsAsTheyStand) {
    const struct {
        platform::AnsiString path;
        std::wstring wide;
        std::string shown;
    } cases[] = {
        {"C:\\KORDALN", L"C:\\KORDALN", "C:\\KORDALN"},
        {"c:\\KORDALN\\r.rtf", L"c:\\KORDALN\\r.rtf", "c:\\KORDALN\\r.rtf"},
        {"c:\\KORDALN\\" + kCaption + ".rtf", L"c:\\KORDALN\\Претензия «№ 1» – тест.rtf",
         "c:\\KORDALN\\Претензия «№ 1» – тест.rtf"},
        {std::string("c:\\KORDALN\\r.rtf\0.exe", 21), L"c:\\KORDALN\\r.rtf", "c:\\KORDALN\\r.rtf"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(platform::WidePath(c.path) == c.wide) << c.shown;
        EXPECT_EQ(platform::NativePath(c.path), c.shown);
    }
}

TEST(WidePath, ATestsRootStandsForDriveC) {
    platform::SetDriveCRoot("C:\\users\\t\\Temp\\drive\\");
    EXPECT_TRUE(platform::WidePath("c:\\KORDALN\\r.rtf") == L"C:\\users\\t\\Temp\\drive\\KORDALN\\r.rtf");
    EXPECT_TRUE(platform::WidePath("C:\\KORDALN") == L"C:\\users\\t\\Temp\\drive\\KORDALN");
    EXPECT_TRUE(platform::WidePath("c:KORDALN") == L"C:\\users\\t\\Temp\\drive\\KORDALN");
    EXPECT_TRUE(platform::WidePath("d:\\x") == L"d:\\x");
    EXPECT_EQ(platform::NativePath("c:\\KORDALN\\r.rtf"), "C:\\users\\t\\Temp\\drive\\KORDALN\\r.rtf");
    platform::SetDriveCRoot({});
    EXPECT_EQ(platform::DriveCRoot(), "C:");
}

// Whatever code page the system reads single-byte names in (1252 under an
// English Wine), the file is made under the caption's own letters.
TEST(WidePath, AnExportFileIsNamedInTheCaptionsLetters) {
    TempDrive drive;
    ASSERT_TRUE(platform::CreateDir("C:\\KORDALN"));
    platform::WriteWholeFile("c:\\KORDALN\\r.rtf", "{\\rtf1}");
    ASSERT_TRUE(platform::RenameFile("c:\\KORDALN\\r.rtf", "c:\\KORDALN\\" + kCaption + ".rtf"));

    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(platform::WidePath("c:\\KORDALN\\*.rtf").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    do names.push_back(found.cFileName);
    while (::FindNextFileW(search, &found));
    ::FindClose(search);
    EXPECT_EQ(names, std::vector<std::wstring>{L"Претензия «№ 1» – тест.rtf"});
    EXPECT_TRUE(platform::FileExists("c:\\KORDALN\\" + kCaption + ".rtf"));
    EXPECT_NE(platform::DeleteFileA("c:\\KORDALN\\" + kCaption + ".rtf"), 0);
}

}  // namespace
