#include "temp_drive.h"

#include "platform/core/native_path.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

TempDrive::TempDrive() {
    std::string pattern = (fs::temp_directory_path() / "kordalen-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary drive from " + pattern);
    root_ = pattern;
    platform::SetDriveCRoot(root_);
}

TempDrive::~TempDrive() {
    platform::SetDriveCRoot({});
    std::error_code ignored;
    // A test may have taken the write permission away to stand for a
    // read-only drive.
    fs::permissions(root_, fs::perms::owner_all, ignored);
    fs::remove_all(root_, ignored);
}

std::string TempDrive::path(const std::string& relative) const { return root_ + "/" + relative; }

void TempDrive::write(const std::string& relative, const std::string& bytes) const {
    fs::create_directories(fs::path(path(relative)).parent_path());
    std::ofstream(path(relative), std::ios::binary) << bytes;
}

std::string TempDrive::read(const std::string& relative) const {
    std::ifstream in(path(relative), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
