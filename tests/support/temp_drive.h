#pragma once
// A temporary folder standing for drive C: during one test.

#include "platform/core/native_path.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

class TempDrive {
public:
    // A folder of its own, so tests running at once never share one: made
    // with a random name, and made afresh (create_directory refuses a name
    // that is taken), on Linux and on Windows alike.
    TempDrive() {
        std::random_device random;
        for (int attempt = 0; attempt < 100 && root_.empty(); ++attempt) {
            const auto folder = std::filesystem::temp_directory_path() / ("kordalen-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(folder)) root_ = folder.string();
        }
        if (root_.empty()) throw std::runtime_error("cannot make a temporary drive");
        platform::SetDriveCRoot(root_);
    }
    ~TempDrive() {
        platform::SetDriveCRoot({});
        std::error_code ignored;
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root_, ignored);
    }
    std::string path(const std::string& relative) const { return root_ + "/" + relative; }
    void write(const std::string& relative, const std::string& bytes) const {
        std::filesystem::create_directories(std::filesystem::path(path(relative)).parent_path());
        std::ofstream(path(relative), std::ios::binary) << bytes;
    }
    std::string read(const std::string& relative) const {
        std::ifstream in(path(relative), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    const std::string& root() const { return root_; }

private:
    std::string root_;
};
