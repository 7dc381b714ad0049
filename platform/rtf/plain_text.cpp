#include "platform/rtf/plain_text.h"

#include <string_view>

namespace platform::rtf {

std::string PlainText(const Document& document) {
  const std::string_view lineBreak = kLineBreakUtf8;
  // The text is at most the runs' bytes and a line end a paragraph: one
  // allocation, not a copy at every doubling of a many-megabyte string.
  std::size_t size = 0;
  for (const Paragraph& paragraph : document.paragraphs) {
    for (const Run& run : paragraph.runs) size += run.text.size();
    ++size;
  }
  std::string out;
  out.reserve(size);
  for (const Paragraph& paragraph : document.paragraphs) {
    for (const Run& run : paragraph.runs) {
      if (run.format.hidden) continue;
      std::string_view text = run.text;
      for (std::size_t found; (found = text.find(lineBreak)) != std::string_view::npos;) {
        out.append(text.substr(0, found));
        out.push_back('\n');
        text.remove_prefix(found + lineBreak.size());
      }
      out.append(text);
    }
    out.push_back('\n');
  }
  return out;
}

}  // namespace platform::rtf
