// What the builder puts into a QTextDocument: block and character formats,
// not only the plain text.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/richtext/rich_text_loader.h"

namespace platform {
namespace {

QTextCharFormat FormatOfText(const QTextDocument& doc, const QString& text) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text() == text) return it.fragment().charFormat();
    ADD_FAILURE() << "no fragment " << text.toStdString();
    return {};
}

const char kStoreLike[] =
    R"({\rtf1\ansi\deff3\adeflang1025{\fonttbl{\f0\froman\fprq2\fcharset0 Times New Roman;})"
    R"({\f3\froman\fprq2\fcharset204 Liberation Serif{\*\falt Times New Roman};}{\f5\fswiss\fprq2\fcharset204 Arial;}})"
    R"({\colortbl;\red0\green0\blue0;\red0\green0\blue255;})"
    R"(\pard\plain\qj\li3685\ri0\fi-360\sb0\sa0\sl288\slmult1\tx284\tqr\tx7370)"
    R"({\rtlch\af99\ltrch\f5\fs22\b\caps\expndtw-4\charscalex96\cf1 \u1040\'c0}\tab{\f5\fs20\i\cf0 plain}\par)"
    R"(\pard\plain\f0\fs36\par)"
    R"(\pard\qc\sl-300\slmult0{\f5\fs18\ul\strike\super\cf2 x}{\v hidden}\par})";

// A document of one list of one level (\listid1, \ls1), then its paragraphs.
std::string OneLevelList(const std::string& level, const std::string& paragraphs) {
    return R"({\rtf1{\*\listtable{\list{\listlevel)" + level +
           R"(}\listid1}}{\*\listoverridetable{\listoverride\listid1\ls1}})" + paragraphs + "}";
}

class RichTextLoader : public testing::Test {
protected:
    void SetUp() override { LoadRichText(doc, kStoreLike, QFont("DejaVu Sans", 13)); }
    QTextDocument doc;
};

TEST_F(RichTextLoader, BlockFormatsInPixelsAt96Dpi) {
    ASSERT_EQ(doc.blockCount(), 3);
    const QTextBlockFormat first = doc.begin().blockFormat();
    EXPECT_EQ(first.alignment(), Qt::AlignJustify);
    EXPECT_DOUBLE_EQ(first.leftMargin(), 3685 / 15.0);
    EXPECT_DOUBLE_EQ(first.textIndent(), -24.0);
    EXPECT_DOUBLE_EQ(first.rightMargin(), 0.0);
    EXPECT_EQ(first.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_DOUBLE_EQ(first.lineHeight(), 120.0);
    // Qt measures the stops from where the first line starts, 3325 twips in:
    // \tx284 lies behind it, the hanging indent is a stop, then \tqr\tx7370.
    const QList<QTextOption::Tab> tabs = first.tabPositions();
    ASSERT_GE(tabs.size(), 3);
    EXPECT_DOUBLE_EQ(tabs[0].position, 360 / 15.0);
    EXPECT_EQ(tabs[0].type, QTextOption::LeftTab);
    EXPECT_DOUBLE_EQ(tabs[1].position, (7370 - 3325) / 15.0);
    EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
    EXPECT_DOUBLE_EQ(tabs[2].position, (7920 - 3325) / 15.0);  // Word's next default stop

    const QTextBlockFormat third = doc.lastBlock().blockFormat();
    EXPECT_EQ(third.alignment(), Qt::AlignHCenter);
    EXPECT_EQ(third.lineHeightType(), QTextBlockFormat::FixedHeight);
    EXPECT_DOUBLE_EQ(third.lineHeight(), 20.0);
}

TEST_F(RichTextLoader, CharacterFormatsOfRuns) {
    const QTextCharFormat a = FormatOfText(doc, QString::fromUtf8("\u0410"));
    EXPECT_EQ(a.fontFamilies().toStringList().value(0), "Arial");  // \f wins over \af
    EXPECT_EQ(a.fontFamilies().toStringList().value(1), "Liberation Sans");
    EXPECT_DOUBLE_EQ(a.fontPointSize(), 11.0);
    EXPECT_EQ(a.fontWeight(), QFont::Bold);
    EXPECT_EQ(a.fontCapitalization(), QFont::AllUppercase);
    EXPECT_EQ(a.fontLetterSpacingType(), QFont::AbsoluteSpacing);
    EXPECT_NEAR(a.fontLetterSpacing(), -4 / 15.0, 1e-9);
    EXPECT_EQ(a.fontStretch(), 96);
    EXPECT_EQ(a.foreground().color(), QColor(0, 0, 0));

    const QTextCharFormat plain = FormatOfText(doc, "plain");
    EXPECT_TRUE(plain.fontItalic());
    EXPECT_NE(plain.fontWeight(), QFont::Bold);
    EXPECT_FALSE(plain.hasProperty(QTextFormat::ForegroundBrush));  // \cf0: the viewer's text colour
    EXPECT_DOUBLE_EQ(plain.fontPointSize(), 10.0);

    const QTextCharFormat x = FormatOfText(doc, "x");
    EXPECT_TRUE(x.fontUnderline());
    EXPECT_TRUE(x.fontStrikeOut());
    EXPECT_EQ(x.verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(x.foreground().color(), QColor(0, 0, 255));
}

// Raised text keeps its size and stands higher by its share of the font.
TEST(RichTextLoaderRuns, RaisedTextStandsHigherAtItsSize) {
    QTextDocument doc;
    LoadRichText(doc, R"({\rtf1\fs20 a{\up5 up}{\dn4 down}\par})", QFont());
    const QTextCharFormat up = FormatOfText(doc, "up");
    EXPECT_DOUBLE_EQ(up.baselineOffset(), 25.0);
    EXPECT_DOUBLE_EQ(up.fontPointSize(), 10.0);
    EXPECT_EQ(up.verticalAlignment(), QTextCharFormat::AlignNormal);
    EXPECT_DOUBLE_EQ(FormatOfText(doc, "down").baselineOffset(), -20.0);
}

TEST_F(RichTextLoader, EmptyParagraphTakesItsMarkFont) {
    const QTextBlock empty = doc.begin().next();
    EXPECT_TRUE(empty.text().isEmpty());
    EXPECT_DOUBLE_EQ(empty.charFormat().fontPointSize(), 18.0);
    EXPECT_EQ(empty.charFormat().fontFamilies().toStringList().value(0), "Times New Roman");
}

TEST_F(RichTextLoader, HiddenTextNotShownAndDefaultFontSet) {
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("\u0410\tplain\n\nx"));
    EXPECT_EQ(doc.defaultFont().family(), "DejaVu Sans");
}

TEST(RichTextLoaderLists, TabAfterALabelGoesToTheHangingIndent) {
    // Qt measures tab stops from where the line starts: 24 px in from the left
    // indent here, so the hanging indent is 24 px on.
    QTextDocument doc;
    LoadRichText(doc, OneLevelList(R"(\levelnfc0{\leveltext\'02\'00.;})", R"(\pard\fi-360\li720\tx720\ls1 A\par)"),
                 QFont());
    const QTextBlockFormat block = doc.begin().blockFormat();
    EXPECT_DOUBLE_EQ(block.leftMargin(), 48.0);
    EXPECT_DOUBLE_EQ(block.textIndent(), -24.0);
    const QList<QTextOption::Tab> tabs = block.tabPositions();
    ASSERT_FALSE(tabs.isEmpty());
    EXPECT_DOUBLE_EQ(tabs[0].position, 24.0);  // \tx720 and the hanging indent, both at the left indent
    EXPECT_EQ(doc.toPlainText(), "1.\tA");
}

TEST(RichTextLoaderLists, LabelWithoutHangingIndentTabsToTheNextDefaultStop) {
    QTextDocument doc;
    LoadRichText(doc, OneLevelList(R"(\levelnfc23{\leveltext\'01\u8226 ?;})", R"(\pard\li2520\tx2520\ls1 A\par)"),
                 QFont());
    const QList<QTextOption::Tab> tabs = doc.begin().blockFormat().tabPositions();
    ASSERT_FALSE(tabs.isEmpty());
    // The stop at the line's own start is passed over; Word's next default stop is at 2880 twips.
    EXPECT_DOUBLE_EQ(tabs[0].position, (2880 - 2520) / 15.0);
}

TEST(RichTextLoaderLists, LineThatWouldStartLeftOfTheViewerStartsAtItsEdge) {
    // \li0\fi-360 puts a label in a page's left margin; the viewer has none.
    QTextDocument doc;
    LoadRichText(doc,
                 OneLevelList(R"(\levelnfc0{\leveltext\'02\'00.;})", R"(\pard\fi-360\li0\ls1 A\par\pard\li-200 B\par)"),
                 QFont());
    const QTextBlockFormat label = doc.begin().blockFormat();
    EXPECT_DOUBLE_EQ(label.leftMargin(), 0.0);
    EXPECT_DOUBLE_EQ(label.textIndent(), 0.0);
    ASSERT_FALSE(label.tabPositions().isEmpty());
    EXPECT_DOUBLE_EQ(label.tabPositions()[0].position, 720 / 15.0);  // the next default stop
    EXPECT_DOUBLE_EQ(doc.begin().next().blockFormat().leftMargin(), 0.0);
}

TEST(RichTextLoaderLists, RightAlignedLabelEndsWhereTheFirstLineStarts) {
    // \fi-180\li2160: "viii." ends at 1980 twips from the margin, and the text
    // starts at the left indent however wide the label is.
    QTextDocument doc;
    LoadRichText(
        doc,
        OneLevelList(R"(\levelnfc2\levelstartat8\leveljc2{\leveltext\'02\'00.;})", R"(\pard\fi-180\li2160\ls1 A\par)"),
        QFont());
    doc.setTextWidth(600);
    EXPECT_EQ(doc.toPlainText(), "\tviii.\tA");
    const QTextBlock block = doc.begin();
    (void)doc.documentLayout()->blockBoundingRect(block);  // lays the block out
    ASSERT_GE(block.layout()->lineCount(), 1);
    const QTextLine line = block.layout()->lineAt(0);
    const qreal labelEnd = line.cursorToX(6);  // after "\tviii."
    const qreal textStart = line.cursorToX(7);
    EXPECT_NEAR(block.blockFormat().leftMargin() + block.blockFormat().textIndent(), 0.0, 0.01);
    EXPECT_NEAR(labelEnd, 1980 / 15.0, 1.0);
    EXPECT_NEAR(textStart, 2160 / 15.0, 1.0);
}

// Where the text after a tab starts (or, after a right-aligned stop,
// ends), in twips from the margin, as LibreOffice's page places it: a word
// processor measures tab stops from the margin, not from the line's start.
struct TabCase {
    const char* name;
    const char* paragraph;
    const char* word;
    int twips;
    bool wordEnds = false;
};

const TabCase kTabCases[] = {
    {"IndentedParagraph", R"(\pard\li3685\tx5670 Alpha\tab Bravo\par)", "Bravo", 5670},
    {"IndentedParagraphSecondStop", R"(\pard\li1440\tx2880\tqr\tx7200 Charlie\tab Delta\tab Echo\par)", "Delta", 2880},
    {"RightStopFromTheMargin", R"(\pard\li1440\tx2880\tqr\tx7200 Charlie\tab Delta\tab Echo\par)", "Echo", 7200, true},
    {"FirstLineIndent", R"(\pard\fi720\li720\tx2880 Fox\tab Golf\par)", "Golf", 2880},
    {"HangingIndent", R"(\pard\li720\fi-360\tx720 Hh\tab India\par)", "India", 720},
    {"HangingListIndent", R"(\pard\li720\fi-360\tx720\ls1 Juliet\par)", "Juliet", 720},
    {"TabAfterALineBreak", R"(\pard\li3685\tx5670 Kilo\line\tab Lima\par)", "Lima", 5670},
    {"TabAfterALineBreakBelowAFirstLineIndent", R"(\pard\fi720\li720\tx2880 Mike\line\tab November\par)", "November",
     2880},
    // The hanging indent is a stop of its own, before or after those set.
    {"HangingIndentIsAStop", R"(\pard\li1440\fi-720 Oo\tab Papa\par)", "Papa", 1440},
    {"HangingIndentAfterASetStop", R"(\pard\li1440\fi-720\tx1080 Nn\tab Oo\tab Pp\par)", "Pp", 1440},
    // A stop left of where the line starts is passed over.
    {"StopLeftOfTheIndent", R"(\pard\li2880\tx1440\tx4320 Quebec\tab Romeo\par)", "Romeo", 4320},
    // Default stops every half inch from the margin, after the last stop set.
    {"DefaultStopAfterTheLastSet", R"(\pard\tx2880 Aa\tab Bb\tab Cc\par)", "Cc", 3600},
    {"NoDefaultStopBeforeOneSet", R"(\pard\tx2880 Aa\tab Bb\tab Cc\par)", "Bb", 2880},
    {"DefaultStopsFromTheMargin", R"(\pard\li1000 Ee\tab Ff\tab Gg\par)", "Gg", 2160},
    {"ListLabelThenASetStop", R"(\pard\fi-360\li720\tx2880\ls1 Ii\tab Jj\par)", "Jj", 2880},
    // The document's own interval of default stops (\deftab), centimetres here.
    {"DocumentsDefaultStops", R"(\deftab567\pard Kk\tab Ll\tab Mm\par)", "Mm", 1134},
    {"DocumentsDefaultStopsAfterASetStop", R"(\deftab1134\pard\tx1440 Kk\tab Ll\tab Mm\par)", "Mm", 2268},
    // Closer than a tenth of an inch the interval is not taken (LibreOffice
    // takes it, and a tab there is about a space wide).
    {"DefaultStopsCloserThanATenthOfAnInchNotTaken", R"(\deftab1\pard Kk\tab Ll\par)", "Ll", 720},
};

TEST(RichTextLoaderTabs, StopsMeasuredFromTheMargin) {
    for (const TabCase& row : kTabCases) {
        SCOPED_TRACE(row.name);
        QTextDocument doc;
        LoadRichText(doc,
                     OneLevelList(R"(\levelnfc0{\leveltext\'02\'00.;})",
                                  std::string(R"({\fonttbl{\f0\fswiss Liberation Sans;}}\f0\fs24)") + row.paragraph),
                     QFont());
        doc.setTextWidth(800);
        const QTextBlock block = doc.begin();
        (void)doc.documentLayout()->blockBoundingRect(block);  // lays the block out
        const QString word = QString::fromUtf8(row.word);
        const int at = block.text().indexOf(word) + (row.wordEnds ? static_cast<int>(word.size()) : 0);
        ASSERT_GE(at, 0) << block.text().toStdString();
        const QTextLine line = block.layout()->lineForTextPosition(at);
        EXPECT_NEAR(line.cursorToX(at), row.twips / 15.0, 1.0);
    }
}

TEST(RichTextLoaderLists, FixtureOfListsSymbolBulletsAndNotes) {
    std::ifstream in(KORDALEN_LISTS_FIXTURE, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    QTextDocument doc;
    LoadRichText(doc, bytes, QFont());
    EXPECT_EQ(doc.toPlainText(),
              QString::fromUtf8("A numbered list:\n1.\tFirst item\n2.\tSecond item, with a footnote1\n"
                                "2.a.\tA sub-item\n2.b.\tAnother sub-item\n3.\tThird item\n"
                                "A bulleted list in the Symbol font:\n\u2022\tApples\n\u2022\tPears\n"
                                "\u25AA\tConference pears, in Wingdings\n\u2022\tPlums\n"
                                "The end, with a second footnote2.\n\n"
                                "1 The note's own text.\n2 Another note."));
    const QTextBlock sub = doc.findBlockByNumber(3);
    EXPECT_DOUBLE_EQ(sub.blockFormat().leftMargin(), 1260 / 15.0);
    EXPECT_DOUBLE_EQ(sub.blockFormat().textIndent(), -540 / 15.0);
    EXPECT_EQ(FormatOfText(doc, QString::fromUtf8("\u2022\t")).fontFamilies().toStringList().value(0), "Symbol");
    EXPECT_EQ(FormatOfText(doc, "1").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    // The notes follow the body below a rule, each from its raised mark.
    const QTextBlock rule = doc.findBlockByNumber(12);
    EXPECT_TRUE(rule.text().isEmpty());
    EXPECT_TRUE(rule.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));
    const QTextBlock note = rule.next();
    ASSERT_TRUE(note.isValid());
    EXPECT_EQ(note.begin().fragment().text(), "1");
    EXPECT_EQ(note.begin().fragment().charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_FALSE(note.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));
}

TEST(RichTextLoaderLists, FixtureOfAnOutline) {
    std::ifstream in(KORDALEN_OUTLINE_FIXTURE, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    QTextDocument doc;
    LoadRichText(doc, bytes, QFont());
    doc.setTextWidth(700);
    // The roman numerals end where their lines start, one under another.
    std::vector<qreal> romanEnds;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        if (!text.startsWith('\t')) continue;
        (void)doc.documentLayout()->blockBoundingRect(b);
        romanEnds.push_back(b.layout()->lineAt(0).cursorToX(text.indexOf('\t', 1)));
    }
    ASSERT_EQ(romanEnds.size(), 3u);
    for (qreal end : romanEnds) EXPECT_NEAR(end, (2160 - 180) / 15.0, 1.0);
    // The items of the List Paragraph style follow each other without space;
    // the style's space after stays below the list's last item.
    const QTextBlock terms = doc.findBlockByNumber(1);
    const QTextBlock liability = doc.findBlockByNumber(7);
    EXPECT_EQ(terms.text(), "1.\tTerms");
    EXPECT_DOUBLE_EQ(terms.blockFormat().bottomMargin(), 0.0);
    EXPECT_EQ(liability.text(), "2.\tLiability");
    EXPECT_DOUBLE_EQ(liability.blockFormat().bottomMargin(), 200 / 15.0);
    // A number a word processor puts in the page margin is at the viewer's edge.
    const QTextBlock first = doc.findBlockByNumber(9);
    EXPECT_EQ(first.text(), "1)\tFirst");
    EXPECT_DOUBLE_EQ(first.blockFormat().leftMargin() + first.blockFormat().textIndent(), 0.0);
}

// A bullet list as WordPad and the system's rich-edit control write it: the
// bullet is \'b7 in Symbol, declared \fnil.
const char kWordPadBullets[] =
    R"({\rtf1\ansi\ansicpg1252\deff0\nouicompat{\fonttbl{\f0\fnil\fcharset0 Calibri;}{\f1\fnil\fcharset2 Symbol;}})"
    R"(\viewkind4\uc1\pard{\pntext\f1\'b7\tab}{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'b7}})"
    R"(\fi-360\li720\sa200\sl276\slmult1\f0\fs22 First\par{\pntext\f1\'b7\tab}Second\par})";

TEST(RichTextLoaderFonts, BulletInSymbolDeclaredNilIsDrawn) {
    // A machine whose font configuration stands a symbol-encoded face in for a
    // Symbol it does not have: Qt draws every character that face lacks as
    // its empty-box glyph and merges no other font in. Wine's Wingdings is
    // such a face.
    const QString wingdings = QStringLiteral("/usr/share/wine/fonts/wingding.ttf");
    if (!QFile::exists(wingdings)) GTEST_SKIP() << "no symbol-encoded face to stand in for Symbol";
    const int added = QFontDatabase::addApplicationFont(wingdings);
    ASSERT_GE(added, 0);
    QFont::insertSubstitution(QStringLiteral("Symbol"), QStringLiteral("Wingdings"));

    QTextDocument doc;
    LoadRichText(doc, kWordPadBullets, QFont(QStringLiteral("Liberation Sans"), 10));
    doc.setTextWidth(400);
    QImage page(400, static_cast<int>(doc.size().height()) + 1, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        doc.drawContents(&painter);
    }
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("\u2022\tFirst\n\u2022\tSecond"));
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLine line = block.layout()->lineAt(0);
        const QRect box =
            QRectF(doc.documentLayout()->blockBoundingRect(block).topLeft() + QPointF(line.cursorToX(0), line.y()),
                   QSizeF(line.cursorToX(1) - line.cursorToX(0), line.height()))
                .toRect();
        int inked = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) inked += qGray(page.pixel(x, y)) < 128;
        EXPECT_GT(inked, 0) << "the bullet's box is blank at " << box.x() << "," << box.y();
        // Glyph 0 is the face's empty box: ink, but no bullet.
        for (const QGlyphRun& run : block.layout()->glyphRuns(0, 1))
            for (const quint32 glyph : run.glyphIndexes())
                EXPECT_NE(glyph, 0u) << "the bullet drawn as an empty box in "
                                     << run.rawFont().familyName().toStdString();
    }
    QFont::removeSubstitutions(QStringLiteral("Symbol"));
    QFontDatabase::removeApplicationFont(added);
}

TEST(RichTextLoaderInput, NonRtfIsPlainTextIn1251) {
    QTextDocument doc;
    LoadRichText(doc, "\xcf\xf0\xe8 {\\b x}", QFont("DejaVu Sans", 9));
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("\u041F\u0440\u0438 {\\b x}"));
    EXPECT_DOUBLE_EQ(doc.defaultFont().pointSizeF(), 9.0);
}

TEST(RichTextLoaderInput, LoadReplacesTheWholeContent) {
    QTextDocument doc;
    LoadRichText(doc, " \r\n{\\rtf1 first\\par second}", QFont());
    LoadRichText(doc, "{\\rtf1 only}", QFont());
    EXPECT_EQ(doc.toPlainText(), "only");
    EXPECT_EQ(doc.blockCount(), 1);
}

}  // namespace
}  // namespace platform
