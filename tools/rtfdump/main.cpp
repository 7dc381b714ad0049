// rtfdump [--format] FILE
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "format_dump.h"
#include "platform/rtf/plain_text.h"
#include "platform/rtf/reader.h"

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
    std::cerr << "usage: rtfdump [--format] FILE\n";
    return 2;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::cerr << "rtfdump: cannot open " << path << "\n";
    return 1;
  }
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const platform::rtf::Document document = platform::rtf::ReadRtf(bytes);
  std::cout << (withFormat ? platform::rtf::FormatDump(document) : platform::rtf::PlainText(document));
  return 0;
}
