// What the Windows file calls do while another program holds the file: the
// viewer's reading lets other readers in and no writer, the scratch file's
// writing shares with nobody, and a file held without leave to delete is
// neither deleted nor renamed.

#include "platform/core/exception.h"
#include "platform/sys/files.h"
#include "temp_drive.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class HeldFile {
public:
    HeldFile(const TempDrive& drive, const std::string& relative, DWORD access, DWORD share) {
        const std::filesystem::path path(drive.path(relative));
        handle_ = ::CreateFileW(path.wstring().c_str(), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                nullptr);
    }
    ~HeldFile() {
        if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

class FileSharing : public ::testing::Test {
protected:
    void SetUp() override { drive.write("KORDALN/r.rtf", "{\\rtf1 held}"); }
    TempDrive drive;
};

TEST_F(FileSharing, ReadingLetsReadersInAndNoWriter) {
    {
        HeldFile reader(drive, "KORDALN/r.rtf", GENERIC_READ, FILE_SHARE_READ);
        ASSERT_TRUE(reader.held());
        EXPECT_EQ(platform::ReadWholeFile("c:\\KORDALN\\r.rtf"), "{\\rtf1 held}");
    }
    HeldFile writer(drive, "KORDALN/r.rtf", GENERIC_WRITE, kShareAll);
    ASSERT_TRUE(writer.held());
    EXPECT_THROW((void)platform::ReadWholeFile("c:\\KORDALN\\r.rtf"), platform::EFOpenError);
}

TEST_F(FileSharing, WritingSharesWithNobody) {
    for (const DWORD access : {DWORD{GENERIC_READ}, DWORD{GENERIC_WRITE}}) {
        HeldFile other(drive, "KORDALN/r.rtf", access, kShareAll);
        ASSERT_TRUE(other.held());
        EXPECT_THROW(platform::WriteWholeFile("c:\\KORDALN\\r.rtf", "{\\rtf1 new}"), platform::EFCreateError) << access;
    }
    EXPECT_EQ(drive.read("KORDALN/r.rtf"), "{\\rtf1 held}");
}

TEST_F(FileSharing, AFileHeldWithoutLeaveToDeleteStays) {
    HeldFile other(drive, "KORDALN/r.rtf", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(other.held());
    EXPECT_EQ(platform::DeleteFileA("c:\\KORDALN\\r.rtf"), 0);
    EXPECT_FALSE(platform::RenameFile("c:\\KORDALN\\r.rtf", "c:\\KORDALN\\e.rtf"));
    EXPECT_EQ(drive.read("KORDALN/r.rtf"), "{\\rtf1 held}");
    EXPECT_FALSE(std::filesystem::exists(drive.path("KORDALN/e.rtf")));
}

}  // namespace
