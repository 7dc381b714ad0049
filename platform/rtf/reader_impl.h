#pragma once
// The reader's state and its handlers, shared by the files that implement
// them: reader.cpp (tokens, groups, text and its formatting: what every
// file is made of, in one unit so that it inlines), reader_paragraphs.cpp
// (a paragraph's end and its list label) and reader_destinations.cpp (the
// document's words, its tables, lists, notes and fields).
#include "platform/rtf/reader.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtf/code_pages.h"
#include "platform/rtf/control_words.h"
#include "platform/rtf/fallback.h"
#include "platform/rtf/field_instruction.h"
#include "platform/rtf/group_state.h"
#include "platform/rtf/list_builder.h"
#include "platform/rtf/list_table.h"
#include "platform/rtf/note_numbering.h"
#include "platform/rtf/symbol_fonts.h"
#include "platform/rtf/text_decoder.h"
#include "platform/rtf/tokenizer.h"
#include "platform/rtf/unicode_text.h"

namespace platform::rtf::detail {

inline constexpr std::uint32_t kReplacement = 0xFFFD;
inline constexpr std::int32_t kMaxUnicodeSkip = 16;
inline constexpr std::int32_t kMaxLengthTwips = 31680;    // 22 inches, Word's own limit
inline constexpr std::int32_t kMaxSizeHalfPoints = 3276;  // 1638 pt, Word's own limit
inline constexpr std::size_t kMaxFieldInstruction = 1024;  // far longer than any instruction that is computed

inline std::int32_t Clamp(std::int32_t value, std::int32_t low, std::int32_t high) { return std::clamp(value, low, high); }
inline std::int32_t ClampLength(std::int32_t twips) { return Clamp(twips, -kMaxLengthTwips, kMaxLengthTwips); }

inline int EffectiveCodePage(const FontEntry& font) {
  if (font.symbol != SymbolEncoding::None) return kCodePageSymbol;
  return font.codePage ? font.codePage : CodePageForCharset(font.charset);
}

// What a group started that ends with it (GroupState::ends holds these).
enum Ends : std::uint8_t {
  kEndsField = 1,
  kEndsListText = 2,
  kEndsTextBox = 4,
  kEndsList = 8,
  kEndsListLevel = 16,
  kEndsListOverride = 32,
  kEndsOverrideLevel = 64,
  kEndsOldNumbering = 128,
};

class Reader {
 public:
  Reader(std::string_view input, UnicodeTextPath unicodeText)
      : tokenizer_(input),
        unicodeText_(unicodeText),
        lists_([this](const std::vector<std::uint32_t>& items, std::int32_t font) { return decodeDeferred(items, font); }) {
    stack_.reserve(64);
    stack_.emplace_back();
    // A rough guess that saves most regrowth of the paragraph list.
    document_.paragraphs.reserve(input.size() / 512);
  }

  Document read();

 private:
  GroupState& state() { return stack_.back(); }

  [[gnu::always_inline]] inline void onGroupStart();
  [[gnu::always_inline]] inline void onGroupEnd();
  // Ends the innermost group: what it started ends with it, then its state goes.
  void closeGroup();
  [[gnu::always_inline]] inline void onControl(const Token& token);
  [[gnu::always_inline]] inline void onWord(const WordInfo& info, const Token& token);
  // The words of the document and its destinations, from Word::Rtf on.
  void onDocumentWord(const WordInfo& info, std::int32_t param);
  void onListWord(Word word, std::int32_t param);
  std::int32_t latinFontOfLevel() const;
  [[gnu::always_inline]] inline void onText(std::string_view bytes);
  [[gnu::always_inline]] inline void onHexByte(std::uint8_t byte);
  [[gnu::always_inline]] inline void onUnicode(std::int32_t value);
  void skipDestination();

  // Body output.
  void emitBytes(std::string_view bytes);
  void emitCodePoint(std::uint32_t codePoint);
  void emitUtf8(std::string_view text);
  void flushBytes();
  void flushSurrogate();
  // The paragraph's run for text in `format`: its last run, or a new one.
  Run& runFor(const CharacterFormat& format);
  void endParagraph();
  void applyContextualSpacing();
  bool paragraphHasText() const { return !paragraph_.runs.empty() || !pendingBytes_.empty(); }
  // The text of the last run and what waits to join it: it grows with each character read.
  std::size_t lastRunBytes() const {
    return (paragraph_.runs.empty() ? 0 : paragraph_.runs.back().text.size()) + pendingBytes_.size();
  }
  int currentCodePage() { return state().codePage ? state().codePage : defaultCodePage(); }
  SymbolEncoding symbolEncodingOf(const CharacterFormat& format) const;

  // Lists: the label that goes before a paragraph's text.
  std::vector<Run> labelFor(const GroupState& s, Paragraph& paragraph);
  void startListText();
  void endListText();
  std::string decodeDeferred(const std::vector<std::uint32_t>& items, std::int32_t fontNumber);

  // Notes and fields.
  void markNote();
  void numberNote(bool endnote);
  bool footnoteIsEndnote();
  void onFieldResult();
  void endField();

  // Font and colour tables, and the text of other destinations.
  void onTableText(std::string_view bytes);
  void commitFontName();
  void endFontTable();
  void commitColor();
  int defaultCodePage();
  int codePageOfFont(std::int32_t number);

  Tokenizer tokenizer_;
  const UnicodeTextPath unicodeText_;
  std::vector<GroupState> stack_;
  bool finished_ = false;
  int overflowDepth_ = 0;      // groups opened past kMaxGroupDepth and not yet closed
  bool ignorableNext_ = false;  // \* seen: an unknown word after it skips its group

  Document document_;
  Paragraph paragraph_;
  TextDecoder decoder_;
  std::string pendingBytes_;  // text bytes not yet decoded: gathered, then decoded at once
  int pendingCodePage_ = 0;
  CharacterFormat pendingFormat_;
  std::uint32_t pendingHighSurrogate_ = 0;

  int documentCodePage_ = 1252;  // \ansi, \mac, \pc, \pca, \ansicpg
  int cachedDefaultCodePage_ = 0;

  std::string fontNameBytes_;
  bool fontNameForAlternate_ = false;
  Color color_;
  bool colorHasValue_ = false;

  ListTable listTable_;
  ListBuilder lists_;
  std::size_t levelStart_ = 0;  // where the list level being read starts: see latinFontOfLevel
  std::vector<OldNumbering> oldNumberings_;
  bool previousParagraphNumbered_ = false;  // by \pn: the next \pn paragraph counts on
  bool readingListText_ = false;
  std::vector<Run> runsBeforeListText_;  // the paragraph's own runs while \listtext is read
  std::vector<Run> listTextRuns_;        // the label \listtext gave, used where none is computed

  // A \chftn waits for the \footnote after it to say which kind of note it marks.
  struct PendingMark {
    std::size_t paragraph = 0;  // index in document_.paragraphs; the one being read if past the end
    std::size_t run = 0;
    std::size_t offset = 0;
  };
  std::optional<PendingMark> pendingMark_;
  NoteNumbering notes_;

  struct OpenField {
    std::string instruction;
    bool resultRead = false;
    std::size_t paragraphsAtResult = 0, runsAtResult = 0, bytesAtResult = 0;
  };
  std::vector<OpenField> fields_;
};

}  // namespace platform::rtf::detail
