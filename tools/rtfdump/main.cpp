// rtfdump [--format] FILE
#include <cstdio>
#include <string>
#include <string_view>

#include "format_dump.h"
#include "platform/rtf/plain_text.h"
#include "platform/rtf/reader.h"

namespace {

// The whole file in one read: a stream iterator's character at a time
// costs more than reading the RTF.
bool ReadWholeFile(const char* path, std::string& bytes) {
  std::FILE* file = std::fopen(path, "rb");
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

}  // namespace

int main(int argc, char** argv) {
  bool withFormat = false;
  const char* path = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--format")
      withFormat = true;
    else
      path = argv[i];
  }
  if (!path) {
    std::fputs("usage: rtfdump [--format] FILE\n", stderr);
    return 2;
  }
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    std::fprintf(stderr, "rtfdump: cannot open %s\n", path);
    return 1;
  }
  const platform::rtf::Document document = platform::rtf::ReadRtf(bytes);
  const std::string out = withFormat ? platform::rtf::FormatDump(document) : platform::rtf::PlainText(document);
  return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
