// A write that comes back short, as from a full disk: Linux makes one with a
// file-size limit.

#include "platform/core/exception.h"
#include "platform/sys/streams.h"
#include "string_stream.h"
#include "file_size_limit.h"
#include "temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(SaveToFile, ShortWriteIsAStreamWriteError) {
    TempDrive drive;
    std::filesystem::create_directory(drive.path("KORDALN"));
    bool failed = false;
    {
        FileSizeLimit limit(100);
        try {
            StringStream(std::string(1000, 'x')).SaveToFile("c:\\KORDALN\\r.rtf");
        } catch (const platform::EWriteError& e) {
            failed = e.Message == "Stream write error";
        }
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(drive.read("KORDALN/r.rtf").size(), 100u);
}

}  // namespace
