#include "platform/core/ansi_string.h"
#include "platform/core/native_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NativePath, ProgramPathsMapUnderTheDriveRoot) {
    platform::SetDriveCRoot("/home/user");
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\KORDALN", "/home/user/KORDALN"},
        {"c:\\KORDALN\\r.rtf", "/home/user/KORDALN/r.rtf"},
        {"c:\\KORDALN\\", "/home/user/KORDALN"},
        {"c:KORDALN\\\\r.rtf", "/home/user/KORDALN/r.rtf"},
        {"c:\\KORDALN\\..\\..\\etc\\passwd", "/home/user/KORDALN/etc/passwd"},
        {"\\KORDALN\\.\\x", "/home/user/KORDALN/x"},
        {"", "/home/user"},
    };
    for (const auto& [windows, native] : cases) EXPECT_EQ(platform::NativePath(windows), native) << windows;
    platform::SetDriveCRoot({});
}

TEST(NativePath, RootsWithTrailingSeparatorsJoinWithOneSlash) {
    const struct {
        const char* root;
        const char* windows;
        const char* native;
    } cases[] = {
        {"/", "c:\\KORDALN\\r.rtf", "/KORDALN/r.rtf"},
        {"/", "c:\\", "/"},
        {"/home/user/", "c:\\KORDALN", "/home/user/KORDALN"},
        {"/home/user//", "c:\\KORDALN", "/home/user/KORDALN"},
    };
    for (const auto& c : cases) {
        platform::SetDriveCRoot(c.root);
        EXPECT_EQ(platform::NativePath(c.windows), c.native) << c.root << " " << c.windows;
    }
    platform::SetDriveCRoot({});
}

TEST(NativePath, CaptionsBecomeUtf8AndFitTheNameLimit) {
    platform::SetDriveCRoot("/r");
    const auto caption = platform::Utf8ToAnsi("Претензия «№ 1» – тест");
    EXPECT_EQ(platform::NativePath("c:\\KORDALN\\" + caption + ".rtf"), "/r/KORDALN/Претензия «№ 1» – тест.rtf");
    // The longest caption, 123 Cyrillic letters and spaces, takes at most two
    // bytes a character in UTF-8: well inside 255 bytes of a file name.
    const std::string longest(123, '\xC0');
    const auto native = platform::NativePath("c:\\KORDALN\\" + longest + ".rtf");
    EXPECT_EQ(native.size() - std::string("/r/KORDALN/").size(), 123u * 2 + 4);
    platform::SetDriveCRoot({});
}

}  // namespace
