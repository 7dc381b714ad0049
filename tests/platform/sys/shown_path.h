#pragma once
// A file on a test's drive as the error messages name it: its path on this
// system, with this system's separators.

#include "temp_drive.h"

#include <filesystem>
#include <string>

inline std::string ShownPath(const TempDrive& drive, const std::string& relative) {
    std::filesystem::path path(drive.path(relative));
    return path.make_preferred().string();
}
