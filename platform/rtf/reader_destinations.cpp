// The reader's words of the document and of the destinations that hold
// its tables of fonts and colours, and of text boxes and \upr.
#include "platform/rtf/reader_impl.h"

namespace platform::rtf::detail {
namespace {
constexpr std::int32_t kMinDefaultTabTwips = 144;
}  // namespace

void Reader::documentCodePage(std::int32_t codePage) {
    // \ansicpg0 occurs in the wild and means nothing better than ANSI.
    documentCodePage_ = codePage > 0 ? codePage : 1252;
    cachedDefaultCodePage_ = 0;
}

void Reader::defaultFont(std::int32_t number) {
    document_.defaultFontNumber = number;
    cachedDefaultCodePage_ = 0;
}

// Stops closer than a tenth of an inch no document asks for; one every
// twip would give each line thousands of them.
void Reader::defaultTab(std::int32_t twips) {
    if (twips >= kMinDefaultTabTwips) document_.defaultTabTwips = twips;
}

void Reader::fontCharset(std::int32_t charset) {
    const GroupState& s = state();
    if (s.destination != Destination::FontTable || s.fontNumber < 0) return;
    document_.fonts.find(s.fontNumber)->charset = charset;
    cachedDefaultCodePage_ = 0;
}

void Reader::fontCodePage(std::int32_t codePage) {
    const GroupState& s = state();
    if (s.destination != Destination::FontTable || s.fontNumber < 0) return;
    document_.fonts.find(s.fontNumber)->codePage = codePage > 0 ? codePage : 0;
    cachedDefaultCodePage_ = 0;
}

void Reader::fontFamily(std::int32_t family) {
    const GroupState& s = state();
    if (s.destination == Destination::FontTable && s.fontNumber >= 0)
        document_.fonts.find(s.fontNumber)->family = static_cast<FontFamily>(family);
}

void Reader::red(std::int32_t value) {
    if (state().destination != Destination::ColorTable) return;
    color_.red = static_cast<std::uint8_t>(Clamp(value, 0, 255));
    colorHasValue_ = true;
}

void Reader::green(std::int32_t value) {
    if (state().destination != Destination::ColorTable) return;
    color_.green = static_cast<std::uint8_t>(Clamp(value, 0, 255));
    colorHasValue_ = true;
}

void Reader::blue(std::int32_t value) {
    if (state().destination != Destination::ColorTable) return;
    color_.blue = static_cast<std::uint8_t>(Clamp(value, 0, 255));
    colorHasValue_ = true;
}

void Reader::fontTable(std::int32_t) {
    beginDestination(Destination::FontTable);
    state().fontNumber = -1;
}

void Reader::fontAltName(std::int32_t) {
    if (state().destination != Destination::FontTable) return skipDestination();
    beginDestination(Destination::FontAltName);
    commitFontName();
    fontNameForAlternate_ = true;
}

void Reader::colorTable(std::int32_t) {
    beginDestination(Destination::ColorTable);
    color_ = Color{};
    colorHasValue_ = false;
}

void Reader::textBox(std::int32_t) {
    // A text box's paragraphs stand where the shape does, apart from the text around it.
    if (!inBody()) return;
    beginDestination(Destination::TextBox);
    if (paragraphHasText()) endParagraph();
}

void Reader::endTextBox(const GroupState&) {
    if (paragraphHasText()) endParagraph();
}

void Reader::unicodeAlternatives(std::int32_t) {
    // \upr holds the same text twice, as ANSI and in \ud as Unicode: the second is read.
    if (inBody()) state().destination = Destination::Discarded;
}

void Reader::unicodeAlternative(std::int32_t) {
    if (state().destination == Destination::Discarded) state().destination = Destination::Body;
}

void Reader::colorTableText(std::string_view bytes) {
    for (char c : bytes)
        if (c == ';') commitColor();
}

void Reader::fontNameText(std::string_view bytes) {
    for (char c : bytes) {
        if (c == ';')
            commitFontName();
        else
            fontNameBytes_.push_back(c);
    }
}

// Font names are ASCII in practice; a \u in one is kept as given.
void Reader::fontNameUnicode(std::uint32_t codePoint) { AppendUtf8(codePoint, fontNameBytes_); }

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
    const int codePage = StatedCodePage(font);
    decoder_.decode(fontNameBytes_, codePage && codePage != kCodePageSymbol ? codePage : documentCodePage_, name);
    fontNameBytes_.clear();
    const auto first = name.find_first_not_of(' ');
    const auto last = name.find_last_not_of(' ');
    name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
    std::string& target = fontNameForAlternate_ ? font.alternateName : font.name;
    if (target.empty()) target = std::move(name);
}

void Reader::endFontAltName(const GroupState&) {
    commitFontName();
    fontNameForAlternate_ = false;
}

void Reader::endFontTable(const GroupState&) {
    // Whether a font draws symbols is known once its name and charset are.
    for (FontEntry& font : document_.fonts.entries())
        font.symbol = SymbolEncodingOf(
            font.name, CodePageForCharset(font.charset) == kCodePageSymbol || font.codePage == kCodePageSymbol);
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
