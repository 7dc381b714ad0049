#include "rtf_test_util.h"

#include "platform/rtf/plain_text.h"
#include "platform/rtf/reader.h"

namespace platform::rtf::test {

std::string TextOf(std::string_view rtf) { return PlainText(ReadRtf(rtf)); }

testing::AssertionResult BothUnicodePathsAgree(std::string_view rtf) {
    const Document shortcut = ReadRtf(rtf, UnicodeTextPath::Shortcut);
    const Document tokens = ReadRtf(rtf, UnicodeTextPath::Tokens);
    if (shortcut == tokens) return testing::AssertionSuccess();
    const auto& a = shortcut.paragraphs;
    const auto& b = tokens.paragraphs;
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    auto failure = testing::AssertionFailure();
    if (i == a.size() && i == b.size()) return failure << "the paragraphs agree, the tables do not";
    failure << "paragraph " << i << " of " << a.size() << " (shortcut) / " << b.size() << " (tokens) differs";
    const auto text = [](const std::vector<Paragraph>& ps, std::size_t k) {
        std::string out;
        if (k < ps.size())
            for (const Run& run : ps[k].runs) out += "[" + run.text + "]";
        return out;
    };
    return failure << ": " << text(a, i) << " against " << text(b, i);
}

}  // namespace platform::rtf::test
