#include "catalogue_fixture.h"
#include "catalogue_nodes.h"
#include "export/export_names.h"
#include "library/catalogue.h"
#include "library/document_store.h"

#include <gtest/gtest.h>

namespace {

int nodeOf(const char* caption, int occurrence = 1) { return NodeWithCaption(ShippedCatalogue(), caption, occurrence); }

std::string nameAt(int index) {
    return platform::AnsiToUtf8(ExportFileNameOf(ShippedCatalogue(), index, StoredDocument));
}

TEST(ExportNames, CaptionAndExtension) {
    EXPECT_EQ(nameAt(nodeOf("Расписка")), "Расписка.rtf");
    EXPECT_EQ(nameAt(nodeOf("Заявление")), "Заявление.rtf");
    const int longest = NodeWithLongestCaption(ShippedCatalogue());
    EXPECT_EQ(nameAt(longest).size(),
              std::string(platform::AnsiToUtf8(ShippedCatalogue().Item(longest)->Text)).size() + 4);
}

TEST(ExportNames, DifferentDocumentsUnderOneCaptionNeverShareAFile) {
    EXPECT_EQ(nameAt(nodeOf("Претензия")), "Претензия.rtf");
    EXPECT_EQ(nameAt(nodeOf("Претензия", 2)), "Претензия (2).rtf");
}

TEST(ExportNames, IdenticalDocumentsShareOneFile) {
    const char* caption = "Заявление об установлении факта принятия наследства";
    const int first = nodeOf(caption), second = nodeOf(caption, 2);
    ASSERT_NE(DocumentNumberAt(ShippedCatalogue(), first), DocumentNumberAt(ShippedCatalogue(), second));
    ASSERT_EQ(StoredDocument(DocumentNumberAt(ShippedCatalogue(), first)),
              StoredDocument(DocumentNumberAt(ShippedCatalogue(), second)));
    EXPECT_EQ(nameAt(first), std::string(caption) + ".rtf");
    EXPECT_EQ(nameAt(second), nameAt(first));
}

}  // namespace
