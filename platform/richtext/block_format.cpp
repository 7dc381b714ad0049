#include "platform/richtext/block_format.h"

#include <QList>
#include <QTextOption>
#include <algorithm>
#include <string_view>

#include "platform/rtf/units.h"

namespace platform {
namespace {

Qt::Alignment ToQtAlignment(rtf::Alignment alignment) {
    switch (alignment) {
        case rtf::Alignment::Left:
            return Qt::AlignLeft;
        case rtf::Alignment::Center:
            return Qt::AlignHCenter;
        case rtf::Alignment::Right:
            return Qt::AlignRight;
        case rtf::Alignment::Justify:
            return Qt::AlignJustify;
    }
    return Qt::AlignLeft;
}

QTextOption::TabType ToQtTabType(rtf::TabKind kind) {
    switch (kind) {
        case rtf::TabKind::Left:
            return QTextOption::LeftTab;
        case rtf::TabKind::Center:
            return QTextOption::CenterTab;
        case rtf::TabKind::Right:
            return QTextOption::RightTab;
        case rtf::TabKind::Decimal:
            return QTextOption::DelimiterTab;
    }
    return QTextOption::LeftTab;
}

// The default tab stops: every \deftab (half an inch unless the document
// says otherwise) from the margin, after the last stop the paragraph sets.
// Past the last one given here, fifteen inches on, Qt's own (every 80 px
// from the line's start) take over.
constexpr int kDefaultTabsEndTwips = 15 * 1440;

// The stops of one line, as Qt takes them. A word processor measures tab
// stops from the margin; Qt measures them from where the line starts, so
// each is given less that start. They are the paragraph's own, the hanging
// indent on the first line (a stop of its own, as word processors make it)
// and the default stops. Those at or before `passedTwips` are left out: a
// tab there is never reached.
QList<QTextOption::Tab> LineTabs(const rtf::ParagraphFormat& format, int defaultTabTwips, int lineStartTwips,
                                 int passedTwips, bool firstLine) {
    using rtf::TwipsToPixels;
    QList<QTextOption::Tab> tabs;
    const auto add = [&](int positionTwips, QTextOption::TabType type, QChar delimiter) {
        if (positionTwips > passedTwips)
            tabs.append(QTextOption::Tab(TwipsToPixels(positionTwips - lineStartTwips), type, delimiter));
    };
    int lastSet = 0;
    for (int i = 0; i < format.tabStops.size(); ++i) {
        const rtf::TabStop& stop = format.tabStops[i];
        // A decimal stop aligns on the decimal point.
        add(stop.positionTwips, ToQtTabType(stop.kind), stop.kind == rtf::TabKind::Decimal ? QChar('.') : QChar());
        lastSet = std::max(lastSet, static_cast<int>(stop.positionTwips));
    }
    if (firstLine && format.firstLineIndentTwips < 0) add(format.leftIndentTwips, QTextOption::LeftTab, QChar());
    const int firstDefault = (std::max(lastSet, passedTwips) / defaultTabTwips + 1) * defaultTabTwips;
    for (int at = firstDefault; at <= kDefaultTabsEndTwips; at += defaultTabTwips)
        add(at, QTextOption::LeftTab, QChar());
    // Stable: a stop the paragraph sets wins over the hanging indent's at the same place.
    std::stable_sort(tabs.begin(), tabs.end(), [](const auto& a, const auto& b) { return a.position < b.position; });
    return tabs;
}

// The tabs of a list paragraph's first line, where its label is: the line
// starts at the label, or for a centred or right-aligned label at the left
// edge, with a stop of its kind where the label stands.
QList<QTextOption::Tab> LabelLineTabs(const rtf::ParagraphFormat& format, int defaultTabTwips,
                                      rtf::Alignment labelAlignment) {
    const int labelAt = format.leftIndentTwips + format.firstLineIndentTwips;
    const bool aligned = LabelStandsOnATab(format, labelAlignment);
    QList<QTextOption::Tab> tabs = LineTabs(format, defaultTabTwips, aligned ? 0 : labelAt, labelAt, true);
    if (aligned)
        tabs.prepend(QTextOption::Tab(rtf::TwipsToPixels(labelAt), labelAlignment == rtf::Alignment::Right
                                                                       ? QTextOption::RightTab
                                                                       : QTextOption::CenterTab));
    return tabs;
}

// The viewer has no page margin for a line to stand in, as a word
// processor's page has: a paragraph or first line that would start left of
// the text area (\li0\fi-360) starts at its edge, and its label is seen.
bool StartsLeftOfTheTextArea(const rtf::ParagraphFormat& format) {
    return format.leftIndentTwips < 0 || format.leftIndentTwips + format.firstLineIndentTwips < 0;
}

rtf::ParagraphFormat WithinTheTextArea(rtf::ParagraphFormat format) {
    format.leftIndentTwips = std::max(format.leftIndentTwips, 0);
    format.firstLineIndentTwips = std::max(format.firstLineIndentTwips, -format.leftIndentTwips);
    return format;
}

}  // namespace

bool LabelStandsOnATab(const rtf::ParagraphFormat& format, rtf::Alignment labelAlignment) {
    if (labelAlignment == rtf::Alignment::Left) return false;
    const rtf::ParagraphFormat shown = WithinTheTextArea(format);
    return shown.leftIndentTwips + shown.firstLineIndentTwips > 0;
}

FirstTab FirstTabOf(const rtf::Paragraph& paragraph) {
    bool afterABreak = false;
    for (const rtf::Run& run : paragraph.runs) {
        if (run.format.hidden) continue;
        const std::string_view text = run.text;
        const std::size_t tab = text.find('\t');
        if (text.substr(0, tab).find(rtf::kLineBreakUtf8) != std::string_view::npos) afterABreak = true;
        if (tab != std::string_view::npos) return afterABreak ? FirstTab::AfterALineBreak : FirstTab::OnTheFirstLine;
    }
    return FirstTab::None;
}

QTextBlockFormat ToBlockFormat(const rtf::ParagraphFormat& format, FirstTab firstTab, int defaultTabTwips,
                               bool startsWithLabel, rtf::Alignment labelAlignment) {
    if (StartsLeftOfTheTextArea(format))
        return ToBlockFormat(WithinTheTextArea(format), firstTab, defaultTabTwips, startsWithLabel, labelAlignment);
    using rtf::TwipsToPixels;
    QTextBlockFormat block;
    block.setAlignment(ToQtAlignment(format.alignment));
    block.setLeftMargin(TwipsToPixels(format.leftIndentTwips));
    block.setRightMargin(TwipsToPixels(format.rightIndentTwips));
    block.setTextIndent(TwipsToPixels(format.firstLineIndentTwips));
    block.setTopMargin(TwipsToPixels(format.spaceBeforeTwips));
    block.setBottomMargin(TwipsToPixels(format.spaceAfterTwips));
    switch (format.lineSpacingRule()) {
        case rtf::LineSpacingRule::Single:
            break;
        case rtf::LineSpacingRule::Proportional:
            block.setLineHeight(format.lineHeightPercent(), QTextBlockFormat::ProportionalHeight);
            break;
        case rtf::LineSpacingRule::AtLeast:
            block.setLineHeight(TwipsToPixels(format.lineHeightTwips()), QTextBlockFormat::MinimumHeight);
            break;
        case rtf::LineSpacingRule::Exact:
            block.setLineHeight(TwipsToPixels(format.lineHeightTwips()), QTextBlockFormat::FixedHeight);
            break;
    }
    if (startsWithLabel) {
        if (LabelStandsOnATab(format, labelAlignment)) block.setTextIndent(-TwipsToPixels(format.leftIndentTwips));
        block.setTabPositions(LabelLineTabs(format, defaultTabTwips, labelAlignment));
    } else if (firstTab != FirstTab::None) {
        const int lineStart =
            format.leftIndentTwips + (firstTab == FirstTab::OnTheFirstLine ? format.firstLineIndentTwips : 0);
        block.setTabPositions(
            LineTabs(format, defaultTabTwips, lineStart, lineStart, firstTab == FirstTab::OnTheFirstLine));
    }
    return block;
}

}  // namespace platform
