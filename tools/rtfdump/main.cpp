// rtfdump [--format] FILE
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "format_dump.h"
#include "platform/core/ansi_string.h"
#include "platform/core/native_path.h"
#include "platform/sys/files.h"
#include "rtf/plain_text.h"
#include "rtf/reader.h"

namespace {

// The platform's file calls take the program's own paths, relative to the
// drive C: folder. With that folder at the root of the file system, the
// absolute form of the path given on the command line names the same file.
platform::AnsiString ProgramPathOf(const char* hostPath) {
  platform::SetDriveCRoot("/");
  const std::filesystem::path absolute = std::filesystem::absolute(hostPath).lexically_normal();
  return platform::Utf8ToAnsi(absolute.string());
}

// Standard output takes the text in large blocks: a block per call keeps
// the writing a small part of the run even for documents of many megabytes.
bool WriteOut(std::string_view text) {
  constexpr std::size_t kBlock = 1 << 20;
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  while (!text.empty()) {
    const std::size_t length = text.size() < kBlock ? text.size() : kBlock;
    if (std::fwrite(text.data(), 1, length, stdout) != length) return false;
    text.remove_prefix(length);
  }
  return true;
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
  try {
    bytes = platform::ReadWholeFile(ProgramPathOf(path));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "rtfdump: %s\n", error.what());
    return 1;
  }
  const platform::rtf::Document document = platform::rtf::ReadRtf(bytes);
  const std::string text = withFormat ? platform::rtf::FormatDump(document) : platform::rtf::PlainText(document);
  return WriteOut(text) ? 0 : 1;
}
