// The reader's words of the document and of its destinations other than
// the body: the font, colour and list tables, \pn numbering, footnote marks,
// fields, text boxes and \upr.
#include "platform/rtf/reader_impl.h"

namespace platform::rtf::detail {

void Reader::onDocumentWord(const WordInfo& info, std::int32_t param) {
  const Word word = info.word;
  // Words that name a format in their table entry ignore a parameter given with them.
  if (info.kind == WordKind::Flag) param = info.defaultParam;
  if (word >= Word::ListTable) {
    onListWord(word, param);
    return;
  }
  GroupState& s = state();
  const bool inBody = s.destination == Destination::Body;
  switch (word) {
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

    case Word::Field:
      if (s.ends & kEndsField) break;  // one field a group: the group's end ends it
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

    case Word::FootnoteMark:
      if (inBody) markNote();
      break;
    default:
      break;  // \rtf, \result: their group's content is read as usual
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
      levelStart_ = tokenizer_.position();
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
    case Word::LevelJustify:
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

std::int32_t Reader::latinFontOfLevel() const {
  // Word may give a bullet's font only as "\loch\af3\hich\af3": the font
  // of the Latin ranges, where a symbol font's characters lie. The words
  // are read again here, so that the reader's loop need not watch for them
  // in every group of a file.
  const std::string_view input = tokenizer_.input();
  Tokenizer level(input.substr(levelStart_, tokenizer_.position() - levelStart_));
  bool latinRange = false;
  for (Token token = level.next(); token.kind != TokenKind::End; token = level.next()) {
    if (token.kind != TokenKind::ControlWord) {
      latinRange = false;
      continue;
    }
    if (latinRange && token.text == "af" && token.hasParam) return token.param;
    latinRange = token.text == "loch" || token.text == "hich";
  }
  return -1;
}

void Reader::markNote() {
  // A label's text is the label's, and \listtext is dropped where the list
  // gives one: a mark in it would point into runs that go.
  if (readingListText_) return;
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
  // While \listtext is read, the paragraph's own runs wait aside.
  std::vector<Run>& runs = mark.paragraph < document_.paragraphs.size() ? document_.paragraphs[mark.paragraph].runs
                           : readingListText_                          ? runsBeforeListText_
                                                                       : paragraph_.runs;
  if (mark.run >= runs.size() || mark.offset > runs[mark.run].text.size()) return;  // moved by a damaged file
  std::string& text = runs[mark.run].text;
  // Never inside a character, whatever a damaged file did to the runs.
  if (mark.offset < text.size() && (static_cast<unsigned char>(text[mark.offset]) & 0xC0) == 0x80) return;
  text.insert(mark.offset, number);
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
  field.bytesAtResult = lastRunBytes();
}

void Reader::endField() {
  OpenField field = std::move(fields_.back());
  fields_.pop_back();
  if (state().destination != Destination::Body) return;
  const bool resultEmpty =
      !field.resultRead ||
      (field.paragraphsAtResult == document_.paragraphs.size() && field.runsAtResult == paragraph_.runs.size() &&
       field.bytesAtResult == lastRunBytes());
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

}  // namespace platform::rtf::detail
