// rtfdump [--format] FILE
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "format_dump.h"
#include "platform/rtf/plain_text.h"
#include "platform/rtf/reader.h"
#include "tools/common/file_io.h"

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
  try {
    bytes = tools::ReadFile(path);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "rtfdump: %s\n", error.what());
    return 1;
  }
  const platform::rtf::Document document = platform::rtf::ReadRtf(bytes);
  const std::string out = withFormat ? platform::rtf::FormatDump(document) : platform::rtf::PlainText(document);
  return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
