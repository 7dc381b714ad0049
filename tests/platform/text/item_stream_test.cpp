// Reading the tree's item stream: the shipped catalogue reads back whole,
// and a damaged stream gives a clear error instead of a partial tree.

#include "platform/core/exception.h"
#include "platform/text/item_stream.h"
#include "tools/common/file_io.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using platform::ItemRecord;

TEST(ItemStream, ShippedCatalogueReadsBackWhole) {
    const auto roots = platform::ReadItemBlock(tools::ReadFile(KORDALEN_CONTENT_DIR "/TreeView1.Items.Data"));
    ASSERT_EQ(roots.size(), 22u);
    int nodes = 0;
    bool longestWhole = false;
    for (const auto& root : roots) {
        ++nodes;
        EXPECT_GE(root.children.size(), 2u);
        for (const auto& doc : root.children) {
            ++nodes;
            EXPECT_TRUE(doc.children.empty());
            EXPECT_EQ(doc.imageIndex, 0);
            EXPECT_EQ(doc.selectedIndex, 0);
            EXPECT_EQ(doc.stateIndex, -1);
            EXPECT_EQ(doc.overlayIndex, -1);
            EXPECT_EQ(doc.data, 0u);
            if (doc.text.size() == 123) longestWhole = true;
        }
    }
    EXPECT_EQ(nodes, 162);
    EXPECT_TRUE(longestWhole);
    EXPECT_EQ(platform::AnsiToUtf8(roots[0].text), "Арбитраж");
    EXPECT_EQ(roots[0].children.size(), 4u);
}

TEST(ItemStream, WriterAndReaderAgreeOnTheFirstRecord) {
    ItemRecord root;
    root.text = platform::Utf8ToAnsi("Арбитраж");
    root.children.resize(4);
    const auto stream = platform::WriteItemStream({root});
    const std::string expected(
        "\x01\x00\x00\x00"
        "\x21\x00\x00\x00"
        "\x00\x00\x00\x00"
        "\x00\x00\x00\x00"
        "\xff\xff\xff\xff"
        "\xff\xff\xff\xff"
        "\x00\x00\x00\x00"
        "\x04\x00\x00\x00"
        "\x08",
        33);
    EXPECT_EQ(stream.substr(0, 33), expected);
}

std::string le32(std::int32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    return s;
}

std::string record(std::int32_t size, std::int32_t count, const std::string& caption) {
    return le32(size) + le32(0) + le32(0) + le32(-1) + le32(-1) + le32(0) + le32(count) +
           static_cast<char>(caption.size()) + caption;
}

struct BadStream {
    const char* name;
    std::string bytes;
    const char* message;  // part of the error that says what and where
};

TEST(ItemStream, DamagedStreamsAreRefusedWithWhatAndWhere) {
    const std::string good = le32(1) + record(27, 0, "ab");
    const BadStream cases[] = {
        {"empty", "", "stream ends inside root count at byte 0"},
        {"size differs from 25 + L", le32(1) + record(30, 0, "ab"),
         "record size 30 differs from 25 + caption length 2 at byte 4"},
        {"ends inside a record", (le32(1) + record(55, 0, std::string(30, 'x'))).substr(0, 40),
         "stream ends inside the caption at byte 33"},
        {"ends inside a sibling", le32(2) + record(27, 0, "ab") + record(27, 0, "ab").substr(0, 29),
         "stream ends inside the caption at byte 64"},
        {"ends inside the caption", good.substr(0, good.size() - 1), "stream ends inside the caption at byte 33"},
        {"bytes after the last record", good + "x", "1 bytes after the last record at byte 35"},
        {"negative root count", le32(-1), "negative root count -1 at byte 0"},
        {"absurd root count", le32(0x7fffffff) + record(27, 0, "ab"),
         "root count 2147483647 exceeds what the stream holds at byte 0"},
        {"negative child count", le32(1) + record(27, -5, "ab"), "negative child count -5 at byte 28"},
        {"absurd child count", le32(1) + record(27, 1000000, "ab"),
         "child count 1000000 exceeds what the stream holds at byte 28"},
        // Each count alone fits the rest; the children and the sibling
        // announced before them do not. Checked alone, every level of a
        // deep chain could reserve room for the whole remainder again.
        {"children and pending siblings exceed the stream", le32(2) + record(25, 1, "") + record(25, 0, ""),
         "child count 1, with 1 record announced before it, exceeds what the stream holds at byte 28"},
    };
    for (const auto& c : cases) {
        try {
            platform::ReadItemStream(c.bytes);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const platform::EReadError& e) {
            EXPECT_NE(e.Message.find(c.message), std::string::npos) << c.name << ": " << e.Message;
        }
    }
}

TEST(ItemStream, NestingBeyondTheBoundIsRefused) {
    std::string deep = le32(1);
    for (int i = 0; i < 40; ++i) deep += record(25, i < 39 ? 1 : 0, "");
    EXPECT_THROW(platform::ReadItemStream(deep), platform::EReadError);

    std::string shallow = le32(1);
    for (int i = 0; i < 10; ++i) shallow += record(25, i < 9 ? 1 : 0, "");
    EXPECT_EQ(platform::ReadItemStream(shallow).size(), 1u);
}

TEST(ItemStream, ABlockIsItsStreamAfterItsByteCount) {
    ItemRecord root;
    root.text = "A";
    const auto stream = platform::WriteItemStream({root});
    EXPECT_EQ(platform::WriteItemBlock({root}), le32(static_cast<std::int32_t>(stream.size())) + stream);
    EXPECT_EQ(platform::WriteItemBlock({}), le32(4) + le32(0));
}

TEST(ItemStream, BlockCountMustMatchItsBytes) {
    const std::string stream = le32(0);
    EXPECT_TRUE(platform::ReadItemBlock(le32(4) + stream).empty());
    EXPECT_THROW(platform::ReadItemBlock(le32(5) + stream), platform::EReadError);
    EXPECT_THROW(platform::ReadItemBlock("ab"), platform::EReadError);
}

}  // namespace
