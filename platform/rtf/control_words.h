#pragma once
// The one table that classifies every control word the reader knows.
// Words not in it take the single "unknown" path: ignored, and their group
// skipped when it began with \*.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/rtf/control_word_hash.h"

namespace platform::rtf {

enum class WordKind : std::uint8_t {
  Flag,         // no parameter, or one that is ignored
  Toggle,       // on without a parameter, off with 0
  Value,        // takes a numeric parameter
  Destination,  // starts a destination: the rest of the group is its content
  Symbol,       // stands for a character or a break
};

enum class Word : std::uint16_t {
  Unknown,
  Ignored,  // known, classified, and without effect on what is shown
  SkippedDestination,
  IgnorableDestination,  // \*

  // Text and its formatting: the reader's main dispatch.
  UnicodeSkip, Unicode,
  // Font table
  Font, FontCharset, FontCodePage, FamilyNil, FamilyRoman, FamilySwiss, FamilyModern, FamilyScript,
  FamilyDecor, FamilyTech, FamilyBidi,
  // Colour table
  Red, Green, Blue,
  // Character
  Plain, Bold, Italic, Underline, UnderlineNone, Strike, Caps, SmallCaps, Hidden, Superscript, Subscript,
  NoSuperSub, FontSize, ForegroundColor, ExpandTwips, ExpandQuarterPoints, CharScaleX,
  // Paragraph
  ParagraphDefault, AlignLeft, AlignCenter, AlignRight, AlignJustify, LeftIndent, RightIndent,
  FirstLineIndent, SpaceBefore, SpaceAfter, ParagraphStyle, ContextualSpacing, LineSpacing, LineSpacingMultiple,
  TabPosition, TabBarPosition, TabKindRight, TabKindCenter, TabKindDecimal,
  // Breaks
  ParagraphEnd, SectionEnd, PageBreak, LineBreak, Tab, CellEnd, RowEnd,
  // Characters
  EmDash, EnDash, EmSpace, EnSpace, QuarterEmSpace, LeftQuote, RightQuote, LeftDoubleQuote,
  RightDoubleQuote, Bullet, NonBreakingSpace, NonBreakingHyphen, OptionalHyphen, LeftToRightMark,
  RightToLeftMark, ZeroWidthJoiner, ZeroWidthNonJoiner, Backslash, OpenBrace, CloseBrace,

  // The document and its destinations: a dispatch of their own, from here on.
  Rtf, Ansi, Mac, Pc, Pca, AnsiCodePage, DefaultFont,
  FontTable, ColorTable, FontAltName, Field, FieldInstruction, FieldResult, ObjectResult, ListText, Footnote,
  TextBox, UnicodeAlternatives, UnicodeAlternative,
  // Footnotes and endnotes; the parameter of the numbering words is a NumberFormat
  FootnoteMark, FootnoteNumbering, EndnoteNumbering, FootnoteStart, EndnoteStart, FootnoteRestart,
  EndnoteRestart, NoteKinds, EndnoteMark,
  // List tables, and the lists of paragraphs
  ListTable, List, ListLevel, LevelText, LevelMarker, ListOverrideTable, ListOverride, OverrideLevel, ListId,
  LevelFormat, LevelStartAt, LevelFollow, LevelJustify, LevelNoRestart, LevelLegal, OverrideStartAt, OverrideFormat,
  ListNumber, ListLevelNumber,
  // The old paragraph numbering (\pn); the parameter of PnFormat is a NumberFormat
  OldNumbering, OldTextBefore, OldTextAfter, PnBullet, PnBody, PnContinue, PnOutline, PnFormat, PnStart, PnFont,
  PnFontSize, PnBold, PnItalic, PnColor,
};

struct WordInfo {
  std::string_view name;
  WordKind kind;
  Word word;
  std::int32_t defaultParam;  // used when the word comes without a parameter
};

// Looks up a control word (without backslash) or a control symbol (one
// character). Never fails: unknown names give a Word::Unknown entry.
const WordInfo& LookupControlWord(std::string_view name);
// The same, with the name's key already known (the tokenizer's).
inline const WordInfo& LookupControlWord(std::string_view name, const ControlWordKey& key);

// The word table: open addressing over a power-of-two array, built at
// compile time. Each slot holds its word's key and index (24 bytes, the
// table fits the first-level cache), so a lookup reads one slot, rarely
// two, and no name. Declared here so the reader's loop inlines it.
inline constexpr std::size_t kControlWordSlots = 1024;
struct ControlWordSlot {
  std::uint64_t head = 0, tail = 0;  // as in ControlWordKey
  std::uint32_t length = 0;
  std::int32_t word = -1;  // index into the words; -1: an empty slot
};
namespace detail {
extern const std::array<ControlWordSlot, kControlWordSlots> kControlWordTable;
extern const WordInfo kControlWords[];
extern const WordInfo kUnknownWord;
}  // namespace detail

inline const WordInfo& LookupControlWord(std::string_view name, const ControlWordKey& key) {
  for (std::size_t slot = ControlWordSlotHash(key);; ++slot) {
    const ControlWordSlot& entry = detail::kControlWordTable[slot & (kControlWordSlots - 1)];
    if (entry.word < 0) return detail::kUnknownWord;
    // The key holds the whole name up to sixteen letters; only longer ones compare the rest.
    if (entry.head == key.head && entry.tail == key.tail && entry.length == key.length &&
        (key.length <= 16 || detail::kControlWords[entry.word].name.substr(16) == name.substr(16)))
      return detail::kControlWords[entry.word];
  }
}

}  // namespace platform::rtf
