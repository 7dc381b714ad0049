#include "rtf/reader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "rtf/code_pages.h"
#include "rtf/control_words.h"
#include "rtf/fallback.h"
#include "rtf/field_instruction.h"
#include "rtf/group_state.h"
#include "rtf/list_builder.h"
#include "rtf/list_table.h"
#include "rtf/note_numbering.h"
#include "rtf/symbol_fonts.h"
#include "rtf/text_decoder.h"
#include "rtf/tokenizer.h"
#include "rtf/unicode_text.h"

namespace platform::rtf {
namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;
constexpr std::int32_t kMaxUnicodeSkip = 16;
constexpr std::int32_t kMaxLengthTwips = 31680;    // 22 inches, Word's own limit
constexpr std::int32_t kMaxSizeHalfPoints = 3276;  // 1638 pt, Word's own limit
constexpr std::size_t kMaxFieldInstruction = 1024;  // far longer than any instruction that is computed

std::int32_t Clamp(std::int32_t value, std::int32_t low, std::int32_t high) { return std::clamp(value, low, high); }
std::int32_t ClampLength(std::int32_t twips) { return Clamp(twips, -kMaxLengthTwips, kMaxLengthTwips); }

int EffectiveCodePage(const FontEntry& font) {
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

// A list label's character format: the paragraph mark's, with what the
// level sets on top (its font, size, weight, slant and colour).
CharacterFormat LabelFormat(CharacterFormat base, const CharacterFormat& level) {
  if (level.fontNumber >= 0) base.fontNumber = level.fontNumber;
  if (level.sizeHalfPoints > 0) base.sizeHalfPoints = level.sizeHalfPoints;
  if (level.colorIndex > 0) base.colorIndex = level.colorIndex;
  base.bold = base.bold || level.bold;
  base.italic = base.italic || level.italic;
  base.underline = false;  // a label is not underlined with its text
  return base;
}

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

  void onGroupStart();
  void onGroupEnd();
  // Ends the innermost group: what it started ends with it, then its state goes.
  void closeGroup();
  void onControl(const Token& token);
  void onWord(const WordInfo& info, const Token& token);
  void onListWord(Word word, std::int32_t param);
  void onLevelFontWord(Word word, const Token& token);
  void onText(std::string_view bytes);
  void onHexByte(std::uint8_t byte);
  void onUnicode(std::int32_t value);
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
  bool paragraphHasText() const { return !paragraph_.runs.empty() || !pendingBytes_.empty(); }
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
  std::int32_t levelLatinFont_ = -1;  // of the list level being read: see onLevelFontWord
  bool latinRangeNext_ = false;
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

Document Reader::read() {
  for (;;) {
    const Token token = finished_ ? Token{} : tokenizer_.next();
    switch (token.kind) {
      case TokenKind::End:
        flushSurrogate();
        if (readingListText_) endListText();
        if (paragraphHasText()) endParagraph();
        if (pendingMark_) numberNote(false);
        return std::move(document_);
      case TokenKind::GroupStart:
        onGroupStart();
        break;
      case TokenKind::GroupEnd:
        onGroupEnd();
        break;
      case TokenKind::Text:
        onText(token.text);
        break;
      case TokenKind::HexByte:
        onHexByte(token.byte);
        break;
      case TokenKind::Binary:
        break;  // binary data outside a picture carries no text
      case TokenKind::ControlWord:
      case TokenKind::ControlSymbol:
        onControl(token);
        break;
    }
  }
}

void Reader::onGroupStart() {
  ignorableNext_ = false;
  if (static_cast<int>(stack_.size()) > kMaxGroupDepth) {
    ++overflowDepth_;
    return;
  }
  stack_.push_back(stack_.back());
  stack_.back().ends = 0;
}

void Reader::onGroupEnd() {
  ignorableNext_ = false;
  if (overflowDepth_ > 0) {
    --overflowDepth_;
    return;
  }
  if (stack_.size() <= 1) return;  // a closing brace with no group open: ignored
  closeGroup();
}

void Reader::closeGroup() {
  GroupState& closing = state();
  const Destination destination = closing.destination;
  if (destination == Destination::FontTable || destination == Destination::FontAltName) commitFontName();
  if (destination == Destination::FontAltName) fontNameForAlternate_ = false;
  const std::uint8_t ends = closing.ends;
  if (ends) {
    if (ends & kEndsListText) endListText();
    if ((ends & kEndsTextBox) && paragraphHasText()) endParagraph();
    if (ends & kEndsListLevel) {
      CharacterFormat label = closing.character;
      if (label.fontNumber < 0) label.fontNumber = levelLatinFont_;
      lists_.endLevel(label, closing.paragraph, closing.indentGiven);
    }
    if (ends & kEndsOverrideLevel) lists_.endOverrideLevel();
    if (ends & kEndsList) lists_.endList(listTable_);
    if (ends & kEndsListOverride) lists_.endOverride(listTable_);
    if (ends & kEndsField) endField();
  }
  // The document's last paragraph, if no \par ends it, has the format its group gave it.
  if (stack_.size() == 2 && destination == Destination::Body && paragraphHasText()) endParagraph();
  // Bytes not yet decoded keep the code page and format they came with:
  // emitBytes decodes them when the next bytes differ in either.
  stack_.pop_back();
  if (ends & kEndsOldNumbering) {
    // The \pn group belongs to the paragraph's properties, in the group around it.
    oldNumberings_.push_back(lists_.endOldNumbering());
    state().oldNumbering = static_cast<std::int32_t>(oldNumberings_.size() - 1);
  }
  // As word processors do, reading ends with the group that holds the
  // document: junk after it, or after one closing brace too many, is not text.
  if (stack_.size() == 1) finished_ = true;
  if (destination == Destination::FontTable && state().destination != Destination::FontTable) endFontTable();
}

void Reader::skipDestination() {
  // The group's '{' has pushed a state; its '}' is consumed by the skip.
  tokenizer_.skipRestOfGroup();
  ignorableNext_ = false;
  if (overflowDepth_ > 0) {
    --overflowDepth_;
  } else if (stack_.size() > 1) {
    closeGroup();
  }
}

void Reader::onControl(const Token& token) {
  const WordInfo& info = LookupControlWord(token.text, token.key);
  if (info.word == Word::IgnorableDestination) {
    ignorableNext_ = true;
    return;
  }
  const bool ignorable = ignorableNext_;
  ignorableNext_ = false;
  // After \* only an unknown word skips the group: known ones keep their meaning
  // (writers put \*\cs and the like in running text).
  if (info.word == Word::SkippedDestination || (ignorable && info.word == Word::Unknown)) {
    skipDestination();
    return;
  }
  // Most words of a file change nothing shown (\lang, \loch, \rtlch...):
  // they end here, before the dispatch.
  if (info.word <= Word::LatinRange) {
    if (info.word > Word::Ignored && state().destination == Destination::ListLevel) onLevelFontWord(info.word, token);
    return;
  }
  onWord(info, token);
}

void Reader::onWord(const WordInfo& info, const Token& token) {
  GroupState& s = state();
  // Words that name a format in their table entry ignore a parameter given with them.
  const std::int32_t param = token.hasParam && info.kind != WordKind::Flag ? token.param : info.defaultParam;
  const bool on = info.kind != WordKind::Toggle || param != 0;
  const bool inBody = s.destination == Destination::Body;
  CharacterFormat& chr = s.character;
  ParagraphFormat& par = s.paragraph;

  if (info.word >= Word::ListTable && info.word <= Word::PnColor) {
    onListWord(info.word, param);
    return;
  }
  switch (info.word) {
    case Word::Unknown:
    case Word::Ignored:
    case Word::IgnorableDestination:
    case Word::SkippedDestination:
    case Word::Rtf:
    case Word::ObjectResult:
      break;

    case Word::Field:
      fields_.emplace_back();
      s.ends |= kEndsField;
      break;
    case Word::FieldInstruction:
      if (fields_.empty()) {
        skipDestination();
        break;
      }
      s.destination = Destination::FieldInstruction;
      break;
    case Word::FieldResult:
      onFieldResult();
      break;
    case Word::ListText:
      if (inBody) startListText();
      break;
    case Word::Footnote:
      // The note's own text is not shown; the mark in the body says which it is.
      if (pendingMark_) numberNote(footnoteIsEndnote());
      skipDestination();
      break;
    case Word::TextBox:
      // A text box's paragraphs stand where the shape does, apart from the text around it.
      if (!inBody) break;
      if (paragraphHasText()) endParagraph();
      s.ends |= kEndsTextBox;
      break;
    case Word::UnicodeAlternatives:
      // \upr holds the same text twice, as ANSI and in \ud as Unicode: the second is read.
      if (inBody) s.destination = Destination::Discarded;
      break;
    case Word::UnicodeAlternative:
      if (s.destination == Destination::Discarded) s.destination = Destination::Body;
      break;

    case Word::FootnoteNumbering: notes_.footnotes.format = static_cast<NumberFormat>(param); break;
    case Word::EndnoteNumbering: notes_.endnotes.format = static_cast<NumberFormat>(param); break;
    case Word::FootnoteStart: notes_.footnotes.start = Clamp(param, 0, 32767); break;
    case Word::EndnoteStart: notes_.endnotes.start = Clamp(param, 0, 32767); break;
    case Word::FootnoteRestart: notes_.footnotes.restartEachSection = true; break;
    case Word::EndnoteRestart: notes_.endnotes.restartEachSection = true; break;
    case Word::NoteKinds: notes_.allEndnotes = param == 1; break;
    case Word::EndnoteMark: break;  // read where the \footnote group starts

    case Word::Ansi:
      documentCodePage_ = 1252;
      cachedDefaultCodePage_ = 0;
      break;
    case Word::Mac:
      documentCodePage_ = kCodePageMacRoman;
      cachedDefaultCodePage_ = 0;
      break;
    case Word::Pc:
      documentCodePage_ = 437;
      cachedDefaultCodePage_ = 0;
      break;
    case Word::Pca:
      documentCodePage_ = 850;
      cachedDefaultCodePage_ = 0;
      break;
    case Word::AnsiCodePage:
      // \ansicpg0 occurs in the wild and means nothing better than ANSI.
      documentCodePage_ = param > 0 ? param : 1252;
      cachedDefaultCodePage_ = 0;
      break;
    case Word::DefaultFont:
      document_.defaultFontNumber = param;
      cachedDefaultCodePage_ = 0;
      break;
    case Word::UnicodeSkip:
      s.unicodeSkip = Clamp(param, 0, kMaxUnicodeSkip);
      break;
    case Word::Unicode:
      onUnicode(param);
      break;

    case Word::FontTable:
      s.destination = Destination::FontTable;
      s.fontNumber = -1;
      break;
    case Word::FontAltName:
      if (s.destination == Destination::FontTable) {
        commitFontName();
        s.destination = Destination::FontAltName;
        fontNameForAlternate_ = true;
      } else {
        skipDestination();
      }
      break;
    case Word::ColorTable:
      s.destination = Destination::ColorTable;
      color_ = Color{};
      colorHasValue_ = false;
      break;

    case Word::Font:
      if (s.destination == Destination::FontTable) {
        commitFontName();
        s.fontNumber = param;
        document_.fonts.define(param);
        fontNameForAlternate_ = false;
        cachedDefaultCodePage_ = 0;
      } else {
        chr.fontNumber = param;
        s.codePage = codePageOfFont(param);
      }
      break;
    case Word::FontCharset:
    case Word::FontCodePage:
      if (s.destination == Destination::FontTable && s.fontNumber >= 0) {
        FontEntry& font = *document_.fonts.find(s.fontNumber);
        if (info.word == Word::FontCharset)
          font.charset = param;
        else
          font.codePage = param > 0 ? param : 0;
        cachedDefaultCodePage_ = 0;
      }
      break;
    case Word::FamilyNil:
    case Word::FamilyRoman:
    case Word::FamilySwiss:
    case Word::FamilyModern:
    case Word::FamilyScript:
    case Word::FamilyDecor:
    case Word::FamilyTech:
    case Word::FamilyBidi:
      if (s.destination == Destination::FontTable && s.fontNumber >= 0) {
        FontEntry& font = *document_.fonts.find(s.fontNumber);
        font.family = static_cast<FontFamily>(static_cast<int>(info.word) - static_cast<int>(Word::FamilyNil));
      }
      break;

    case Word::Red:
    case Word::Green:
    case Word::Blue:
      if (s.destination == Destination::ColorTable) {
        const auto component = static_cast<std::uint8_t>(Clamp(param, 0, 255));
        if (info.word == Word::Red) color_.red = component;
        if (info.word == Word::Green) color_.green = component;
        if (info.word == Word::Blue) color_.blue = component;
        colorHasValue_ = true;
      }
      break;

    case Word::Plain:
      chr = CharacterFormat{};
      s.codePage = 0;
      break;
    case Word::Bold: chr.bold = on; break;
    case Word::Italic: chr.italic = on; break;
    case Word::Underline: chr.underline = on; break;
    case Word::UnderlineNone: chr.underline = false; break;
    case Word::Strike: chr.strike = on; break;
    case Word::Caps: chr.caps = on; break;
    case Word::SmallCaps: chr.smallCaps = on; break;
    case Word::Hidden: chr.hidden = on; break;
    case Word::Superscript: chr.vertical = VerticalPosition::Superscript; break;
    case Word::Subscript: chr.vertical = VerticalPosition::Subscript; break;
    case Word::NoSuperSub: chr.vertical = VerticalPosition::Baseline; break;
    case Word::FontSize:
      chr.sizeHalfPoints = param > 0 ? std::min(param, kMaxSizeHalfPoints) : CharacterFormat::kDefaultSizeHalfPoints;
      break;
    case Word::ForegroundColor: chr.colorIndex = Clamp(param, 0, 65535); break;
    case Word::ExpandTwips: chr.letterSpacingTwips = Clamp(param, -2000, 2000); break;
    case Word::ExpandQuarterPoints: chr.letterSpacingTwips = Clamp(param, -400, 400) * 5; break;
    case Word::CharScaleX: chr.horizontalScalePercent = param > 0 ? std::min(param, 600) : 100; break;

    case Word::ParagraphDefault:
      par = ParagraphFormat{};
      s.nextTabKind = TabKind::Left;
      s.listNumber = 0;
      s.listLevel = 0;
      s.indentGiven = false;
      s.oldNumbering = -1;
      break;
    case Word::AlignLeft: par.alignment = Alignment::Left; break;
    case Word::AlignCenter: par.alignment = Alignment::Center; break;
    case Word::AlignRight: par.alignment = Alignment::Right; break;
    case Word::AlignJustify: par.alignment = Alignment::Justify; break;
    case Word::LeftIndent:
      par.leftIndentTwips = ClampLength(param);
      s.indentGiven = true;
      break;
    case Word::RightIndent: par.rightIndentTwips = ClampLength(param); break;
    case Word::FirstLineIndent:
      par.firstLineIndentTwips = ClampLength(param);
      s.indentGiven = true;
      break;
    case Word::SpaceBefore: par.spaceBeforeTwips = Clamp(param, 0, kMaxLengthTwips); break;
    case Word::SpaceAfter: par.spaceAfterTwips = Clamp(param, 0, kMaxLengthTwips); break;
    case Word::LineSpacing: par.lineSpacingValue = ClampLength(param); break;
    case Word::LineSpacingMultiple: par.lineSpacingMultiple = param != 0; break;
    case Word::TabPosition:
    case Word::TabBarPosition:
      par.addTabStop({static_cast<std::int16_t>(Clamp(param, 0, kMaxLengthTwips)), s.nextTabKind});
      s.nextTabKind = TabKind::Left;
      break;
    case Word::TabKindRight: s.nextTabKind = TabKind::Right; break;
    case Word::TabKindCenter: s.nextTabKind = TabKind::Center; break;
    case Word::TabKindDecimal: s.nextTabKind = TabKind::Decimal; break;

    case Word::SectionEnd:
      notes_.onSectionEnd();
      [[fallthrough]];
    case Word::ParagraphEnd:
    case Word::PageBreak:
    case Word::CellEnd:
      if (inBody) endParagraph();
      break;
    case Word::RowEnd:
      // The row's last \cell has ended its paragraph already.
      if (inBody && paragraphHasText()) endParagraph();
      break;
    case Word::LineBreak: if (inBody) emitUtf8(kLineBreakUtf8); break;
    case Word::Tab: if (inBody) emitUtf8("\t"); break;

    case Word::EmDash: emitCodePoint(0x2014); break;
    case Word::EnDash: emitCodePoint(0x2013); break;
    case Word::EmSpace: emitCodePoint(0x2003); break;
    case Word::EnSpace: emitCodePoint(0x2002); break;
    case Word::QuarterEmSpace: emitCodePoint(0x2005); break;
    case Word::LeftQuote: emitCodePoint(0x2018); break;
    case Word::RightQuote: emitCodePoint(0x2019); break;
    case Word::LeftDoubleQuote: emitCodePoint(0x201C); break;
    case Word::RightDoubleQuote: emitCodePoint(0x201D); break;
    case Word::Bullet: emitCodePoint(0x2022); break;
    case Word::NonBreakingSpace: emitCodePoint(0x00A0); break;
    case Word::NonBreakingHyphen: emitCodePoint(0x2011); break;
    // A soft hyphen shows only where the line breaks at it.
    case Word::OptionalHyphen: emitCodePoint(0x00AD); break;
    case Word::LeftToRightMark: emitCodePoint(0x200E); break;
    case Word::RightToLeftMark: emitCodePoint(0x200F); break;
    case Word::ZeroWidthJoiner: emitCodePoint(0x200D); break;
    case Word::ZeroWidthNonJoiner: emitCodePoint(0x200C); break;
    case Word::FootnoteMark:
      if (inBody) markNote();
      break;
    case Word::Backslash: onText("\\"); break;
    case Word::OpenBrace: onText("{"); break;
    case Word::CloseBrace: onText("}"); break;
    default:
      break;  // the list words, dispatched above
  }
}

void Reader::onListWord(Word word, std::int32_t param) {
  GroupState& s = state();
  switch (word) {
    case Word::ListTable:
      s.destination = Destination::ListTable;
      break;
    case Word::List:
      if (s.destination != Destination::ListTable) return skipDestination();
      lists_.startList();
      s.ends |= kEndsList;
      break;
    case Word::ListLevel:
      if (s.destination != Destination::ListTable && s.destination != Destination::OverrideLevel)
        return skipDestination();
      lists_.startLevel(s.destination == Destination::OverrideLevel);
      levelLatinFont_ = -1;
      latinRangeNext_ = false;
      s.destination = Destination::ListLevel;
      s.ends |= kEndsListLevel;
      // The level's group holds only what the level sets (see ListLevel::labelFormat).
      s.character = CharacterFormat{.fontNumber = -1, .sizeHalfPoints = 0};
      s.paragraph = ParagraphFormat{};
      s.indentGiven = false;
      s.codePage = 0;
      break;
    case Word::LevelText:
    case Word::LevelMarker:
      if (s.destination != Destination::ListLevel) return skipDestination();
      s.destination = word == Word::LevelText ? Destination::LevelText : Destination::LevelMarker;
      break;
    case Word::ListOverrideTable:
      s.destination = Destination::ListOverrideTable;
      break;
    case Word::ListOverride:
      if (s.destination != Destination::ListOverrideTable) return skipDestination();
      lists_.startOverride();
      s.ends |= kEndsListOverride;
      break;
    case Word::OverrideLevel:
      if (s.destination != Destination::ListOverrideTable) return skipDestination();
      s.destination = Destination::OverrideLevel;
      s.ends |= kEndsOverrideLevel;
      break;
    case Word::ListId:
      if (s.destination == Destination::ListTable) lists_.setListId(param);
      if (s.destination == Destination::ListOverrideTable) lists_.setOverrideListId(param);
      break;
    case Word::ListNumber:
      if (s.destination == Destination::ListOverrideTable) lists_.setOverrideNumber(param);
      if (s.destination == Destination::Body) s.listNumber = std::max(param, 0);
      break;
    case Word::ListLevelNumber:
      if (s.destination == Destination::Body) s.listLevel = static_cast<std::uint8_t>(Clamp(param, 0, kListLevels - 1));
      break;
    case Word::LevelStartAt:
      if (s.destination == Destination::OverrideLevel) lists_.setOverrideStart(param);
      [[fallthrough]];
    case Word::LevelFormat:
    case Word::LevelFollow:
    case Word::LevelNoRestart:
    case Word::LevelLegal:
      if (s.destination == Destination::ListLevel) lists_.onLevelWord(word, param);
      break;
    case Word::OverrideStartAt:
    case Word::OverrideFormat:
      break;  // what follows them says the same

    case Word::OldNumbering:
      if (s.destination != Destination::Body) return skipDestination();
      lists_.startOldNumbering();
      s.destination = Destination::OldNumbering;
      s.ends |= kEndsOldNumbering;
      break;
    case Word::OldTextBefore:
    case Word::OldTextAfter:
      if (s.destination != Destination::OldNumbering) return skipDestination();
      s.destination = word == Word::OldTextBefore ? Destination::OldTextBefore : Destination::OldTextAfter;
      break;
    default:
      if (s.destination == Destination::OldNumbering) lists_.onOldNumberingWord(word, param);
      break;
  }
}

void Reader::onLevelFontWord(Word word, const Token& token) {
  // Word gives a bullet's font as "\loch\af3\hich\af3": the font of the
  // Latin ranges, where a symbol font's characters lie. \f, if given, wins.
  if (word == Word::LatinRange) {
    latinRangeNext_ = true;
    return;
  }
  if (latinRangeNext_ && levelLatinFont_ < 0 && token.hasParam) levelLatinFont_ = token.param;
  latinRangeNext_ = false;
}

void Reader::onUnicode(std::int32_t value) {
  // \u is a signed 16-bit value: negative ones stand for 32768..65535.
  std::uint32_t codePoint = value < 0 ? static_cast<std::uint32_t>(value + 65536) : static_cast<std::uint32_t>(value);
  if (value < -32768) codePoint = kReplacement;
  GroupState& s = state();
  switch (s.destination) {
    case Destination::Body:
      if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
        flushSurrogate();
        flushBytes();
        pendingHighSurrogate_ = codePoint;
      } else if (codePoint >= 0xDC00 && codePoint <= 0xDFFF && pendingHighSurrogate_) {
        const std::uint32_t combined = 0x10000 + ((pendingHighSurrogate_ - 0xD800) << 10) + (codePoint - 0xDC00);
        pendingHighSurrogate_ = 0;
        emitCodePoint(combined);
      } else {
        if (currentCodePage() == kCodePageSymbol) codePoint = SymbolCodePoint(symbolEncodingOf(s.character), codePoint);
        emitCodePoint(codePoint);
      }
      break;
    case Destination::FontTable:
    case Destination::FontAltName:
      AppendUtf8(codePoint, fontNameBytes_);  // font names are ASCII in practice; kept as given
      break;
    case Destination::LevelText: lists_.levelText().addCodePoint(codePoint); break;
    case Destination::OldTextBefore: lists_.oldText(true).addCodePoint(codePoint); break;
    case Destination::OldTextAfter: lists_.oldText(false).addCodePoint(codePoint); break;
    case Destination::FieldInstruction:
      if (fields_.back().instruction.size() < kMaxFieldInstruction) AppendUtf8(codePoint, fields_.back().instruction);
      break;
    default:
      break;
  }
  SkipFallback(tokenizer_, s.unicodeSkip);
  // Body text goes on straight from the bytes while it stays \u and ASCII:
  // no token, word lookup or format check for each letter. A symbol font's
  // letters are its own and go the token path.
  if (unicodeText_ == UnicodeTextPath::Shortcut && s.destination == Destination::Body && !pendingHighSurrogate_ &&
      stack_.size() > 1 && currentCodePage() != kCodePageSymbol)
    ReadUnicodeText(tokenizer_, runFor(state().character).text, s.unicodeSkip);
}

void Reader::onText(std::string_view bytes) {
  const GroupState& s = state();
  ignorableNext_ = false;
  // Text outside every group is not part of a document (junk before "{\rtf").
  if (bytes.empty() || stack_.size() == 1) return;
  if (s.destination != Destination::Body) {
    onTableText(bytes);
    return;
  }
  // Control bytes other than tab carry nothing to show (NULs occur in damaged files).
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x20 && c != '\t') {
      if (i > start) emitBytes(bytes.substr(start, i - start));
      start = i + 1;
    }
  }
  if (start < bytes.size()) emitBytes(bytes.substr(start));
}

void Reader::onHexByte(std::uint8_t byte) {
  if (stack_.size() == 1) return;
  ignorableNext_ = false;
  const char c = static_cast<char>(byte);
  if (state().destination != Destination::Body) {
    onTableText(std::string_view(&c, 1));
    return;
  }
  if (byte < 0x20 && byte != '\t') return;
  emitBytes(std::string_view(&c, 1));
}

int Reader::codePageOfFont(std::int32_t number) {
  const FontEntry* font = document_.fonts.find(number);
  return font ? EffectiveCodePage(*font) : 0;
}

int Reader::defaultCodePage() {
  if (cachedDefaultCodePage_ == 0) {
    const int fromFont = document_.defaultFontNumber >= 0 ? codePageOfFont(document_.defaultFontNumber) : 0;
    cachedDefaultCodePage_ = fromFont ? fromFont : documentCodePage_;
  }
  return cachedDefaultCodePage_;
}

SymbolEncoding Reader::symbolEncodingOf(const CharacterFormat& format) const {
  const FontEntry* font = document_.fontOf(format);
  return font && font->symbol != SymbolEncoding::None ? font->symbol : SymbolEncoding::Other;
}

void Reader::emitBytes(std::string_view bytes) {
  flushSurrogate();
  const int codePage = currentCodePage();
  if (!pendingBytes_.empty() && (codePage != pendingCodePage_ || !(pendingFormat_ == state().character)))
    flushBytes();
  if (pendingBytes_.empty()) {
    pendingCodePage_ = codePage;
    pendingFormat_ = state().character;
  }
  pendingBytes_.append(bytes);
}

void Reader::flushBytes() {
  if (pendingBytes_.empty()) return;
  std::string& out = runFor(pendingFormat_).text;
  if (pendingCodePage_ == kCodePageSymbol) {
    const SymbolEncoding encoding = symbolEncodingOf(pendingFormat_);
    for (const char c : pendingBytes_) AppendUtf8(SymbolCharacter(encoding, static_cast<std::uint8_t>(c)), out);
  } else {
    decoder_.decode(pendingBytes_, pendingCodePage_, out);
  }
  pendingBytes_.clear();
}

void Reader::flushSurrogate() {
  if (!pendingHighSurrogate_) return;
  pendingHighSurrogate_ = 0;
  flushBytes();
  AppendUtf8(kReplacement, runFor(state().character).text);  // a high surrogate without its low half
}

void Reader::emitCodePoint(std::uint32_t codePoint) {
  if (state().destination != Destination::Body) return;
  flushSurrogate();
  flushBytes();
  AppendUtf8(codePoint, runFor(state().character).text);
}

void Reader::emitUtf8(std::string_view text) {
  flushSurrogate();
  flushBytes();
  runFor(state().character).text.append(text);
}

Run& Reader::runFor(const CharacterFormat& format) {
  auto& runs = paragraph_.runs;
  if (runs.empty() || !(runs.back().format == format)) runs.push_back(Run{{}, format});
  return runs.back();
}

void Reader::endParagraph() {
  flushSurrogate();
  flushBytes();
  if (readingListText_) endListText();  // a \par inside \listtext: what it read is the label
  const GroupState& s = state();
  Paragraph& done = document_.paragraphs.emplace_back();
  done.format = s.paragraph;
  done.markFormat = s.character;
  std::vector<Run> label = labelFor(s, done);
  done.labelRuns = static_cast<std::uint8_t>(std::min<std::size_t>(label.size(), 255));
  if (label.empty()) {
    done.runs = std::move(paragraph_.runs);
  } else {
    if (pendingMark_ && pendingMark_->paragraph == document_.paragraphs.size() - 1) pendingMark_->run += label.size();
    done.runs = std::move(label);
    done.runs.insert(done.runs.end(), std::make_move_iterator(paragraph_.runs.begin()),
                     std::make_move_iterator(paragraph_.runs.end()));
  }
  paragraph_.runs.clear();
  listTextRuns_.clear();
}

std::vector<Run> Reader::labelFor(const GroupState& s, Paragraph& paragraph) {
  std::optional<ListLabel> label;
  if (s.listNumber > 0) label = listTable_.nextLabel(s.listNumber, s.listLevel);
  const bool oldNumbered = !label && s.oldNumbering >= 0;
  if (oldNumbered) {
    const OldNumbering& numbering = oldNumberings_[static_cast<std::size_t>(s.oldNumbering)];
    label = listTable_.nextLabel(numbering, previousParagraphNumbered_);
    previousParagraphNumbered_ = numbering.kind != OldNumbering::Kind::Bullet;
  } else {
    previousParagraphNumbered_ = false;
  }
  // Where the file gives no list it can be counted in, its own \listtext is the label.
  if (!label) return std::move(listTextRuns_);
  if (label->text.empty()) return {};
  if (label->level && label->level->hasIndent && !s.indentGiven) {
    paragraph.format.leftIndentTwips = label->level->leftIndentTwips;
    paragraph.format.firstLineIndentTwips = label->level->firstLineIndentTwips;
  }
  std::string text = std::move(label->text);
  if (label->follow == LabelFollow::Tab) text.push_back('\t');
  if (label->follow == LabelFollow::Space) text.push_back(' ');
  std::vector<Run> runs;
  runs.push_back(Run{std::move(text), LabelFormat(s.character, label->format)});
  return runs;
}

void Reader::startListText() {
  if (readingListText_) return;
  flushSurrogate();
  flushBytes();
  readingListText_ = true;
  runsBeforeListText_ = std::move(paragraph_.runs);
  paragraph_.runs.clear();
  state().ends |= kEndsListText;
}

void Reader::endListText() {
  if (!readingListText_) return;
  flushSurrogate();
  flushBytes();
  readingListText_ = false;
  listTextRuns_ = std::move(paragraph_.runs);
  paragraph_.runs = std::move(runsBeforeListText_);
  runsBeforeListText_.clear();
}

std::string Reader::decodeDeferred(const std::vector<std::uint32_t>& items, std::int32_t fontNumber) {
  const int codePage = fontNumber >= 0 && codePageOfFont(fontNumber) ? codePageOfFont(fontNumber) : defaultCodePage();
  CharacterFormat format;
  format.fontNumber = fontNumber;
  const SymbolEncoding symbol = codePage == kCodePageSymbol ? symbolEncodingOf(format) : SymbolEncoding::None;
  std::string out, bytes;
  const auto flush = [&] {
    if (bytes.empty()) return;
    if (symbol != SymbolEncoding::None) {
      for (const char c : bytes) AppendUtf8(SymbolCharacter(symbol, static_cast<std::uint8_t>(c)), out);
    } else {
      decoder_.decode(bytes, codePage, out);
    }
    bytes.clear();
  };
  for (const std::uint32_t item : items) {
    const std::uint32_t value = DeferredText::ValueOf(item);
    if (DeferredText::IsByte(item)) {
      bytes.push_back(static_cast<char>(value));
      continue;
    }
    flush();
    // In a label, the Symbol bullet at its private-use place (U+F0B7) is a
    // bullet whatever the level's font: writers name fonts for it that the
    // file does not define.
    AppendUtf8(SymbolCodePoint(symbol != SymbolEncoding::None ? symbol : SymbolEncoding::Other, value), out);
  }
  flush();
  return out;
}

void Reader::markNote() {
  if (pendingMark_) numberNote(false);  // a mark with no note after it: a footnote's
  flushSurrogate();
  flushBytes();
  Run& run = runFor(state().character);
  pendingMark_ = PendingMark{document_.paragraphs.size(), paragraph_.runs.size() - 1, run.text.size()};
}

void Reader::numberNote(bool endnote) {
  const PendingMark mark = *pendingMark_;
  pendingMark_.reset();
  const std::string number = notes_.next(endnote);
  std::vector<Run>& runs =
      mark.paragraph < document_.paragraphs.size() ? document_.paragraphs[mark.paragraph].runs : paragraph_.runs;
  if (mark.run >= runs.size() || mark.offset > runs[mark.run].text.size()) return;  // moved by a damaged file
  runs[mark.run].text.insert(mark.offset, number);
}

bool Reader::footnoteIsEndnote() {
  // Writers put \ftnalt first in the note's group, perhaps after a few
  // formatting words; the group itself is skipped unread.
  Tokenizer ahead = tokenizer_;
  for (int i = 0; i < 8; ++i) {
    const Token token = ahead.next();
    if (token.kind != TokenKind::ControlWord) return false;
    if (token.text == "ftnalt") return true;
  }
  return false;
}

void Reader::onFieldResult() {
  if (fields_.empty()) return;
  OpenField& field = fields_.back();
  field.resultRead = true;
  if (state().destination != Destination::Body) return;
  const FieldInstruction instruction = ParseFieldInstruction(field.instruction);
  if (instruction.kind == FieldInstruction::Kind::Page) {
    // A viewer without pages shows the whole document as its first page.
    emitUtf8(FormatNumber(1, instruction.format));
    skipDestination();
    return;
  }
  field.paragraphsAtResult = document_.paragraphs.size();
  field.runsAtResult = paragraph_.runs.size();
  field.bytesAtResult = paragraph_.runs.empty() ? 0 : paragraph_.runs.back().text.size() + pendingBytes_.size();
}

void Reader::endField() {
  OpenField field = std::move(fields_.back());
  fields_.pop_back();
  if (state().destination != Destination::Body) return;
  const bool resultEmpty =
      !field.resultRead ||
      (field.paragraphsAtResult == document_.paragraphs.size() && field.runsAtResult == paragraph_.runs.size() &&
       field.bytesAtResult ==
           (paragraph_.runs.empty() ? 0 : paragraph_.runs.back().text.size() + pendingBytes_.size()));
  if (!resultEmpty) return;
  // A SYMBOL field whose writer stored no result: its character, worked out.
  const FieldInstruction instruction = ParseFieldInstruction(field.instruction);
  if (instruction.kind != FieldInstruction::Kind::Symbol) return;
  const SymbolEncoding symbol = SymbolEncodingOf(instruction.fontName, false);
  std::uint32_t codePoint = instruction.code;
  if (!instruction.unicode && codePoint < 0x100) {
    if (symbol != SymbolEncoding::None) {
      codePoint = SymbolCharacter(symbol, static_cast<std::uint8_t>(codePoint));
    } else {
      std::string decoded;
      const char byte = static_cast<char>(codePoint);
      decoder_.decode(std::string_view(&byte, 1), currentCodePage(), decoded);
      emitUtf8(decoded);
      return;
    }
  }
  if (codePoint >= 0x20) emitCodePoint(codePoint);
}

void Reader::onTableText(std::string_view bytes) {
  GroupState& s = state();
  switch (s.destination) {
    case Destination::ColorTable:
      for (char c : bytes)
        if (c == ';') commitColor();
      break;
    case Destination::FontTable:
    case Destination::FontAltName:
      for (char c : bytes) {
        if (c == ';')
          commitFontName();
        else
          fontNameBytes_.push_back(c);
      }
      break;
    case Destination::LevelText:
      for (char c : bytes) lists_.levelText().addByte(static_cast<std::uint8_t>(c));
      break;
    case Destination::LevelMarker:
      for (char c : bytes) lists_.addLevelMarker(c);
      break;
    case Destination::OldTextBefore:
    case Destination::OldTextAfter:
      for (char c : bytes) lists_.oldText(s.destination == Destination::OldTextBefore).addByte(static_cast<std::uint8_t>(c));
      break;
    case Destination::FieldInstruction: {
      std::string& instruction = fields_.back().instruction;
      instruction.append(bytes.substr(0, kMaxFieldInstruction - std::min(kMaxFieldInstruction, instruction.size())));
      break;
    }
    default:
      break;  // the list tables' own text (spaces, a stray ';') and discarded text
  }
}

void Reader::commitFontName() {
  const GroupState& s = state();
  if (fontNameBytes_.empty() || s.fontNumber < 0) {
    fontNameBytes_.clear();
    return;
  }
  FontEntry* existing = document_.fonts.find(s.fontNumber);
  if (!existing) {
    fontNameBytes_.clear();
    return;
  }
  FontEntry& font = *existing;
  std::string name;
  // The name of a symbol font is in letters, not in the font's own symbols.
  const int codePage = font.codePage ? font.codePage : CodePageForCharset(font.charset);
  decoder_.decode(fontNameBytes_, codePage && codePage != kCodePageSymbol ? codePage : documentCodePage_, name);
  fontNameBytes_.clear();
  const auto first = name.find_first_not_of(' ');
  const auto last = name.find_last_not_of(' ');
  name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
  std::string& target = fontNameForAlternate_ ? font.alternateName : font.name;
  if (target.empty()) target = std::move(name);
}

void Reader::endFontTable() {
  // Whether a font draws symbols is known once its name and charset are.
  for (FontEntry& font : document_.fonts.entries())
    font.symbol = SymbolEncodingOf(font.name, CodePageForCharset(font.charset) == kCodePageSymbol ||
                                                  font.codePage == kCodePageSymbol);
  cachedDefaultCodePage_ = 0;
}

void Reader::commitColor() {
  Color color = color_;
  color.automatic = !colorHasValue_;
  document_.colors.push_back(color);
  color_ = Color{};
  colorHasValue_ = false;
}

}  // namespace

Document ReadRtf(std::string_view bytes, UnicodeTextPath unicodeText) { return Reader(bytes, unicodeText).read(); }

}  // namespace platform::rtf
