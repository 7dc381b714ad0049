// Reading a whole file, and telling whether a file holds given bytes: the
// viewer's loading and the export's check go through these.

#include "platform/core/exception.h"
#include "platform/sys/files.h"
#include "shown_path.h"
#include "temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

std::string everyByte() {
    std::string bytes;
    for (int round = 0; round < 300; ++round)
        for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;  // 76,800 bytes: more than one read's worth, zero bytes and CR LF among them
}

TEST(ReadWholeFile, GivesEveryByteAsStored) {
    TempDrive drive;
    const std::string cases[] = {"", "{\\rtf1}", everyByte()};
    for (const auto& bytes : cases) {
        drive.write("KORDALN/r.rtf", bytes);
        EXPECT_TRUE(platform::ReadWholeFile("c:\\KORDALN\\r.rtf") == bytes) << bytes.size() << " bytes";
    }
}

TEST(ReadWholeFile, ReportsWhatCannotBeOpened) {
    const struct {
        const char* name;
        void (*arrange)(const TempDrive&);
    } cases[] = {
        {"no such file", [](const TempDrive& d) { std::filesystem::create_directories(d.path("KORDALN")); }},
        {"no such folder", [](const TempDrive&) {}},
        {"a folder", [](const TempDrive& d) { std::filesystem::create_directories(d.path("KORDALN/r.rtf")); }},
    };
    for (const auto& c : cases) {
        TempDrive drive;
        c.arrange(drive);
        try {
            (void)platform::ReadWholeFile("c:\\KORDALN\\r.rtf");
            ADD_FAILURE() << c.name << ": read";
        } catch (const platform::EFOpenError& e) {
            EXPECT_EQ(e.Message, "Cannot open file " + ShownPath(drive, "KORDALN/r.rtf")) << c.name;
        }
    }
}

// The tools read by the same rule, on this system's own names, and are
// told why a name is no file to read.
TEST(ReadWholeNativeFile, SaysWhyANameIsNoFileToRead) {
    TempDrive drive;
    drive.write("KORDALN/r.rtf", "{\\rtf1}");
    EXPECT_EQ(platform::ReadWholeNativeFile(drive.path("KORDALN/r.rtf")), "{\\rtf1}");
    const struct {
        const char* name;
        std::string path;
        std::string reason;  // empty: the system's own words
    } cases[] = {
        {"a folder", drive.path("KORDALN"), "a folder, not a file"},
#ifdef _WIN32
        {"a device", "NUL", "not a regular file"},
#else
        {"a device", "/dev/null", "not a regular file"},
#endif
        {"no such file", drive.path("KORDALN/none.rtf"), ""},
    };
    for (const auto& c : cases) {
        try {
            (void)platform::ReadWholeNativeFile(c.path);
            ADD_FAILURE() << c.name << ": read";
        } catch (const platform::EFOpenError& e) {
            const std::string head = "Cannot open file " + c.path + ": ";
            EXPECT_EQ(e.Message.substr(0, head.size()), head) << c.name;
            if (c.reason.empty()) {
                EXPECT_GT(e.Message.size(), head.size()) << c.name;
            } else {
                EXPECT_EQ(e.Message, head + c.reason) << c.name;
            }
        }
    }
}

TEST(FileHoldsBytes, OnlyTheExactBytesOfAFile) {
    TempDrive drive;
    const std::string bytes = everyByte();
    drive.write("KORDALN/r.rtf", bytes);
    std::filesystem::create_directories(drive.path("KORDALN/dir"));
    const struct {
        const char* name;
        const char* file;
        std::string expected;
        bool holds;
    } cases[] = {
        {"the same bytes", "c:\\KORDALN\\r.rtf", bytes, true},
        {"the last byte differs", "c:\\KORDALN\\r.rtf", bytes.substr(0, bytes.size() - 1) + 'x', false},
        {"one byte fewer", "c:\\KORDALN\\r.rtf", bytes.substr(0, bytes.size() - 1), false},
        {"one byte more", "c:\\KORDALN\\r.rtf", bytes + 'x', false},
        {"no such file", "c:\\KORDALN\\none.rtf", "", false},
        {"a folder", "c:\\KORDALN\\dir", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::FileHoldsBytes(c.file, c.expected), c.holds) << c.name;
}

TEST(WriteWholeFile, AnEmptyWriteLeavesAnEmptyFile) {
    TempDrive drive;
    drive.write("KORDALN/r.rtf", "old");
    platform::WriteWholeFile("c:\\KORDALN\\r.rtf", {});
    EXPECT_TRUE(std::filesystem::exists(drive.path("KORDALN/r.rtf")));
    EXPECT_EQ(drive.read("KORDALN/r.rtf"), "");
}

}  // namespace
