#include "platform/richtext/block_format.h"

#include <QList>
#include <QTextOption>

#include "platform/rtf/units.h"

namespace platform {
namespace {

Qt::Alignment ToQtAlignment(rtf::Alignment alignment) {
  switch (alignment) {
    case rtf::Alignment::Left: return Qt::AlignLeft;
    case rtf::Alignment::Center: return Qt::AlignHCenter;
    case rtf::Alignment::Right: return Qt::AlignRight;
    case rtf::Alignment::Justify: return Qt::AlignJustify;
  }
  return Qt::AlignLeft;
}

QTextOption::TabType ToQtTabType(rtf::TabKind kind) {
  switch (kind) {
    case rtf::TabKind::Left: return QTextOption::LeftTab;
    case rtf::TabKind::Center: return QTextOption::CenterTab;
    case rtf::TabKind::Right: return QTextOption::RightTab;
    case rtf::TabKind::Decimal: return QTextOption::DelimiterTab;
  }
  return QTextOption::LeftTab;
}

}  // namespace

QTextBlockFormat ToBlockFormat(const rtf::ParagraphFormat& format) {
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
  if (format.tabStopCount > 0) {
    QList<QTextOption::Tab> tabs;
    tabs.reserve(format.tabStopCount);
    for (int i = 0; i < format.tabStopCount; ++i) {
      const rtf::TabStop& stop = format.tabStops[i];
      // A decimal stop aligns on the decimal point.
      tabs.append(QTextOption::Tab(TwipsToPixels(stop.positionTwips), ToQtTabType(stop.kind),
                                   stop.kind == rtf::TabKind::Decimal ? QChar('.') : QChar()));
    }
    block.setTabPositions(tabs);
  }
  return block;
}

}  // namespace platform
