#pragma once
// A temporary folder standing for drive C: during one test: made afresh
// with a name of its own (so tests running at once never share one), and
// removed with everything in it afterwards.

#include <string>

class TempDrive {
public:
    TempDrive();
    ~TempDrive();
    TempDrive(const TempDrive&) = delete;
    TempDrive& operator=(const TempDrive&) = delete;

    const std::string& root() const { return root_; }
    // The native path of a file or folder on the drive, relative to its root.
    std::string path(const std::string& relative) const;
    // Writes a file, making the folders on its way.
    void write(const std::string& relative, const std::string& bytes) const;
    // The file's bytes; empty when there is no such file.
    std::string read(const std::string& relative) const;

private:
    std::string root_;
};
