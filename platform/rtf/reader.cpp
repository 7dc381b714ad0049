#include "platform/rtf/reader.h"

#include <algorithm>
#include <vector>

#include "platform/rtf/code_pages.h"
#include "platform/rtf/control_words.h"
#include "platform/rtf/group_state.h"
#include "platform/rtf/text_decoder.h"
#include "platform/rtf/tokenizer.h"

namespace platform::rtf {
namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;
constexpr std::int32_t kMaxUnicodeSkip = 16;
constexpr std::int32_t kMaxLengthTwips = 31680;    // 22 inches, Word's own limit
constexpr std::int32_t kMaxSizeHalfPoints = 3276;  // 1638 pt, Word's own limit

std::int32_t Clamp(std::int32_t value, std::int32_t low, std::int32_t high) { return std::clamp(value, low, high); }
std::int32_t ClampLength(std::int32_t twips) { return Clamp(twips, -kMaxLengthTwips, kMaxLengthTwips); }

int EffectiveCodePage(const FontEntry& font) {
  return font.codePage ? font.codePage : CodePageForCharset(font.charset);
}

class Reader {
 public:
  explicit Reader(std::string_view input) : tokenizer_(input) {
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
  void onControl(const Token& token);
  void onWord(const WordInfo& info, const Token& token);
  void onText(std::string_view bytes);
  void onHexByte(std::uint8_t byte);
  void onUnicode(std::int32_t value);
  // Fallback characters of a \u are consumed one per text byte, \'hh or control word.
  bool consumeFallback() {
    if (state().pendingSkip <= 0) return false;
    --state().pendingSkip;
    return true;
  }
  void skipDestination();

  // Body output.
  void emitBytes(std::string_view bytes);
  void emitCodePoint(std::uint32_t codePoint);
  void emitUtf8(std::string_view text);
  void flushBytes();
  void flushSurrogate();
  Run& runFor(const CharacterFormat& format);
  // The run that text in the current character format goes to, while no
  // word or group end may have changed that format: the common case of
  // many \u in a row then appends without comparing formats.
  Run& currentRun() {
    if (!currentRun_) currentRun_ = &runFor(state().character);
    return *currentRun_;
  }
  void endParagraph();
  bool paragraphHasText() const { return !paragraph_.runs.empty() || !pendingBytes_.empty(); }

  // Font and colour tables.
  void onTableText(std::string_view bytes);
  void commitFontName();
  void commitColor();
  int defaultCodePage();
  int codePageOfFont(std::int32_t number);

  Tokenizer tokenizer_;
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
  Run* currentRun_ = nullptr;  // see currentRun(); null when it must be found again

  int documentCodePage_ = 1252;  // \ansi, \mac, \pc, \pca, \ansicpg
  int cachedDefaultCodePage_ = 0;
  int footnoteCount_ = 0;

  std::string fontNameBytes_;
  bool fontNameForAlternate_ = false;
  Color color_;
  bool colorHasValue_ = false;
};

Document Reader::read() {
  for (;;) {
    const Token token = finished_ ? Token{} : tokenizer_.next();
    switch (token.kind) {
      case TokenKind::End:
        flushSurrogate();
        if (paragraphHasText()) endParagraph();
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
        consumeFallback();  // binary data outside a picture carries no text
        break;
      case TokenKind::ControlWord:
      case TokenKind::ControlSymbol:
        onControl(token);
        break;
    }
  }
}

void Reader::onGroupStart() {
  ignorableNext_ = false;
  state().pendingSkip = 0;  // a group boundary ends a \u's fallback
  if (static_cast<int>(stack_.size()) > kMaxGroupDepth) {
    ++overflowDepth_;
    return;
  }
  stack_.push_back(stack_.back());
}

void Reader::onGroupEnd() {
  ignorableNext_ = false;
  currentRun_ = nullptr;
  if (overflowDepth_ > 0) {
    --overflowDepth_;
    return;
  }
  if (stack_.size() <= 1) return;  // a closing brace with no group open: ignored
  const Destination closing = state().destination;
  if (closing == Destination::FontTable || closing == Destination::FontAltName) commitFontName();
  if (closing == Destination::FontAltName) fontNameForAlternate_ = false;
  // Text gathered under this group's code page is decoded before it changes.
  stack_.pop_back();
  // As word processors do, reading ends with the group that holds the
  // document: junk after it, or after one closing brace too many, is not text.
  if (stack_.size() == 1) finished_ = true;
  if (closing == Destination::FontTable && state().destination != Destination::FontTable) cachedDefaultCodePage_ = 0;
}

void Reader::skipDestination() {
  // The group's '{' has pushed a state; its '}' is consumed by the skip.
  tokenizer_.skipRestOfGroup();
  ignorableNext_ = false;
  currentRun_ = nullptr;  // the group's end restores the format outside it
  if (overflowDepth_ > 0) {
    --overflowDepth_;
  } else if (stack_.size() > 1) {
    stack_.pop_back();
    if (stack_.size() == 1) finished_ = true;
  }
}

void Reader::onControl(const Token& token) {
  const WordInfo& info = LookupControlWord(token.text, token.key);
  if (info.word == Word::IgnorableDestination) {
    ignorableNext_ = true;
    return;
  }
  if (consumeFallback()) {
    ignorableNext_ = false;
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
  // they leave the current run as it is.
  if (info.word == Word::Unknown || info.word == Word::Ignored) return;
  onWord(info, token);
}

void Reader::onWord(const WordInfo& info, const Token& token) {
  if (info.word != Word::Unicode) currentRun_ = nullptr;  // it may change the character format
  GroupState& s = state();
  const std::int32_t param = token.hasParam ? token.param : info.defaultParam;
  const bool on = info.kind != WordKind::Toggle || param != 0;
  const bool inBody = s.destination == Destination::Body;
  CharacterFormat& chr = s.character;
  ParagraphFormat& par = s.paragraph;

  switch (info.word) {
    case Word::Unknown:
    case Word::Ignored:
    case Word::IgnorableDestination:
    case Word::SkippedDestination:
    case Word::Rtf:
    case Word::Field:
    case Word::FieldResult:
    case Word::ObjectResult:
    case Word::ListText:
      break;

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
      break;
    case Word::AlignLeft: par.alignment = Alignment::Left; break;
    case Word::AlignCenter: par.alignment = Alignment::Center; break;
    case Word::AlignRight: par.alignment = Alignment::Right; break;
    case Word::AlignJustify: par.alignment = Alignment::Justify; break;
    case Word::LeftIndent: par.leftIndentTwips = ClampLength(param); break;
    case Word::RightIndent: par.rightIndentTwips = ClampLength(param); break;
    case Word::FirstLineIndent: par.firstLineIndentTwips = ClampLength(param); break;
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

    case Word::ParagraphEnd:
    case Word::SectionEnd:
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
      // Footnote bodies are skipped; the mark in the text shows its running number.
      if (inBody) emitUtf8(std::to_string(++footnoteCount_));
      break;
    case Word::Backslash: onText("\\"); break;
    case Word::OpenBrace: onText("{"); break;
    case Word::CloseBrace: onText("}"); break;
  }
}

void Reader::onUnicode(std::int32_t value) {
  // \u is a signed 16-bit value: negative ones stand for 32768..65535.
  std::uint32_t codePoint = value < 0 ? static_cast<std::uint32_t>(value + 65536) : static_cast<std::uint32_t>(value);
  if (value < -32768) codePoint = kReplacement;
  GroupState& s = state();
  if (s.destination == Destination::Body) {
    if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
      flushSurrogate();
      flushBytes();
      pendingHighSurrogate_ = codePoint;
    } else if (codePoint >= 0xDC00 && codePoint <= 0xDFFF && pendingHighSurrogate_) {
      const std::uint32_t combined = 0x10000 + ((pendingHighSurrogate_ - 0xD800) << 10) + (codePoint - 0xDC00);
      pendingHighSurrogate_ = 0;
      emitCodePoint(combined);
    } else {
      emitCodePoint(codePoint);
    }
  } else if (s.destination == Destination::FontTable || s.destination == Destination::FontAltName) {
    AppendUtf8(codePoint, fontNameBytes_);  // font names are ASCII in practice; kept as given
  }
  // The fallback is mostly one \'hh or one byte: the tokenizer passes over
  // it at once; what it cannot (a control word, say) is consumed token by token.
  state().pendingSkip = tokenizer_.skipSimpleFallback(state().unicodeSkip);
  // Body text goes on straight from the tokenizer while it stays \u and
  // ASCII: no token, word lookup or format check for each letter.
  if (s.destination == Destination::Body && s.pendingSkip == 0 && !pendingHighSurrogate_ && stack_.size() > 1) {
    const int codePage = s.codePage ? s.codePage : defaultCodePage();
    tokenizer_.readUnicodeText(currentRun().text, s.unicodeSkip, codePage != kCodePageSymbol);
  }
}

void Reader::onText(std::string_view bytes) {
  GroupState& s = state();
  if (s.pendingSkip > 0) {
    const auto skipped = std::min<std::size_t>(static_cast<std::size_t>(s.pendingSkip), bytes.size());
    s.pendingSkip -= static_cast<std::int32_t>(skipped);
    bytes.remove_prefix(skipped);
  }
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
  if (consumeFallback() || stack_.size() == 1) return;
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

void Reader::emitBytes(std::string_view bytes) {
  flushSurrogate();
  const int codePage = state().codePage ? state().codePage : defaultCodePage();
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
  decoder_.decode(pendingBytes_, pendingCodePage_, runFor(pendingFormat_).text);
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
  AppendUtf8(codePoint, currentRun().text);
}

void Reader::emitUtf8(std::string_view text) {
  flushSurrogate();
  flushBytes();
  runFor(state().character).text.append(text);
}

Run& Reader::runFor(const CharacterFormat& format) {
  currentRun_ = nullptr;  // runs may move as the list grows
  auto& runs = paragraph_.runs;
  if (runs.empty() || !(runs.back().format == format)) runs.push_back(Run{{}, format});
  return runs.back();
}

void Reader::endParagraph() {
  flushSurrogate();
  flushBytes();
  Paragraph& done = document_.paragraphs.emplace_back();
  done.format = state().paragraph;
  done.markFormat = state().character;
  done.runs = std::move(paragraph_.runs);
  currentRun_ = nullptr;
  paragraph_.runs.clear();
}

void Reader::onTableText(std::string_view bytes) {
  GroupState& s = state();
  for (char c : bytes) {
    if (s.destination == Destination::ColorTable) {
      if (c == ';') commitColor();
    } else if (c == ';') {
      commitFontName();
    } else {
      fontNameBytes_.push_back(c);
    }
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
  const int codePage = EffectiveCodePage(font);
  decoder_.decode(fontNameBytes_, codePage ? codePage : documentCodePage_, name);
  fontNameBytes_.clear();
  const auto first = name.find_first_not_of(' ');
  const auto last = name.find_last_not_of(' ');
  name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
  std::string& target = fontNameForAlternate_ ? font.alternateName : font.name;
  if (target.empty()) target = std::move(name);
}

void Reader::commitColor() {
  Color color = color_;
  color.automatic = !colorHasValue_;
  document_.colors.push_back(color);
  color_ = Color{};
  colorHasValue_ = false;
}

}  // namespace

Document ReadRtf(std::string_view bytes) { return Reader(bytes).read(); }

}  // namespace platform::rtf
