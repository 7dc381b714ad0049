// The signature blocks of the store as the viewer lays them out on the
// page's text width: each hint on the line below a signature line starts
// where its blank starts, and no part of either line runs into the next.

#include "platform/richtext/rich_text_loader.h"
#include "tools/common/file_io.h"

#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::string kContent = KORDALEN_CONTENT_DIR;

// The text width of the page (A4 less 2 cm margins) in pixels at 96 dpi.
constexpr double kTextWidthPx = 9638 / 15.0;
// Room that must stay between two parts of a line: about 2 mm.
constexpr double kGapPx = 8.0;

struct Part {
    int column;  // how many tabs precede it
    double left;
    double right;
    QString text;
};

// The parts of a one-line block between its tabs, with their extent.
std::vector<Part> PartsOf(const QTextBlock& block) {
    std::vector<Part> parts;
    const QTextLine line = block.layout()->lineAt(0);
    const QString text = block.text();
    int start = 0, column = 0;
    for (int i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\t') continue;
        const QString piece = text.mid(start, i - start).trimmed();
        if (!piece.isEmpty()) {
            int first = start, last = i;
            while (text[first] == ' ') ++first;
            while (text[last - 1] == ' ') --last;
            parts.push_back({column, line.cursorToX(first), line.cursorToX(last), piece});
        }
        start = i + 1;
        ++column;
    }
    return parts;
}

// Signature paragraphs are the ones with a right-aligned tab stop, at the
// text's right edge.
bool OnSignatureStops(const QTextBlock& b) {
    const QList<QTextOption::Tab> tabs = b.blockFormat().tabPositions();
    return std::any_of(tabs.begin(), tabs.end(),
                       [](const QTextOption::Tab& t) { return t.type == QTextOption::RightTab; });
}
bool IsSignatureLine(const QTextBlock& b) { return OnSignatureStops(b) && b.text().contains("_____"); }
bool IsHintLine(const QTextBlock& b) {
    return OnSignatureStops(b) && b.text().startsWith('\t') && !b.text().contains('_');
}

void ExpectApart(const std::vector<Part>& parts, const std::string& where) {
    for (std::size_t i = 1; i < parts.size(); ++i)
        EXPECT_GE(parts[i].left - parts[i - 1].right, kGapPx) << where << ": «" << parts[i - 1].text.toStdString()
                                                              << "» runs into «" << parts[i].text.toStdString() << "»";
}

TEST(SignatureBlocks, HintsStandUnderTheirBlanksWithRoomBetween) {
    int blocks = 0;
    for (int k = 1; k <= 140; ++k) {
        QTextDocument doc;
        doc.setDocumentMargin(0);
        platform::LoadRichText(doc, tools::ReadFile(kContent + "/store/DOC_" + std::to_string(k) + ".rtf"),
                               QFont("Arial", 10));
        doc.setTextWidth(kTextWidthPx);
        doc.size();  // lays the whole document out
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            if (!IsSignatureLine(b)) continue;
            const std::string where = "DOC_" + std::to_string(k) + " «" + b.text().toStdString() + "»";
            ASSERT_EQ(b.layout()->lineCount(), 1) << where << " wraps";
            const auto blanks = PartsOf(b);
            ExpectApart(blanks, where);
            const QTextBlock next = b.next();
            if (!next.isValid() || !IsHintLine(next)) continue;
            ++blocks;
            ASSERT_EQ(next.layout()->lineCount(), 1) << where << ": the hint line wraps";
            const auto hints = PartsOf(next);
            ExpectApart(hints, where + " (hints)");
            for (const Part& hint : hints) {
                const Part* blank = nullptr;
                for (const Part& p : blanks)
                    if (p.column == hint.column) blank = &p;
                ASSERT_NE(blank, nullptr) << where << ": no blank above «" << hint.text.toStdString() << "»";
                EXPECT_NEAR(hint.left, blank->left, 1.0)
                    << where << ": «" << hint.text.toStdString() << "» is not under its blank";
            }
        }
    }
    EXPECT_GE(blocks, 140) << "every document signs";
}

}  // namespace
