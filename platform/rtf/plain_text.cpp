#include "platform/rtf/plain_text.h"

#include <string_view>

namespace platform::rtf {

std::string PlainText(const Document& document) {
  std::string out;
  const std::string_view lineBreak = kLineBreakUtf8;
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
