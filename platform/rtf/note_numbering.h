#pragma once
// The numbers of footnote and endnote marks (\chftn): each kind counts on
// its own, in its own format, from its own start (\ftnnar, \aftnnrlc,
// \ftnstart...). In a viewer without pages numbering never restarts by
// page; \ftnrestart restarts it with each section.
#include <cstdint>
#include <string>

#include "rtf/number_format.h"

namespace platform::rtf {

class NoteNumbering {
 public:
  struct Kind {
    NumberFormat format;
    std::int32_t start = 1;
    bool restartEachSection = false;
    std::int32_t count = 0;  // marks numbered so far
  };

  Kind footnotes{NumberFormat::Decimal};
  Kind endnotes{NumberFormat::LowerRoman};  // Word's and LibreOffice's default
  bool allEndnotes = false;                  // \fet1: every note is an endnote

  std::string next(bool endnote) {
    Kind& kind = endnote || allEndnotes ? endnotes : footnotes;
    return FormatNumber(kind.start + kind.count++, kind.format);
  }
  void onSectionEnd() {
    if (footnotes.restartEachSection) footnotes.count = 0;
    if (endnotes.restartEachSection) endnotes.count = 0;
  }
};

}  // namespace platform::rtf
