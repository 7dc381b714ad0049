#include "platform/core/exception.h"
#include "platform/sys/streams.h"
#include "string_stream.h"
#include "shown_path.h"
#include "temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(SaveToFile, CreatesOrReplacesTheWholeFile) {
    TempDrive drive;
    std::filesystem::create_directory(drive.path("KORDALN"));
    drive.write("KORDALN/r.rtf", std::string(5000, 'o'));
    StringStream("{\\rtf1 new}").SaveToFile("c:\\KORDALN\\r.rtf");
    EXPECT_EQ(drive.read("KORDALN/r.rtf"), "{\\rtf1 new}");
}

TEST(SaveToFile, ReportsWhatCannotBeCreated) {
    struct Case {
        const char* name;
        void (*arrange)(const TempDrive&);
    };
    const Case cases[] = {
        {"folder missing", [](const TempDrive&) {}},
        {"folder is a file", [](const TempDrive& d) { d.write("KORDALN", "x"); }},
        {"directory where the file goes", [](const TempDrive& d) { std::filesystem::create_directories(d.path("KORDALN/r.rtf")); }},
    };
    for (const auto& c : cases) {
        TempDrive drive;
        c.arrange(drive);
        try {
            StringStream("{\\rtf1}").SaveToFile("c:\\KORDALN\\r.rtf");
            ADD_FAILURE() << c.name << ": saved";
        } catch (const platform::EFCreateError& e) {
            EXPECT_EQ(e.Message, "Cannot create file " + ShownPath(drive, "KORDALN/r.rtf")) << c.name;
        }
    }
}

} // namespace
