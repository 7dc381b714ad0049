#include "platform/richtext/char_format_cache.h"

#include <QColor>
#include <QFont>

#include "platform/richtext/font_families.h"
#include "platform/rtf/units.h"

namespace platform {

std::size_t CharFormatCache::Hash::operator()(const rtf::CharacterFormat& f) const {
    std::size_t h = static_cast<std::size_t>(f.fontNumber) * 1000003u;
    h = (h ^ static_cast<std::size_t>(f.sizeHalfPoints)) * 1000003u;
    h = (h ^ static_cast<std::size_t>(f.colorIndex)) * 1000003u;
    h = (h ^ static_cast<std::size_t>(f.letterSpacingTwips)) * 1000003u;
    h = (h ^ static_cast<std::size_t>(f.horizontalScalePercent)) * 1000003u;
    h = (h ^ static_cast<std::size_t>(f.raiseHalfPoints)) * 1000003u;
    const unsigned flags = f.bold | f.italic << 1 | f.underline << 2 | f.strike << 3 | f.caps << 4 | f.smallCaps << 5 |
                           f.hidden << 6 | static_cast<unsigned>(f.vertical) << 7;
    return h ^ flags;
}

const QTextCharFormat& CharFormatCache::formatFor(const rtf::CharacterFormat& format) {
    auto it = formats_.find(format);
    if (it == formats_.end()) it = formats_.emplace(format, build(format)).first;
    return it->second;
}

QTextCharFormat CharFormatCache::build(const rtf::CharacterFormat& f) const {
    QTextCharFormat out;
    if (const rtf::FontEntry* font = model_.fontOf(f)) {
        const QStringList families = FontFamiliesFor(*font);
        if (!families.isEmpty()) out.setFontFamilies(families);
        out.setFontStyleHint(StyleHintFor(*font));
    }
    out.setFontPointSize(rtf::HalfPointsToPoints(f.sizeHalfPoints));
    if (f.bold) out.setFontWeight(QFont::Bold);
    if (f.italic) out.setFontItalic(true);
    if (f.underline) out.setFontUnderline(true);
    if (f.strike) out.setFontStrikeOut(true);
    if (f.caps)
        out.setFontCapitalization(QFont::AllUppercase);
    else if (f.smallCaps)
        out.setFontCapitalization(QFont::SmallCaps);
    if (f.vertical == rtf::VerticalPosition::Superscript) out.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (f.vertical == rtf::VerticalPosition::Subscript) out.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    // Qt takes the offset as a share of the font's height, near enough its size.
    if (f.raiseHalfPoints != 0) out.setBaselineOffset(100.0 * f.raiseHalfPoints / f.sizeHalfPoints);
    if (f.letterSpacingTwips != 0) {
        // QFont's absolute spacing is in pixels, added to every character.
        out.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        out.setFontLetterSpacing(rtf::TwipsToPixels(f.letterSpacingTwips));
    }
    if (f.horizontalScalePercent != 100) out.setFontStretch(f.horizontalScalePercent);
    // No colour set means the viewer's own text colour: that is \cf0, "automatic".
    if (const rtf::Color* c = model_.colorOf(f)) out.setForeground(QColor(c->red, c->green, c->blue));
    return out;
}

}  // namespace platform
