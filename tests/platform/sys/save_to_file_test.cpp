#include "platform/core/exception.h"
#include "platform/sys/streams.h"
#include "string_stream.h"
#include "shown_path.h"
#include "symbolic_link.h"
#include "temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(SaveToFile, CreatesOrReplacesTheWholeFile) {
    TempDrive drive;
    fs::create_directory(drive.path("KORDALN"));
    drive.write("KORDALN/r.rtf", std::string(5000, 'o'));
    StringStream("{\\rtf1 new}").SaveToFile("c:\\KORDALN\\r.rtf");
    EXPECT_EQ(drive.read("KORDALN/r.rtf"), "{\\rtf1 new}");
}

// What stands at the scratch file's name, and what must still be so after
// a save that was refused. A link is never followed: what it points at is
// left as it was, and nothing is made where a dangling one points.
struct CannotCreate {
    const char* name;
    void (*arrange)(const TempDrive&);
    bool (*leftAsItWas)(const TempDrive&);
    bool isLink;
};

void PrintTo(const CannotCreate& c, std::ostream* out) { *out << c.name; }

bool Nothing(const TempDrive&) { return true; }

void MakeLink(const TempDrive& d, const char* target) {
    fs::create_directories(d.path("KORDALN"));
    ASSERT_TRUE(MakeSymbolicLink(d.path(target), d.path("KORDALN/r.rtf"))) << target;
}

const CannotCreate kCannotCreate[] = {
    {"FolderMissing", [](const TempDrive&) {}, Nothing, false},
    {"FolderIsAFile", [](const TempDrive& d) { d.write("KORDALN", "x"); },
     [](const TempDrive& d) { return d.read("KORDALN") == "x"; }, false},
    {"DirectoryWhereTheFileGoes", [](const TempDrive& d) { fs::create_directories(d.path("KORDALN/r.rtf")); },
     [](const TempDrive& d) { return fs::is_empty(d.path("KORDALN/r.rtf")); }, false},
    {"LinkToAFile",
     [](const TempDrive& d) {
         d.write("elsewhere/notes.txt", "the user's notes");
         MakeLink(d, "elsewhere/notes.txt");
     },
     [](const TempDrive& d) { return d.read("elsewhere/notes.txt") == "the user's notes"; }, true},
    {"DanglingLink",
     [](const TempDrive& d) {
         fs::create_directories(d.path("elsewhere"));
         MakeLink(d, "elsewhere/none.rtf");
     },
     [](const TempDrive& d) { return !fs::exists(d.path("elsewhere/none.rtf")); }, true},
    {"LinkToAFolder",
     [](const TempDrive& d) {
         fs::create_directories(d.path("elsewhere/folder"));
         MakeLink(d, "elsewhere/folder");
     },
     [](const TempDrive& d) { return fs::is_empty(d.path("elsewhere/folder")); }, true},
};

class SaveToFileRefused : public ::testing::TestWithParam<CannotCreate> {};

TEST_P(SaveToFileRefused, ReportsWhatCannotBeCreated) {
    const CannotCreate& c = GetParam();
    TempDrive drive;
    c.arrange(drive);
    if (c.isLink && !IsSymbolicLink(drive.path("KORDALN/r.rtf")))
        GTEST_SKIP() << "this system shows the link to programs as what it points at, not as a link";
    try {
        StringStream("{\\rtf1}").SaveToFile("c:\\KORDALN\\r.rtf");
        ADD_FAILURE() << "saved";
    } catch (const platform::EFCreateError& e) {
        EXPECT_EQ(e.Message, "Cannot create file " + ShownPath(drive, "KORDALN/r.rtf"));
    }
    EXPECT_TRUE(c.leftAsItWas(drive));
    if (c.isLink) {
        EXPECT_TRUE(IsSymbolicLink(drive.path("KORDALN/r.rtf"))) << "the link itself stays";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveToFileRefused, ::testing::ValuesIn(kCannotCreate),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
