#pragma once
// Character and paragraph formatting as RTF states it, in RTF's own units.
#include <array>
#include <cstddef>
#include <cstdint>

namespace platform::rtf {

enum class Alignment : std::uint8_t { Left, Center, Right, Justify };
enum class TabKind : std::uint8_t { Left, Center, Right, Decimal };
enum class VerticalPosition : std::uint8_t { Baseline, Superscript, Subscript };

struct TabStop {
    std::int16_t positionTwips = 0;  // 0..31680 (22 inches); kept small since stops are copied with every group
    TabKind kind = TabKind::Left;
    bool operator==(const TabStop&) const = default;
};

// How \sl and \slmult combine (published RTF specification, "\slN"):
// \sl0 or none = single; \slmult1 = N/240 lines; otherwise N>0 = at least N
// twips and N<0 = exactly -N twips.
enum class LineSpacingRule : std::uint8_t { Single, Proportional, AtLeast, Exact };

// A paragraph's tab stops, in the order given. Stops beyond kMax are
// dropped; the group state is copied on every '{', so the stops live inline
// rather than on the heap. Only add() writes a slot, the one after the
// last: a slot past size() is never written, so equality may compare them all.
class TabStops {
public:
    static constexpr int kMax = 32;

    void add(TabStop stop) {
        if (count_ < kMax) stops_[count_++] = stop;
    }
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const TabStop& operator[](int i) const { return stops_[static_cast<std::size_t>(i)]; }
    const TabStop* begin() const { return stops_.data(); }
    const TabStop* end() const { return stops_.data() + count_; }
    bool operator==(const TabStops&) const = default;

private:
    std::uint8_t count_ = 0;
    std::array<TabStop, kMax> stops_{};
};

struct ParagraphFormat {
    Alignment alignment = Alignment::Left;
    std::int32_t leftIndentTwips = 0;
    std::int32_t rightIndentTwips = 0;
    std::int32_t firstLineIndentTwips = 0;  // negative = hanging indent
    std::int32_t spaceBeforeTwips = 0;
    std::int32_t spaceAfterTwips = 0;
    std::int32_t lineSpacingValue = 0;  // raw \sl: twips, or 240ths of a line with \slmult1
    bool lineSpacingMultiple = false;   // \slmult1
    TabStops tabStops;

    // \sN and \contextualspace: the paragraph's space before and after is
    // left out next to a paragraph of the same style. The reader applies it
    // to the spacing when the paragraphs are in; equality compares what is
    // shown, so this part never takes part in it.
    struct StyleSpacing {
        std::int16_t style = 0;
        bool contextualSpacing = false;
        bool operator==(const StyleSpacing&) const { return true; }
    };
    StyleSpacing styleSpacing;

    LineSpacingRule lineSpacingRule() const {
        if (lineSpacingValue == 0) return LineSpacingRule::Single;
        if (lineSpacingMultiple) return lineSpacingValue > 0 ? LineSpacingRule::Proportional : LineSpacingRule::Single;
        return lineSpacingValue > 0 ? LineSpacingRule::AtLeast : LineSpacingRule::Exact;
    }
    // For Proportional: 100 = single, 120 = 1.2 lines (\sl288\slmult1).
    int lineHeightPercent() const { return lineSpacingValue * 100 / 240; }
    // For AtLeast and Exact.
    int lineHeightTwips() const { return lineSpacingValue < 0 ? -lineSpacingValue : lineSpacingValue; }

    bool operator==(const ParagraphFormat&) const = default;
};

struct CharacterFormat {
    static constexpr std::int32_t kDefaultSizeHalfPoints = 24;  // RTF's default: 12 pt
    static constexpr std::int32_t kMaxSizeHalfPoints = 3276;    // 1638 pt, Word's own limit

    std::int32_t fontNumber = -1;  // RTF font number (\fN); -1 = none given
    std::int32_t sizeHalfPoints = kDefaultSizeHalfPoints;
    std::int32_t colorIndex = 0;                // \cfN into the colour table; 0 = automatic
    std::int32_t letterSpacingTwips = 0;        // \expndtw (\expnd is converted from quarter points)
    std::int32_t horizontalScalePercent = 100;  // \charscalex
    VerticalPosition vertical = VerticalPosition::Baseline;
    // \upN raises the text by N half-points without making it smaller, \dnN lowers it.
    std::int32_t raiseHalfPoints = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool caps = false;
    bool smallCaps = false;
    bool hidden = false;

    bool operator==(const CharacterFormat&) const = default;
};

}  // namespace platform::rtf
