#include "platform/rtf/control_words.h"

#include <array>
#include <cstring>

#include "platform/rtf/number_format.h"
#include "platform/rtf/reader_impl.h"

namespace platform::rtf {
namespace {

using K = WordKind;
using R = detail::Reader;

// A value of an enumeration as a row's parameter.
template <typename E>
constexpr std::int32_t F(E value) {
    return static_cast<std::int32_t>(value);
}

}  // namespace

namespace detail {
// Every word the reader knows: the document's; the destinations; the list
// tables, \pn numbering and the notes' properties; the font and colour
// tables; character, paragraph, breaks and characters. Of the
// destinations, some are read (the tables, a field's instruction and
// result, list text, text boxes), those of skipGroup hold nothing shown
// and their group is passed over unread, and those without a handler only
// contain text that is read as usual (\object, \shp). A group started by
// \* with a word not listed here is skipped too, whatever the word.
constexpr WordInfo kControlWords[] = {
    {"rtf", K::Value, nullptr, 1},
    {"ansi", K::Flag, &R::documentCodePage, 1252},
    {"mac", K::Flag, &R::documentCodePage, kCodePageMacRoman},
    {"pc", K::Flag, &R::documentCodePage, 437},
    {"pca", K::Flag, &R::documentCodePage, 850},
    {"ansicpg", K::Value, &R::documentCodePage, 1252},
    {"deff", K::Value, &R::defaultFont, 0},
    {"deftab", K::Value, &R::defaultTab, 720},
    {"uc", K::Value, &R::unicodeSkip, 1},
    {"u", K::Value, &R::unicode, 0},

    {"fonttbl", K::Destination, &R::fontTable, 0},
    {"colortbl", K::Destination, &R::colorTable, 0},
    {"falt", K::Destination, &R::fontAltName, 0},
    {"field", K::Destination, &R::field, 0},
    {"fldrslt", K::Destination, &R::fieldResult, 0},
    {"result", K::Destination, nullptr, 0},
    {"listtext", K::Destination, &R::listText, 0},
    {"pntext", K::Destination, &R::listText, 0},
    {"fldinst", K::Destination, &R::fieldInstruction, 0},
    {"formfield", K::Destination, &R::formField, 0},
    {"ffres", K::Value, &R::formFieldResult, 25},
    {"ffdefres", K::Value, &R::formFieldDefault, 0},
    {"ffl", K::Destination, &R::formFieldEntry, 0},
    {"footnote", K::Destination, &R::footnote, 0},
    {"shptxt", K::Destination, &R::textBox, 0},
    {"dptxbxtext", K::Destination, &R::textBox, 0},
    {"upr", K::Destination, &R::unicodeAlternatives, 0},
    {"ud", K::Destination, &R::unicodeAlternative, 0},

    {"listtable", K::Destination, &R::listTable, 0},
    {"list", K::Destination, &R::list, 0},
    {"listlevel", K::Destination, &R::listLevel, 0},
    {"leveltext", K::Destination, &R::levelText, 0},
    {"levelmarker", K::Destination, &R::levelMarker, 0},
    {"listoverridetable", K::Destination, &R::listOverrideTable, 0},
    {"listoverride", K::Destination, &R::listOverride, 0},
    {"lfolevel", K::Destination, &R::overrideLevel, 0},
    {"listid", K::Value, &R::listId, 0},
    {"levelnfc", K::Value, &R::levelFormat, 0},
    {"levelnfcn", K::Value, &R::levelFormat, 0},
    {"levelstartat", K::Value, &R::levelStartAt, 1},
    {"levelfollow", K::Value, &R::levelFollow, 0},
    {"leveljc", K::Value, &R::levelJustify, 0},
    {"leveljcn", K::Value, &R::levelJustify, 0},
    {"levelnorestart", K::Toggle, &R::levelNoRestart, 1},
    {"levellegal", K::Toggle, &R::levelLegal, 1},
    {"listoverridestartat", K::Flag, nullptr, 0},
    {"listoverrideformat", K::Flag, nullptr, 0},
    {"ls", K::Value, &R::listNumber, 0},
    {"ilvl", K::Value, &R::listLevelNumber, 0},

    {"pn", K::Destination, &R::oldNumbering, 0},
    {"pntxtb", K::Destination, &R::oldTextBefore, 0},
    {"pntxta", K::Destination, &R::oldTextAfter, 0},
    {"pnlvlblt", K::Flag, &R::oldNumberingKind, F(OldNumbering::Kind::Bullet)},
    {"pnlvlbody", K::Flag, &R::oldNumberingKind, F(OldNumbering::Kind::Numbered)},
    {"pnlvlcont", K::Flag, &R::oldNumberingKind, F(OldNumbering::Kind::Continued)},
    {"pnlvl", K::Flag, &R::oldNumberingKind, F(OldNumbering::Kind::Numbered)},
    {"pndec", K::Flag, &R::oldNumberingFormat, F(NumberFormat::Decimal)},
    {"pnucrm", K::Flag, &R::oldNumberingFormat, F(NumberFormat::UpperRoman)},
    {"pnlcrm", K::Flag, &R::oldNumberingFormat, F(NumberFormat::LowerRoman)},
    {"pnucltr", K::Flag, &R::oldNumberingFormat, F(NumberFormat::UpperLetter)},
    {"pnlcltr", K::Flag, &R::oldNumberingFormat, F(NumberFormat::LowerLetter)},
    {"pnord", K::Flag, &R::oldNumberingFormat, F(NumberFormat::Ordinal)},
    {"pncard", K::Flag, &R::oldNumberingFormat, F(NumberFormat::CardinalText)},
    {"pnordt", K::Flag, &R::oldNumberingFormat, F(NumberFormat::OrdinalText)},
    {"pnstart", K::Value, &R::oldNumberingStart, 1},
    {"pnf", K::Value, &R::oldNumberingFont, 0},
    {"pnfs", K::Value, &R::oldNumberingFontSize, 24},
    {"pnb", K::Toggle, &R::oldNumberingBold, 1},
    {"pni", K::Toggle, &R::oldNumberingItalic, 1},
    {"pncf", K::Value, &R::oldNumberingColor, 0},

    // Document and section properties of the notes.
    {"ftnnar", K::Flag, &R::footnoteNumbering, F(NumberFormat::Decimal)},
    {"ftnnalc", K::Flag, &R::footnoteNumbering, F(NumberFormat::LowerLetter)},
    {"ftnnauc", K::Flag, &R::footnoteNumbering, F(NumberFormat::UpperLetter)},
    {"ftnnrlc", K::Flag, &R::footnoteNumbering, F(NumberFormat::LowerRoman)},
    {"ftnnruc", K::Flag, &R::footnoteNumbering, F(NumberFormat::UpperRoman)},
    {"ftnnchi", K::Flag, &R::footnoteNumbering, F(NumberFormat::Chicago)},
    {"sftnnar", K::Flag, &R::footnoteNumbering, F(NumberFormat::Decimal)},
    {"sftnnalc", K::Flag, &R::footnoteNumbering, F(NumberFormat::LowerLetter)},
    {"sftnnauc", K::Flag, &R::footnoteNumbering, F(NumberFormat::UpperLetter)},
    {"sftnnrlc", K::Flag, &R::footnoteNumbering, F(NumberFormat::LowerRoman)},
    {"sftnnruc", K::Flag, &R::footnoteNumbering, F(NumberFormat::UpperRoman)},
    {"sftnnchi", K::Flag, &R::footnoteNumbering, F(NumberFormat::Chicago)},
    {"aftnnar", K::Flag, &R::endnoteNumbering, F(NumberFormat::Decimal)},
    {"aftnnalc", K::Flag, &R::endnoteNumbering, F(NumberFormat::LowerLetter)},
    {"aftnnauc", K::Flag, &R::endnoteNumbering, F(NumberFormat::UpperLetter)},
    {"aftnnrlc", K::Flag, &R::endnoteNumbering, F(NumberFormat::LowerRoman)},
    {"aftnnruc", K::Flag, &R::endnoteNumbering, F(NumberFormat::UpperRoman)},
    {"aftnnchi", K::Flag, &R::endnoteNumbering, F(NumberFormat::Chicago)},
    {"saftnnar", K::Flag, &R::endnoteNumbering, F(NumberFormat::Decimal)},
    {"saftnnalc", K::Flag, &R::endnoteNumbering, F(NumberFormat::LowerLetter)},
    {"saftnnauc", K::Flag, &R::endnoteNumbering, F(NumberFormat::UpperLetter)},
    {"saftnnrlc", K::Flag, &R::endnoteNumbering, F(NumberFormat::LowerRoman)},
    {"saftnnruc", K::Flag, &R::endnoteNumbering, F(NumberFormat::UpperRoman)},
    {"saftnnchi", K::Flag, &R::endnoteNumbering, F(NumberFormat::Chicago)},
    {"ftnstart", K::Value, &R::footnoteStart, 1},
    {"sftnstart", K::Value, &R::footnoteStart, 1},
    {"aftnstart", K::Value, &R::endnoteStart, 1},
    {"saftnstart", K::Value, &R::endnoteStart, 1},
    {"ftnrestart", K::Flag, &R::footnoteRestart, 0},
    {"sftnrstcont", K::Flag, nullptr, 0},
    {"aftnrestart", K::Flag, &R::endnoteRestart, 0},
    {"fet", K::Value, &R::noteKinds, 0},
    {"ftnalt", K::Flag, &R::endnote, 0},
    // Destinations that hold no visible body text.
    {"stylesheet", K::Destination, &R::skipGroup, 0},
    {"info", K::Destination, &R::skipGroup, 0},
    {"mmathPr", K::Destination, &R::skipGroup, 0},
    {"pict", K::Destination, &R::skipGroup, 0},
    {"nonshppict", K::Destination, &R::skipGroup, 0},
    {"shprslt", K::Destination, &R::skipGroup, 0},
    {"objdata", K::Destination, &R::skipGroup, 0},
    {"objclass", K::Destination, &R::skipGroup, 0},
    {"objname", K::Destination, &R::skipGroup, 0},
    {"header", K::Destination, &R::skipGroup, 0},
    {"headerl", K::Destination, &R::skipGroup, 0},
    {"headerr", K::Destination, &R::skipGroup, 0},
    {"headerf", K::Destination, &R::skipGroup, 0},
    {"footer", K::Destination, &R::skipGroup, 0},
    {"footerl", K::Destination, &R::skipGroup, 0},
    {"footerr", K::Destination, &R::skipGroup, 0},
    {"footerf", K::Destination, &R::skipGroup, 0},
    {"annotation", K::Destination, &R::skipGroup, 0},
    {"atnid", K::Destination, &R::skipGroup, 0},
    {"atnauthor", K::Destination, &R::skipGroup, 0},
    // Parts of the list tables that say nothing the reader uses.
    {"levelnumbers", K::Destination, &R::skipGroup, 0},
    {"listname", K::Destination, &R::skipGroup, 0},
    {"listpicture", K::Destination, &R::skipGroup, 0},
    {"revtbl", K::Destination, &R::skipGroup, 0},
    {"rsidtbl", K::Destination, &R::skipGroup, 0},
    {"xmlnstbl", K::Destination, &R::skipGroup, 0},
    {"generator", K::Destination, &R::skipGroup, 0},
    {"pgdsctbl", K::Destination, &R::skipGroup, 0},
    {"themedata", K::Destination, &R::skipGroup, 0},
    {"colorschememapping", K::Destination, &R::skipGroup, 0},
    {"latentstyles", K::Destination, &R::skipGroup, 0},
    {"datastore", K::Destination, &R::skipGroup, 0},
    {"filetbl", K::Destination, &R::skipGroup, 0},
    {"template", K::Destination, &R::skipGroup, 0},
    {"userprops", K::Destination, &R::skipGroup, 0},
    {"docvar", K::Destination, &R::skipGroup, 0},
    {"nonesttables", K::Destination, &R::skipGroup, 0},
    {"xe", K::Destination, &R::skipGroup, 0},
    {"tc", K::Destination, &R::skipGroup, 0},
    {"txe", K::Destination, &R::skipGroup, 0},
    {"rxe", K::Destination, &R::skipGroup, 0},
    {"bkmkstart", K::Destination, &R::skipGroup, 0},
    {"bkmkend", K::Destination, &R::skipGroup, 0},
    {"panose", K::Destination, &R::skipGroup, 0},
    {"fname", K::Destination, &R::skipGroup, 0},
    {"ftnsep", K::Destination, &R::skipGroup, 0},
    {"ftnsepc", K::Destination, &R::skipGroup, 0},
    {"ftncn", K::Destination, &R::skipGroup, 0},
    {"aftnsep", K::Destination, &R::skipGroup, 0},
    {"aftnsepc", K::Destination, &R::skipGroup, 0},
    {"aftncn", K::Destination, &R::skipGroup, 0},
    {"pnseclvl", K::Destination, &R::skipGroup, 0},
    {"sp", K::Destination, &R::skipGroup, 0},
    {"sn", K::Destination, &R::skipGroup, 0},
    {"sv", K::Destination, &R::skipGroup, 0},
    {"htmltag", K::Destination, &R::skipGroup, 0},
    {"mhtmltag", K::Destination, &R::skipGroup, 0},
    {"wgrffmtfilter", K::Destination, &R::skipGroup, 0},
    {"defchp", K::Destination, &R::skipGroup, 0},
    {"defpap", K::Destination, &R::skipGroup, 0},
    {"passwordhash", K::Destination, &R::skipGroup, 0},
    {"protusertbl", K::Destination, &R::skipGroup, 0},
    {"keywords", K::Destination, &R::skipGroup, 0},
    {"comment", K::Destination, &R::skipGroup, 0},

    {"f", K::Value, &R::font, 0},
    {"fcharset", K::Value, &R::fontCharset, 0},
    {"cpg", K::Value, &R::fontCodePage, 0},
    {"fnil", K::Flag, &R::fontFamily, F(FontFamily::Nil)},
    {"froman", K::Flag, &R::fontFamily, F(FontFamily::Roman)},
    {"fswiss", K::Flag, &R::fontFamily, F(FontFamily::Swiss)},
    {"fmodern", K::Flag, &R::fontFamily, F(FontFamily::Modern)},
    {"fscript", K::Flag, &R::fontFamily, F(FontFamily::Script)},
    {"fdecor", K::Flag, &R::fontFamily, F(FontFamily::Decor)},
    {"ftech", K::Flag, &R::fontFamily, F(FontFamily::Tech)},
    {"fbidi", K::Flag, &R::fontFamily, F(FontFamily::Bidi)},
    {"red", K::Value, &R::red, 0},
    {"green", K::Value, &R::green, 0},
    {"blue", K::Value, &R::blue, 0},

    {"plain", K::Flag, &R::plain, 0},
    {"b", K::Toggle, &R::bold, 1},
    {"i", K::Toggle, &R::italic, 1},
    {"ul", K::Toggle, &R::underline, 1},
    {"uld", K::Toggle, &R::underline, 1},
    {"uldash", K::Toggle, &R::underline, 1},
    {"uldashd", K::Toggle, &R::underline, 1},
    {"uldashdd", K::Toggle, &R::underline, 1},
    {"uldb", K::Toggle, &R::underline, 1},
    {"ulth", K::Toggle, &R::underline, 1},
    {"ulw", K::Toggle, &R::underline, 1},
    {"ulwave", K::Toggle, &R::underline, 1},
    {"ulnone", K::Flag, &R::underline, 0},
    {"strike", K::Toggle, &R::strike, 1},
    {"striked", K::Toggle, &R::strike, 1},
    {"caps", K::Toggle, &R::caps, 1},
    {"scaps", K::Toggle, &R::smallCaps, 1},
    {"v", K::Toggle, &R::hidden, 1},
    {"super", K::Flag, &R::verticalPosition, F(VerticalPosition::Superscript)},
    {"sub", K::Flag, &R::verticalPosition, F(VerticalPosition::Subscript)},
    {"nosupersub", K::Flag, &R::verticalPosition, F(VerticalPosition::Baseline)},
    {"up", K::Value, &R::raise, 6},
    {"dn", K::Value, &R::lower, 6},
    {"fs", K::Value, &R::fontSize, 24},
    {"cf", K::Value, &R::foregroundColor, 0},
    {"expndtw", K::Value, &R::expandTwips, 0},
    {"expnd", K::Value, &R::expandQuarterPoints, 0},
    {"charscalex", K::Value, &R::charScaleX, 100},
    // Associated-font words describe right-to-left and East Asian text; the
    // face of a run is what \f says.
    {"af", K::Value, nullptr, 0},
    {"afs", K::Value, nullptr, 0},
    {"ab", K::Toggle, nullptr, 1},
    {"ai", K::Toggle, nullptr, 1},
    {"aul", K::Toggle, nullptr, 1},
    {"alang", K::Value, nullptr, 0},
    {"fcs", K::Value, nullptr, 0},
    {"loch", K::Flag, nullptr, 0},
    {"hich", K::Flag, nullptr, 0},
    {"dbch", K::Flag, nullptr, 0},
    {"rtlch", K::Flag, nullptr, 0},
    {"ltrch", K::Flag, nullptr, 0},
    {"lang", K::Value, nullptr, 0},
    {"langfe", K::Value, nullptr, 0},
    {"langnp", K::Value, nullptr, 0},
    {"langfenp", K::Value, nullptr, 0},
    {"cs", K::Value, nullptr, 0},
    {"s", K::Value, &R::paragraphStyle, 0},
    {"widctlpar", K::Flag, nullptr, 0},
    {"hyphpar", K::Toggle, nullptr, 1},
    {"intbl", K::Flag, nullptr, 0},
    {"itap", K::Value, nullptr, 1},
    {"trowd", K::Flag, nullptr, 0},
    {"highlight", K::Value, nullptr, 0},
    {"cb", K::Value, nullptr, 0},
    {"chcbpat", K::Value, nullptr, 0},
    {"object", K::Destination, nullptr, 0},
    {"shp", K::Destination, nullptr, 0},
    // A shape's instructions hold its properties (\sp, skipped) and its text
    // (\shptxt); \do is the older drawing object, its text in \dptxbxtext.
    {"shpinst", K::Destination, nullptr, 0},
    {"do", K::Destination, nullptr, 0},
    {"shppict", K::Destination, nullptr, 0},
    // Holds a nested row's properties and \nestrow; some writers put the
    // nested cells' text in it too, so its content is read as usual.
    {"nesttableprops", K::Destination, nullptr, 0},

    {"pard", K::Flag, &R::paragraphDefault, 0},
    {"ql", K::Flag, &R::alignment, F(Alignment::Left)},
    {"qc", K::Flag, &R::alignment, F(Alignment::Center)},
    {"qr", K::Flag, &R::alignment, F(Alignment::Right)},
    {"qj", K::Flag, &R::alignment, F(Alignment::Justify)},
    {"qd", K::Flag, &R::alignment, F(Alignment::Justify)},
    {"li", K::Value, &R::leftIndent, 0},
    {"lin", K::Value, &R::leftIndent, 0},
    {"ri", K::Value, &R::rightIndent, 0},
    {"rin", K::Value, &R::rightIndent, 0},
    {"fi", K::Value, &R::firstLineIndent, 0},
    {"sb", K::Value, &R::spaceBefore, 0},
    {"sa", K::Value, &R::spaceAfter, 0},
    {"contextualspace", K::Flag, &R::contextualSpacing, 0},
    {"sl", K::Value, &R::lineSpacing, 0},
    {"slmult", K::Value, &R::lineSpacingMultiple, 0},
    {"tx", K::Value, &R::tabStop, 0},
    {"tb", K::Value, &R::tabStop, 0},
    {"tqr", K::Flag, &R::tabKind, F(TabKind::Right)},
    {"tqc", K::Flag, &R::tabKind, F(TabKind::Center)},
    {"tqdec", K::Flag, &R::tabKind, F(TabKind::Decimal)},

    {"par", K::Symbol, &R::paragraphEnd, 0},
    {"\n", K::Symbol, &R::paragraphEnd, 0},
    {"\r", K::Symbol, &R::paragraphEnd, 0},
    {"sect", K::Symbol, &R::sectionEnd, 0},
    {"page", K::Symbol, &R::paragraphEnd, 0},
    {"line", K::Symbol, &R::lineBreak, 0},
    {"tab", K::Symbol, &R::tab, 0},
    {"cell", K::Symbol, &R::paragraphEnd, 0},
    {"nestcell", K::Symbol, &R::paragraphEnd, 0},
    {"row", K::Symbol, &R::rowEnd, 0},
    {"nestrow", K::Symbol, &R::rowEnd, 0},
    {"emdash", K::Symbol, &R::character, 0x2014},
    {"endash", K::Symbol, &R::character, 0x2013},
    {"emspace", K::Symbol, &R::character, 0x2003},
    {"enspace", K::Symbol, &R::character, 0x2002},
    {"qmspace", K::Symbol, &R::character, 0x2005},
    {"lquote", K::Symbol, &R::character, 0x2018},
    {"rquote", K::Symbol, &R::character, 0x2019},
    {"ldblquote", K::Symbol, &R::character, 0x201C},
    {"rdblquote", K::Symbol, &R::character, 0x201D},
    {"bullet", K::Symbol, &R::character, 0x2022},
    {"~", K::Symbol, &R::character, 0x00A0},
    {"_", K::Symbol, &R::character, 0x2011},
    {"-", K::Symbol, &R::character, 0x00AD},
    {"ltrmark", K::Symbol, &R::character, 0x200E},
    {"rtlmark", K::Symbol, &R::character, 0x200F},
    {"zwj", K::Symbol, &R::character, 0x200D},
    {"zwnj", K::Symbol, &R::character, 0x200C},
    {"chftn", K::Symbol, &R::footnoteMark, 0},
    {"\\", K::Symbol, &R::literal, '\\'},
    {"{", K::Symbol, &R::literal, '{'},
    {"}", K::Symbol, &R::literal, '}'},
    {"*", K::Flag, &R::ignorableDestination, 0},
};
}  // namespace detail

namespace {

constexpr auto& kWords = detail::kControlWords;

constexpr WordInfo kUnknown{"", K::Flag, nullptr, 0};

struct Index {
    std::array<ControlWordSlot, kControlWordSlots> slots{};
    constexpr Index() {
        for (std::size_t i = 0; i < std::size(kWords); ++i) {
            const ControlWordKey key = ControlWordKeyOf(kWords[i].name);
            std::size_t slot = ControlWordSlotHash(key) & (kControlWordSlots - 1);
            while (slots[slot].word >= 0) slot = (slot + 1) & (kControlWordSlots - 1);
            slots[slot] = {key.head, key.tail, key.length, static_cast<std::int32_t>(i)};
        }
    }
};

// Under a third full: a lookup, hit or miss, seldom reads past its first slot.
static_assert(std::size(kWords) * 3 < kControlWordSlots);

// A second entry of a name would never be found: the lookup stops at the
// first.
constexpr bool EveryNameOnce() {
    for (std::size_t i = 0; i < std::size(kWords); ++i)
        for (std::size_t j = i + 1; j < std::size(kWords); ++j)
            if (std::string_view(kWords[i].name) == std::string_view(kWords[j].name)) return false;
    return true;
}
static_assert(EveryNameOnce(), "a control word is listed twice");

}  // namespace

namespace detail {
constexpr std::array<ControlWordSlot, kControlWordSlots> kControlWordTable = Index{}.slots;
constexpr WordInfo kUnknownWord = kUnknown;
}  // namespace detail

const WordInfo& LookupControlWord(std::string_view name) { return LookupControlWord(name, ControlWordKeyOf(name)); }

}  // namespace platform::rtf
