// The catalogue as the program ships it: the outline's captions keep the
// facts the rest of the program relies on, and the committed item block is
// exactly what the outline gives.

#include "tools/catgen/outline.h"
#include "tools/common/file_io.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Node {
    int level;
    std::u32string caption;
    std::string ansi;
};

std::u32string decode(const std::string& utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += c;
            ++i;
        } else if ((c & 0xE0) == 0xC0) {
            out += (c & 0x1F) << 6 | (utf8[i + 1] & 0x3F);
            i += 2;
        } else {
            out += (c & 0x0F) << 12 | (utf8[i + 1] & 0x3F) << 6 | (utf8[i + 2] & 0x3F);
            i += 3;
        }
    }
    return out;
}

std::vector<Node> catalogue() {
    const auto roots = tools::ParseOutline(tools::ReadFile(KORDALEN_CONTENT_DIR "/catalogue.txt"));
    std::vector<Node> nodes;
    for (const auto& root : roots) {
        nodes.push_back({0, decode(platform::AnsiToUtf8(root.text)), root.text});
        for (const auto& doc : root.children) nodes.push_back({1, decode(platform::AnsiToUtf8(doc.text)), doc.text});
    }
    return nodes;
}

std::string utf8(const std::u32string& s) {
    std::string out;
    for (const char32_t c : s) {
        if (c < 0x80)
            out += static_cast<char>(c);
        else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Russian alphabetical order with letter case ignored: the space first,
// then the other signs, the digits, and the letters А to Я.
int rank(char32_t c) {
    if (c >= U'а' && c <= U'я') c -= 0x20;
    if (c >= U'А' && c <= U'Я') return 1000 + static_cast<int>(c - U'А');
    if (c == U' ') return 0;
    return static_cast<int>(c);
}

// Where one caption begins with the whole of another, the longer comes first.
bool storedBefore(const std::u32string& a, const std::u32string& b) {
    if (a.size() > b.size() && a.compare(0, b.size(), b) == 0) return true;
    if (b.size() > a.size() && b.compare(0, a.size(), a) == 0) return false;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (rank(a[i]) != rank(b[i])) return rank(a[i]) < rank(b[i]);
    return false;
}

// The categories stand as in a dictionary: a caption that is the start of
// another comes before it («Уголовное судопроизводство», then the one with
// jurors), unlike the documents within a category.
bool alphabeticallyBefore(const std::u32string& a, const std::u32string& b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (rank(a[i]) != rank(b[i])) return rank(a[i]) < rank(b[i]);
    return a.size() < b.size();
}

bool isPrefixPair(const std::u32string& a, const std::u32string& b) {
    return a != b && (a.starts_with(b) || b.starts_with(a));
}

TEST(Catalogue, ShapeAndIndicesOfTheCategories) {
    const auto nodes = catalogue();
    ASSERT_EQ(nodes.size(), 162u);
    std::vector<int> categories;
    for (int i = 0; i < 162; ++i)
        if (nodes[i].level == 0) categories.push_back(i);
    EXPECT_EQ(categories, (std::vector<int>{0,  5,  18, 21,  28,  32,  37,  41,  62,  69,  74,
                                            77, 83, 96, 100, 109, 118, 121, 127, 131, 140, 155}));
}

TEST(Catalogue, KnownCaptionsStandAtTheirPlaces) {
    const auto nodes = catalogue();
    const std::pair<int, const char*> known[] = {
        {0, "Арбитраж"},
        {18, "Восстановление прав по утраченным ценным бумагам"},
        {20, "Заявление"},
        {73, "Заявление об установлении факта принятия наследства"},
        {92, "Заявление об установлении факта принятия наследства"},
        {107, "Претензия"},
        {108, "Претензия"},
        {128, "Возражение на судебный приказ и о его отмене"},
        {140, "Уголовное судопроизводство"},
        {151, "Расписка"},
        {155, "Уголовное судопроизводство с участием присяжных заседателей"},
    };
    for (const auto& [index, caption] : known) EXPECT_EQ(utf8(nodes[index].caption), caption) << "at " << index;

    int longer = -1, shorter = -1;
    for (int i = 0; i < 162; ++i) {
        if (utf8(nodes[i].caption) == "Исковое заявление о расторжении брака и разделе имущества") longer = i;
        if (utf8(nodes[i].caption) == "Исковое заявление о расторжении брака") shorter = i;
    }
    EXPECT_EQ(shorter, longer + 1);
}

TEST(Catalogue, CaptionLengthsAndBytes) {
    const auto nodes = catalogue();
    std::size_t bytes = 0, longestDocument = 0, longestCategory = 0, shortest = 1000;
    int longestAt = -1;
    for (int i = 0; i < 162; ++i) {
        const auto& n = nodes[i];
        EXPECT_EQ(n.ansi.size(), n.caption.size()) << "one byte per character at " << i;
        bytes += n.ansi.size();
        shortest = std::min(shortest, n.caption.size());
        if (n.level == 1 && n.caption.size() > longestDocument) {
            longestDocument = n.caption.size();
            longestAt = i;
        }
        if (n.level == 0) longestCategory = std::max(longestCategory, n.caption.size());
    }
    EXPECT_EQ(bytes, 8770u);
    EXPECT_EQ(shortest, 8u);
    EXPECT_EQ(longestDocument, 123u);
    EXPECT_EQ(longestAt, 39);
    EXPECT_EQ(longestCategory, 59u);
    EXPECT_EQ(nodes[155].caption.size(), 59u);
}

TEST(Catalogue, CaptionCharacters) {
    const std::u32string others = U" -,()12";
    for (const auto& n : catalogue()) {
        const auto text = utf8(n.caption);
        for (const char32_t c : n.caption) {
            const bool letter = c >= U'А' && c <= U'я';
            EXPECT_TRUE(letter || others.find(c) != std::u32string::npos) << text;
        }
        EXPECT_NE(n.caption.front(), U' ') << text;
        EXPECT_NE(n.caption.back(), U' ') << text;
        EXPECT_NE(n.caption.back(), U'.') << text;
        EXPECT_EQ(n.caption.find(U"  "), std::u32string::npos) << text;
    }
}

TEST(Catalogue, StoredOrderAndTheSixPrefixPairs) {
    const auto nodes = catalogue();
    std::vector<std::u32string> categories;
    std::vector<std::vector<std::u32string>> documents;
    for (const auto& n : nodes) {
        if (n.level == 0) {
            categories.push_back(n.caption);
            documents.emplace_back();
        } else
            documents.back().push_back(n.caption);
    }
    for (std::size_t i = 1; i < categories.size(); ++i)
        EXPECT_TRUE(alphabeticallyBefore(categories[i - 1], categories[i])) << utf8(categories[i]);

    int pairs = 0;
    for (const auto& docs : documents) {
        for (std::size_t i = 0; i < docs.size(); ++i)
            for (std::size_t j = i + 1; j < docs.size(); ++j) {
                EXPECT_FALSE(storedBefore(docs[j], docs[i])) << utf8(docs[j]) << " before " << utf8(docs[i]);
                if (isPrefixPair(docs[i], docs[j])) ++pairs;
            }
    }
    EXPECT_EQ(pairs, 6);
}

TEST(Catalogue, OnlyTheTwoKnownPairsShareACaption) {
    const auto nodes = catalogue();
    std::vector<std::pair<int, int>> shared;
    for (int i = 0; i < 162; ++i)
        for (int j = i + 1; j < 162; ++j) {
            if (nodes[i].caption == nodes[j].caption) shared.emplace_back(i, j);
            std::u32string a = nodes[i].caption, b = nodes[j].caption;
            for (auto& c : a) c = rank(c);
            for (auto& c : b) c = rank(c);
            if (a == b) {
                EXPECT_EQ(nodes[i].caption, nodes[j].caption) << "differ only in case";
            }
        }
    EXPECT_EQ(shared, (std::vector<std::pair<int, int>>{{73, 92}, {107, 108}}));
}

TEST(Catalogue, CommittedBlockIsWhatTheOutlineGives) {
    const auto stream =
        platform::WriteItemStream(tools::ParseOutline(tools::ReadFile(KORDALEN_CONTENT_DIR "/catalogue.txt")));
    EXPECT_EQ(stream.size(), 13472u);
    const auto block = tools::ReadFile(KORDALEN_CONTENT_DIR "/TreeView1.Items.Data");
    ASSERT_EQ(block.size(), 4 + stream.size());
    EXPECT_EQ(block.substr(0, 4), std::string("\xA0\x34\x00\x00", 4));
    EXPECT_TRUE(block.substr(4) == stream) << "run the regenerate-content target";
}

}  // namespace
