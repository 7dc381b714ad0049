#include <gtest/gtest.h>

#include <vector>

#include "platform/rtf/fallback.h"
#include "platform/rtf/tokenizer.h"

namespace platform::rtf {
namespace {

std::vector<Token> TokensOf(std::string_view input) {
    Tokenizer tokenizer(input);
    std::vector<Token> tokens;
    for (Token t = tokenizer.next(); t.kind != TokenKind::End; t = tokenizer.next()) tokens.push_back(t);
    return tokens;
}

TEST(Tokenizer, SplitsGroupsWordsSymbolsTextAndHex) {
    const std::string_view input = "{\\b0 ab\\'e9\\~\\fs-20x}";
    const auto tokens = TokensOf(input);
    ASSERT_EQ(tokens.size(), 8u);
    EXPECT_EQ(tokens[0].kind, TokenKind::GroupStart);
    EXPECT_EQ(tokens[1].kind, TokenKind::ControlWord);
    EXPECT_EQ(tokens[1].text, "b");
    EXPECT_TRUE(tokens[1].hasParam);
    EXPECT_EQ(tokens[1].param, 0);
    EXPECT_EQ(tokens[2].kind, TokenKind::Text);
    EXPECT_EQ(tokens[2].text, "ab");                     // the space after \b0 is its delimiter
    EXPECT_EQ(tokens[2].text.data(), input.data() + 5);  // a view into the input, not a copy
    EXPECT_EQ(tokens[3].kind, TokenKind::HexByte);
    EXPECT_EQ(tokens[3].byte, 0xE9);
    EXPECT_EQ(tokens[4].kind, TokenKind::ControlSymbol);
    EXPECT_EQ(tokens[4].text, "~");
    EXPECT_EQ(tokens[5].param, -20);
    EXPECT_EQ(tokens[6].text, "x");
    EXPECT_EQ(tokens[7].kind, TokenKind::GroupEnd);
}

TEST(Tokenizer, ClampsOverlongParameters) {
    const auto tokens = TokensOf("\\li99999999999999999999 \\fi-99999999999999");
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].param, Tokenizer::kMaxParam);
    EXPECT_EQ(tokens[1].param, -Tokenizer::kMaxParam);
}

TEST(Tokenizer, BinaryDataIsOneTokenClampedToInput) {
    const auto tokens = TokensOf("\\bin3 {}\\x\\bin100 ab");
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[0].kind, TokenKind::Binary);
    EXPECT_EQ(tokens[0].text, "{}\\");
    EXPECT_EQ(tokens[1].text, "x");
    EXPECT_EQ(tokens[2].kind, TokenKind::Binary);
    EXPECT_EQ(tokens[2].text, "ab");
}

TEST(Tokenizer, SkipRestOfGroupHonoursEscapesAndBinary) {
    Tokenizer tokenizer("a{b\\}c}\\bin2 }}d}e");
    EXPECT_TRUE(tokenizer.skipRestOfGroup());
    const Token next = tokenizer.next();
    EXPECT_EQ(next.kind, TokenKind::Text);
    EXPECT_EQ(next.text, "e");
}

TEST(Fallback, TakesBytesHexAndWordsOneEachAndStopsAtABrace) {
    Tokenizer tokenizer("ab\r\n\\'e9\\emdash x{y}");
    SkipFallback(tokenizer, 1);  // "a": the rest of the text is text again
    EXPECT_EQ(tokenizer.next().text, "b");
    SkipFallback(tokenizer, 5);  // the line end is none; \'e9, \emdash, "x" are three; the brace ends it
    EXPECT_EQ(tokenizer.next().kind, TokenKind::GroupStart);
    EXPECT_EQ(tokenizer.next().text, "y");
}

TEST(Tokenizer, TruncationAnywhereEndsCleanly) {
    for (std::string_view input : {"\\", "\\'", "\\'4", "\\ab", "\\ab-", "\\ab12", "\\bin", "\\bin5"}) {
        Tokenizer tokenizer(input);
        int count = 0;
        while (tokenizer.next().kind != TokenKind::End) ASSERT_LT(++count, 10) << input;
    }
}

}  // namespace
}  // namespace platform::rtf
