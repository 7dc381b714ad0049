#include "platform/vcl/mnemonics.h"

#include <gtest/gtest.h>

namespace {

using Captions = std::vector<std::string>;

struct Row {
    Captions captions;
    Captions shown;
};

TEST(Mnemonics, FirstLetterNotTakenAmongSiblings) {
    const Row rows[] = {
        {{"File", "Tools", "Help"}, {"&File", "&Tools", "&Help"}},
        {{"Exit"}, {"&Exit"}},
        {{"Send to Word"}, {"&Send to Word"}},
        {{"File", "Format", "Find"}, {"&File", "F&ormat", "F&ind"}},
        {{"Edit", "edit"}, {"&Edit", "e&dit"}},         // letter case does not make a new letter
        {{"&Open", "Options"}, {"&Open", "O&ptions"}},  // an own mark is kept and taken first
        {{"Файл", "Формат"}, {"&Файл", "Ф&ормат"}},
        {{"1 Recent", "2 Recent"}, {"&1 Recent", "&2 Recent"}},
        {{"A", "a"}, {"&A", "a"}},  // nothing left to take
    };
    for (const Row& row : rows) EXPECT_EQ(platform::WithMnemonics(row.captions), row.shown) << row.captions.front();
}

}  // namespace
