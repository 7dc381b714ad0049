// The store as committed: every document is what its source gives, and
// keeps the byte form that both the viewer and a word processor rely on.

#include "tools/common/file_io.h"
#include "tools/docgen/rtf_writer.h"
#include "tools/docgen/template_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

const std::string kContent = KORDALEN_CONTENT_DIR;

std::string templatePath(int k) { return tools::TemplateFileOf(kContent, k); }

std::string storedPath(int k) { return kContent + "/store/DOC_" + std::to_string(k) + ".rtf"; }

bool wordDialect(int k) { return k == 45 || k == 50; }

// Occurrences of a control word, not of a longer word that begins with it.
int countWord(const std::string& rtf, const std::string& word) {
    int n = 0;
    for (auto pos = rtf.find(word); pos != std::string::npos; pos = rtf.find(word, pos + 1)) {
        const auto after = pos + word.size();
        if (after >= rtf.size() || !std::isalpha(static_cast<unsigned char>(rtf[after]))) ++n;
    }
    return n;
}

std::string bodyOf(const std::string& rtf) { return rtf.substr(rtf.find("\\pard")); }

TEST(Store, HoldsExactlyTheHundredFortyDocuments) {
    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kContent + "/store")) {
        const auto name = entry.path().filename().string();
        std::smatch m;
        ASSERT_TRUE(std::regex_match(name, m, std::regex(R"(DOC_([1-9][0-9]*)\.rtf)"))) << name;
        const int k = std::stoi(m[1]);
        EXPECT_TRUE(k >= 1 && k <= 140) << name;
        ++found;
    }
    EXPECT_EQ(found, 140);
}

TEST(Store, EveryDocumentIsWhatItsSourceGives) {
    for (int k = 1; k <= 140; ++k) {
        SCOPED_TRACE("DOC_" + std::to_string(k));
        if (!std::filesystem::exists(templatePath(k))) {
            ADD_FAILURE() << "no source";
            continue;
        }
        const auto source = tools::ParseTemplate(tools::ReadFile(templatePath(k)));
        EXPECT_EQ(source.dialect == tools::Dialect::Word, wordDialect(k));
        EXPECT_TRUE(tools::WriteRtf(source) == tools::ReadFile(storedPath(k))) << "run the regenerate-content target";
    }
}

TEST(Store, OnlyDocumentsBuiltFromOneSourceAreEqual) {
    const auto shared = tools::SharedSources(kContent);
    ASSERT_FALSE(shared.empty());
    std::map<std::string, int> seen;
    for (int k = 1; k <= 140; ++k) {
        const auto bytes = tools::ReadFile(storedPath(k));
        const auto [it, added] = seen.emplace(bytes, k);
        if (!added) {
            EXPECT_TRUE(shared.contains(k) && shared.at(k) == it->second)
                << "DOC_" << it->second << " equals DOC_" << k;
        }
    }
    EXPECT_EQ(seen.size(), 140u - shared.size());
}

TEST(Store, ByteFormOfEveryDocument) {
    for (int k = 1; k <= 140; ++k) {
        SCOPED_TRACE("DOC_" + std::to_string(k));
        const auto rtf = tools::ReadFile(storedPath(k));
        EXPECT_TRUE(rtf.starts_with("{\\rtf1"));
        EXPECT_EQ(rtf.back(), '}');
        int depth = 0, closedAt = -1;
        for (std::size_t i = 0; i < rtf.size(); ++i) {
            const auto c = static_cast<unsigned char>(rtf[i]);
            ASSERT_TRUE(c > 0 && c < 0x80) << "byte " << int(c) << " at " << i;
            if (c == '\n') {
                ASSERT_TRUE(i > 0 && rtf[i - 1] == '\r') << "bare LF at " << i;
            }
            if (c == '\r') {
                ASSERT_TRUE(i + 1 < rtf.size() && rtf[i + 1] == '\n') << "bare CR at " << i;
            }
            if (c == '\\') {
                ++i;
                continue;
            }
            if (c == '{') ++depth;
            if (c == '}' && --depth == 0 && closedAt < 0) closedAt = static_cast<int>(i);
        }
        EXPECT_EQ(closedAt, static_cast<int>(rtf.size()) - 1) << "the outer group closes at the last byte";
        EXPECT_EQ(countWord(rtf, "\\sectd"), 1);
        EXPECT_EQ(countWord(rtf, "\\sect"), 0);
        EXPECT_EQ(countWord(rtf, "\\sbknone"), 1);
        EXPECT_NE(rtf.find("\\paperw11906\\paperh16838"), std::string::npos);
        EXPECT_NE(rtf.find(tools::rtf::ColourTable()), std::string::npos);
        EXPECT_TRUE(std::regex_search(rtf, std::regex(R"(\\fcharset204[^;{}]*(\{\\\*\\panose [0-9a-f]+\})?Arial;)")))
            << "Arial, Cyrillic, in the font table";
        EXPECT_EQ(rtf.find("\\uc0"), std::string::npos);

        const auto styles = rtf.substr(rtf.find("{\\stylesheet"),
                                       rtf.find("}}", rtf.find("{\\stylesheet")) - rtf.find("{\\stylesheet"));
        const std::regex styleStart(R"(\{(\\\*)?\\(s|cs|ts)[0-9]+|\{\\ql)");
        const auto styleCount =
            std::distance(std::sregex_iterator(styles.begin(), styles.end(), styleStart), std::sregex_iterator());
        EXPECT_GE(styleCount, 10);
        EXPECT_LE(styleCount, 19);

        // Paragraph text: every paragraph restates its formatting, every run
        // its face and size; none of the features the store does without.
        const auto body = bodyOf(rtf);
        EXPECT_EQ(countWord(body, "\\pard"), countWord(body, "\\pard\\plain"));
        for (const char* absent :
             {"\\trowd",     "\\cell",   "\\row",       "\\pict",      "\\object", "\\shp",    "\\field",
              "\\header",    "\\footer", "\\footnote",  "\\ls",        "\\pntext", "\\page",   "\\column",
              "\\brdrs",     "\\ul",     "\\strike",    "\\scaps",     "\\super",  "\\sub",    "\\v",
              "\\highlight", "\\cb",     "\\ldblquote", "\\rdblquote", "\\endash", "\\emdash", "\\bullet"})
            EXPECT_EQ(countWord(body, absent), 0) << absent;
        EXPECT_NE(std::regex_search(rtf, std::regex("_{5,}")), false) << "a blank to fill";

        const int paragraphs = countWord(body, "\\par");
        EXPECT_GE(paragraphs, 15);
        EXPECT_LE(paragraphs, 72);
    }
}

// The paragraph and character features the viewer must render all occur in
// the store, so the viewer's tests over the store exercise each of them.
TEST(Store, UsesEachFormattingFeature) {
    // Words, and words with the parameters the layout relies on.
    const std::vector<std::string> words = {"\\qj",  "\\qc", "\\ql", "\\qr",   "\\tx",      "\\tqr",        "\\line",
                                            "\\tab", "\\b",  "\\i",  "\\caps", "\\expndtw", "\\charscalex", "\\cf1"};
    const std::vector<std::string> settings = {"\\li3685", "\\fi283", "\\fi-360", "\\sl288\\slmult1"};
    std::map<std::string, int> documents;
    for (int k = 1; k <= 140; ++k) {
        const auto body = bodyOf(tools::ReadFile(storedPath(k)));
        for (const auto& w : words) documents[w] += countWord(body, w) > 0;
        for (const auto& s : settings) documents[s] += body.find(s) != std::string::npos;
    }
    for (const auto& [feature, count] : documents) EXPECT_GT(count, 0) << feature << " in no document";
    EXPECT_EQ(documents["\\caps"], 140) << "every title is in capitals";
}

TEST(Store, TheTwoDialects) {
    for (int k = 1; k <= 140; ++k) {
        SCOPED_TRACE("DOC_" + std::to_string(k));
        const auto rtf = tools::ReadFile(storedPath(k));
        const bool hasUnicode = std::regex_search(rtf, std::regex(R"(\\u[0-9])"));
        if (wordDialect(k)) {
            EXPECT_TRUE(rtf.starts_with("{\\rtf1\\adeflang1025\\ansi\\ansicpg1251\\uc1\\adeff31507\\deff0"));
            EXPECT_FALSE(hasUnicode);
            EXPECT_EQ(rtf.find("\\*\\generator"), std::string::npos);
            EXPECT_NE(rtf.find("\\margl720\\margr720\\margt720\\margb720\\gutter0"), std::string::npos);
            EXPECT_NE(rtf.find("\\deftab708"), std::string::npos);
            for (const char* group : {"{\\*\\themedata", "{\\*\\colorschememapping", "{\\*\\latentstyles",
                                      "{\\*\\datastore", "\\flomajor", "{\\*\\panose", "{\\*\\defchp", "{\\*\\defpap",
                                      "{\\*\\rsidtbl", "{\\mmathPr", "{\\*\\xmlnstbl", "\\viewkind1", "\\viewscale71"})
                EXPECT_NE(rtf.find(group), std::string::npos) << group;
            EXPECT_EQ(countWord(rtf, "\\pnseclvl"), 9);
            EXPECT_GE(countWord(rtf, "\\fcharset"), 100);
        } else {
            EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\deff3\\adeflang1025\r\n"));
            EXPECT_EQ(rtf.find("\\ansicpg"), std::string::npos);
            EXPECT_EQ(rtf.find("\\uc"), std::string::npos);
            EXPECT_TRUE(hasUnicode);
            EXPECT_NE(rtf.find("{\\*\\generator "), std::string::npos);
            EXPECT_NE(rtf.find("\\margl1134\\margr1134\\margt1134\\margb1134"), std::string::npos);
            EXPECT_NE(rtf.find("\\deftab720"), std::string::npos);
            EXPECT_NE(rtf.find("{\\*\\pgdsctbl"), std::string::npos);
            const auto entries = countWord(rtf.substr(0, rtf.find("{\\colortbl")), "\\fcharset");
            EXPECT_TRUE(entries == 12 || entries == 14) << entries;
            // Outside the page-style table, each \u is followed by its one
            // code-page fallback.
            const auto body = bodyOf(rtf);
            const std::regex escape(R"(\\u[0-9]+)"), pairedEscape(R"(\\u[0-9]+\\'[0-9a-f]{2})");
            const auto escapes =
                std::distance(std::sregex_iterator(body.begin(), body.end(), escape), std::sregex_iterator());
            const auto paired =
                std::distance(std::sregex_iterator(body.begin(), body.end(), pairedEscape), std::sregex_iterator());
            EXPECT_EQ(escapes, paired);
        }
    }
}

}  // namespace
