#pragma once
// The reader's state and its handlers, shared by the files that implement
// them: reader.cpp (tokens, groups, text and its formatting: what every
// file is made of, in one unit so that it inlines), reader_paragraphs.cpp
// (a paragraph's end and its list label), reader_destinations.cpp (the
// document's words, its font and colour tables), reader_lists.cpp (the
// list tables and \pn) and reader_notes_fields.cpp (fields and notes). Each control
// word's handler is named by its row in the word table (control_words.cpp),
// each destination's sinks and ends by its row in kDestinations below.
#include "platform/rtf/reader.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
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
inline constexpr std::int32_t kMaxLengthTwips = 31680;     // 22 inches, Word's own limit
inline constexpr std::size_t kMaxFieldInstruction = 1024;  // far longer than any instruction that is computed

inline std::int32_t Clamp(std::int32_t value, std::int32_t low, std::int32_t high) {
    return std::clamp(value, low, high);
}
inline std::int32_t ClampLength(std::int32_t twips) { return Clamp(twips, -kMaxLengthTwips, kMaxLengthTwips); }

// The code page a font's entry names: \cpg, else its charset's; 0 = none.
inline int StatedCodePage(const FontEntry& font) {
    return font.codePage ? font.codePage : CodePageForCharset(font.charset);
}
// What the font's text decodes with: a font of symbols maps its bytes itself.
inline int EffectiveCodePage(const FontEntry& font) {
    return font.symbol != SymbolEncoding::None ? kCodePageSymbol : StatedCodePage(font);
}

class Reader {
public:
    Reader(std::string_view input, UnicodeTextPath unicodeText)
        : tokenizer_(input),
          unicodeText_(unicodeText),
          lists_([this](const std::vector<std::uint32_t>& items, std::int32_t font) {
              return decodeDeferred(items, font);
          }) {
        stack_.reserve(64);
        stack_.emplace_back();
        // A rough guess that saves most regrowth of the paragraph list.
        document_.paragraphs.reserve(input.size() / 512);
    }

    Document read();

    // The control words' handlers: each word's row in the word table
    // (control_words.cpp) names one, and passes it the word's parameter, or
    // the row's own value where the word takes none.
    void skipGroup(std::int32_t);
    void ignorableDestination(std::int32_t);
    void documentCodePage(std::int32_t codePage);
    void defaultFont(std::int32_t number);
    void defaultTab(std::int32_t twips);
    void unicodeSkip(std::int32_t count);
    void unicode(std::int32_t value);
    void font(std::int32_t number);
    void fontCharset(std::int32_t charset);
    void fontCodePage(std::int32_t codePage);
    void fontFamily(std::int32_t family);
    void red(std::int32_t value);
    void green(std::int32_t value);
    void blue(std::int32_t value);
    void plain(std::int32_t);
    void bold(std::int32_t on) { state().character.bold = on != 0; }
    void italic(std::int32_t on) { state().character.italic = on != 0; }
    void underline(std::int32_t on) { state().character.underline = on != 0; }
    void strike(std::int32_t on) { state().character.strike = on != 0; }
    void caps(std::int32_t on) { state().character.caps = on != 0; }
    void smallCaps(std::int32_t on) { state().character.smallCaps = on != 0; }
    void hidden(std::int32_t on) { state().character.hidden = on != 0; }
    void verticalPosition(std::int32_t position);
    void raise(std::int32_t halfPoints);
    void lower(std::int32_t halfPoints);
    void fontSize(std::int32_t halfPoints);
    void foregroundColor(std::int32_t index);
    void expandTwips(std::int32_t twips);
    void expandQuarterPoints(std::int32_t quarterPoints);
    void charScaleX(std::int32_t percent);
    void paragraphDefault(std::int32_t);
    void alignment(std::int32_t alignment);
    void leftIndent(std::int32_t twips);
    void rightIndent(std::int32_t twips);
    void firstLineIndent(std::int32_t twips);
    void spaceBefore(std::int32_t twips);
    void spaceAfter(std::int32_t twips);
    void paragraphStyle(std::int32_t style);
    void contextualSpacing(std::int32_t);
    void lineSpacing(std::int32_t value);
    void lineSpacingMultiple(std::int32_t on);
    void tabStop(std::int32_t twips);
    void tabKind(std::int32_t kind);
    void paragraphEnd(std::int32_t);
    void sectionEnd(std::int32_t);
    void rowEnd(std::int32_t);
    void lineBreak(std::int32_t);
    void tab(std::int32_t);
    void character(std::int32_t codePoint) { emitCodePoint(static_cast<std::uint32_t>(codePoint)); }
    void literal(std::int32_t byte);  // \\, \{ and \}: text of whatever destination
    void fontTable(std::int32_t);
    void fontAltName(std::int32_t);
    void colorTable(std::int32_t);
    void field(std::int32_t);
    void fieldInstruction(std::int32_t);
    void fieldResult(std::int32_t);
    void formField(std::int32_t);
    void formFieldResult(std::int32_t result);
    void formFieldDefault(std::int32_t result);
    void formFieldEntry(std::int32_t);
    void listText(std::int32_t);
    void footnote(std::int32_t);
    void footnoteMark(std::int32_t);
    void endnote(std::int32_t);
    void textBox(std::int32_t);
    void unicodeAlternatives(std::int32_t);
    void unicodeAlternative(std::int32_t);
    void footnoteNumbering(std::int32_t format) { notes_.footnotes.format = static_cast<NumberFormat>(format); }
    void endnoteNumbering(std::int32_t format) { notes_.endnotes.format = static_cast<NumberFormat>(format); }
    void footnoteStart(std::int32_t start) { notes_.footnotes.start = Clamp(start, 0, 32767); }
    void endnoteStart(std::int32_t start) { notes_.endnotes.start = Clamp(start, 0, 32767); }
    void footnoteRestart(std::int32_t) { notes_.footnotes.restartEachSection = true; }
    void endnoteRestart(std::int32_t) { notes_.endnotes.restartEachSection = true; }
    void noteKinds(std::int32_t kinds) { notes_.allEndnotes = kinds == 1; }
    void listTable(std::int32_t);
    void list(std::int32_t);
    void listLevel(std::int32_t);
    void levelText(std::int32_t);
    void levelMarker(std::int32_t);
    void listOverrideTable(std::int32_t);
    void listOverride(std::int32_t);
    void overrideLevel(std::int32_t);
    void listId(std::int32_t id);
    void listNumber(std::int32_t number);
    void listLevelNumber(std::int32_t level);
    void levelFormat(std::int32_t format);
    void levelStartAt(std::int32_t start);
    void levelFollow(std::int32_t follow);
    void levelJustify(std::int32_t justify);
    void levelNoRestart(std::int32_t on);
    void levelLegal(std::int32_t on);
    void oldNumbering(std::int32_t);
    void oldTextBefore(std::int32_t);
    void oldTextAfter(std::int32_t);
    void oldNumberingKind(std::int32_t kind);
    void oldNumberingFormat(std::int32_t format);
    void oldNumberingStart(std::int32_t start);
    void oldNumberingFont(std::int32_t number);
    void oldNumberingFontSize(std::int32_t halfPoints);
    void oldNumberingBold(std::int32_t on);
    void oldNumberingItalic(std::int32_t on);
    void oldNumberingColor(std::int32_t index);

    // The destinations' sinks and ends: each destination's row in
    // kDestinations names them.
    void bodyText(std::string_view bytes);
    void bodyUnicode(std::uint32_t codePoint);
    void fontNameText(std::string_view bytes);
    void fontNameUnicode(std::uint32_t codePoint);
    void colorTableText(std::string_view bytes);
    void fieldInstructionText(std::string_view bytes);
    void fieldInstructionUnicode(std::uint32_t codePoint);
    void formFieldEntryText(std::string_view bytes);
    void formFieldEntryUnicode(std::uint32_t codePoint);
    void levelTextText(std::string_view bytes);
    void levelTextUnicode(std::uint32_t codePoint);
    void levelMarkerText(std::string_view bytes);
    void oldTextBeforeText(std::string_view bytes);
    void oldTextBeforeUnicode(std::uint32_t codePoint);
    void oldTextAfterText(std::string_view bytes);
    void oldTextAfterUnicode(std::uint32_t codePoint);
    void endFontGroup(const GroupState&) { commitFontName(); }
    void endFontTable(const GroupState&);
    void endFontAltName(const GroupState&);
    void endField(const GroupState&);
    void endListText(const GroupState&) { endListText(); }
    void endTextBox(const GroupState&);
    void endNote(const GroupState&);
    void endList(const GroupState&) { lists_.endList(listTable_); }
    void endListLevel(const GroupState& closing);
    void endListOverride(const GroupState&) { lists_.endOverride(listTable_); }
    void endOverrideLevel(const GroupState&) { lists_.endOverrideLevel(); }
    void endOldNumbering(const GroupState&);

private:
    GroupState& state() { return stack_.back(); }
    // The state of the group around the innermost.
    GroupState& outerState() { return stack_[stack_.size() - 2]; }
    [[gnu::always_inline]] inline bool inBody() const;
    // The group begins `destination`: what it began before ends first, for
    // a group has one destination.
    void beginDestination(Destination destination);

    [[gnu::always_inline]] inline void onGroupStart();
    [[gnu::always_inline]] inline void onGroupEnd();
    // Ends the innermost group: what it began ends with it, then its state goes.
    void closeGroup();
    [[gnu::always_inline]] inline void onControl(const Token& token);
    std::int32_t latinFontOfLevel() const;
    [[gnu::always_inline]] inline void onText(std::string_view bytes);
    // The bodies of unicode() and bodyText(), which the reader's loop calls by
    // name for the body, so that they inline there (reader.cpp only).
    [[gnu::always_inline]] inline void onUnicode(std::int32_t value);
    [[gnu::always_inline]] inline void onBodyText(std::string_view bytes);
    [[gnu::always_inline]] inline void onHexByte(std::uint8_t byte);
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
    void numberNoteMarks();
    // Where a paragraph that ends goes: the document's, or the note's being read.
    std::vector<Paragraph>& paragraphs() { return readingNote_ ? notesRead_.back().paragraphs : document_.paragraphs; }

    // Font and colour tables.
    void commitFontName();
    void commitColor();
    int defaultCodePage();
    int codePageOfFont(std::int32_t number);

    Tokenizer tokenizer_;
    const UnicodeTextPath unicodeText_;
    std::vector<GroupState> stack_;
    bool finished_ = false;
    int overflowDepth_ = 0;       // groups opened past kMaxGroupDepth and not yet closed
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

    NoteNumbering notes_;
    std::optional<std::size_t> markAwaitingNote_;  // a \chftn in the body, and no \footnote after it yet
    struct NoteRead {
        bool endnote = false;             // \ftnalt in it
        std::optional<std::size_t> mark;  // the body's mark it belongs to, among the marks
        std::vector<Paragraph> paragraphs;
    };
    std::vector<NoteRead> notesRead_;
    bool readingNote_ = false;
    // The body paragraph's runs, and the label its \listtext gave, while its note is read.
    std::vector<Run> runsBeforeNote_, listTextBeforeNote_;

    struct OpenField {
        std::string instruction;       // its bytes as they came, and its \u as UTF-8: what is parsed
        DeferredText instructionText;  // the same, decoded where it is shown (EQ)
        std::int32_t instructionFont = -1;
        bool resultRead = false;
        std::size_t paragraphsAtResult = 0, runsAtResult = 0, bytesAtResult = 0;
        // A form field's state (\formfield): its result, 25 where it has none
        // and the default holds, and a drop-down's entries, decoded in the
        // font each began in.
        std::int32_t formResult = 25, formDefault = 0;
        std::vector<std::pair<DeferredText, std::int32_t>> formEntries;
        std::int32_t formValue() const { return formResult != 25 ? formResult : formDefault; }
    };
    std::vector<OpenField> fields_;
};

// What each destination does: where its text and its \u characters go,
// and what ends with the group that began it. Adding a destination is a
// row here and the functions it names.
struct DestinationRow {
    Destination destination;
    bool body;  // its text is the document's: breaks, characters and note marks go there as well
    void (Reader::*text)(std::string_view bytes);         // null: its text is dropped
    void (Reader::*unicode)(std::uint32_t codePoint);     // null: its \u characters are dropped
    void (Reader::*groupEnd)(const GroupState& closing);  // at the end of each of its groups
    void (Reader::*end)(const GroupState& closing);       // at the end of the group that began it
};

using R = Reader;
inline constexpr DestinationRow kDestinations[] = {
    {Destination::Body, true, &R::bodyText, &R::bodyUnicode, nullptr, nullptr},
    {Destination::Field, true, &R::bodyText, &R::bodyUnicode, nullptr, &R::endField},
    {Destination::ListText, true, &R::bodyText, &R::bodyUnicode, nullptr, &R::endListText},
    {Destination::TextBox, true, &R::bodyText, &R::bodyUnicode, nullptr, &R::endTextBox},
    {Destination::Note, true, &R::bodyText, &R::bodyUnicode, nullptr, &R::endNote},
    // Each group in the font table ends an entry; the table's end says which fonts draw symbols.
    {Destination::FontTable, false, &R::fontNameText, &R::fontNameUnicode, &R::endFontGroup, &R::endFontTable},
    {Destination::FontAltName, false, &R::fontNameText, &R::fontNameUnicode, &R::endFontAltName, nullptr},
    {Destination::ColorTable, false, &R::colorTableText, nullptr, nullptr, nullptr},
    {Destination::Discarded, false, nullptr, nullptr, nullptr, nullptr},
    {Destination::FieldInstruction, false, &R::fieldInstructionText, &R::fieldInstructionUnicode, nullptr, nullptr},
    {Destination::FormField, false, nullptr, nullptr, nullptr, nullptr},
    {Destination::FormFieldEntry, false, &R::formFieldEntryText, &R::formFieldEntryUnicode, nullptr, nullptr},
    // The list tables' own text is spaces and a stray ';'.
    {Destination::ListTable, false, nullptr, nullptr, nullptr, nullptr},
    {Destination::List, false, nullptr, nullptr, nullptr, &R::endList},
    {Destination::ListLevel, false, nullptr, nullptr, nullptr, &R::endListLevel},
    {Destination::LevelText, false, &R::levelTextText, &R::levelTextUnicode, nullptr, nullptr},
    {Destination::LevelMarker, false, &R::levelMarkerText, nullptr, nullptr, nullptr},
    {Destination::ListOverrideTable, false, nullptr, nullptr, nullptr, nullptr},
    {Destination::ListOverride, false, nullptr, nullptr, nullptr, &R::endListOverride},
    {Destination::OverrideLevel, false, nullptr, nullptr, nullptr, &R::endOverrideLevel},
    {Destination::OldNumbering, false, nullptr, nullptr, nullptr, &R::endOldNumbering},
    {Destination::OldTextBefore, false, &R::oldTextBeforeText, &R::oldTextBeforeUnicode, nullptr, nullptr},
    {Destination::OldTextAfter, false, &R::oldTextAfterText, &R::oldTextAfterUnicode, nullptr, nullptr},
};

constexpr bool RowsInOrder() {
    for (std::size_t i = 0; i < std::size(kDestinations); ++i)
        if (static_cast<std::size_t>(kDestinations[i].destination) != i) return false;
    return std::size(kDestinations) == static_cast<std::size_t>(Destination::OldTextAfter) + 1;
}
static_assert(RowsInOrder(), "kDestinations holds one row per destination, in the order of the enum");

inline const DestinationRow& RowOf(Destination destination) {
    return kDestinations[static_cast<std::size_t>(destination)];
}

inline bool Reader::inBody() const { return RowOf(stack_.back().destination).body; }

}  // namespace platform::rtf::detail
