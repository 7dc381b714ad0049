#include "tools/common/file_io.h"

#include <cstdio>
#include <stdexcept>

namespace tools {
namespace {

// The whole file in one pass, reserved up front where its size is known:
// rtfdump reads documents of tens of megabytes with this.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        if (size > 0) bytes.reserve(static_cast<std::size_t>(size));
        std::rewind(file);
    }
    char buffer[1 << 16];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, got);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

} // namespace

std::string ReadFile(const std::string& path) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) throw std::runtime_error("cannot open " + path);
    return bytes;
}

void WriteFileIfChanged(const std::string& path, const std::string& bytes) {
    if (std::string old; ReadWholeFile(path, old) && old == bytes) return;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written) throw std::runtime_error("cannot write " + path);
}

} // namespace tools
