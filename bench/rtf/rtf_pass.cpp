// rtf_pass FOLDER: reads every .rtf file under the folder into memory, then
// reads each once with ReadRtf and prints the bytes read. Run under
// callgrind with --toggle-collect='platform::rtf::ReadRtf*', the count is
// the reader's own instructions over one pass, which a shared machine's
// speed does not change.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "rtf/reader.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc != 2 || !fs::is_directory(argv[1])) {
    std::fputs("usage: rtf_pass FOLDER\n", stderr);
    return 2;
  }
  std::vector<fs::path> paths;
  for (const auto& e : fs::recursive_directory_iterator(argv[1]))
    if (e.is_regular_file() && e.path().extension() == ".rtf") paths.push_back(e.path());
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> files;
  std::size_t bytes = 0;
  for (const auto& p : paths) {
    std::ifstream in(p, std::ios::binary);
    files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    bytes += files.back().size();
  }
  std::size_t paragraphs = 0;
  for (const auto& f : files) paragraphs += platform::rtf::ReadRtf(f).paragraphs.size();
  std::printf("files %zu\nbytes %zu\nparagraphs %zu\n", files.size(), bytes, paragraphs);
  return 0;
}
