#include "file_bytes.h"

#include "platform/core/exception.h"
#include "platform/sys/resources.h"
#include "platform/sys/streams.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::string contentFile(const std::string& relative) { return FileBytes(KORDALEN_CONTENT_DIR "/" + relative); }

std::string stored(int k) { return contentFile("store/DOC_" + std::to_string(k) + ".rtf"); }

TEST(ResourceStream, ViewsTheStoredBytesExactly) {
    for (int k = 1; k <= 140; ++k) {
        platform::TResourceStream stream(nullptr, "DOC_" + std::to_string(k), "FILE");
        const auto expected = stored(k);
        ASSERT_EQ(stream.Size(), static_cast<std::int64_t>(expected.size())) << k;
        EXPECT_EQ(stream.Position, 0);
        EXPECT_EQ(std::string(static_cast<const char*>(stream.Memory()), expected.size()), expected) << k;
    }
}

TEST(ResourceStream, MissingNamesFailWithTheirName) {
    for (const char* name : {"DOC_141", "DOC_0", "DOC_", "DOC_1/../DOC_2", "doc_1x"}) {
        try {
            platform::TResourceStream stream(nullptr, name, "FILE");
            ADD_FAILURE() << name << " opened";
        } catch (const platform::EResNotFound& e) {
            EXPECT_EQ(e.Message, std::string("Resource ") + name + " not found");
        }
    }
    EXPECT_THROW(platform::TResourceStream(nullptr, "DOC_1", "RCDATA"), platform::EResNotFound);
    EXPECT_THROW(platform::TResourceStream(nullptr, "TREEVIEW1_ITEMS_DATA", "FILE"), platform::EResNotFound);
    EXPECT_THROW(platform::TResourceStream(reinterpret_cast<platform::HINSTANCE>(1), "DOC_1", "FILE"),
                 platform::EResNotFound);
}

TEST(ResourceStream, IsReadOnlyAndReadsToItsEnd) {
    platform::TResourceStream stream(nullptr, "DOC_1", "FILE");
    char byte = 'x';
    try {
        stream.Write(&byte, 1);
        ADD_FAILURE() << "write accepted";
    } catch (const platform::EStreamError& e) {
        EXPECT_EQ(e.Message, "Can't write to a read-only resource stream");
    }
    std::string all(static_cast<std::size_t>(stream.Size()) + 10, '\0');
    EXPECT_EQ(stream.Read(all.data(), static_cast<std::int64_t>(all.size())), stream.Size());
    EXPECT_EQ(stream.Read(all.data(), 1), 0);
}

TEST(ResourceStream, NamesAndTypesIgnoreLetterCase) {
    platform::TResourceStream stream(nullptr, "doc_131", "file");
    EXPECT_EQ(stream.Size(), static_cast<std::int64_t>(stored(131).size()));
}

// The program's other data, by the names the program gives it.
TEST(ResourceData, HoldsTheCatalogueAndEveryPictureExactly) {
    std::vector<std::pair<std::string, std::string>> data = {{"kordalen/TreeView1.Items.Data", "TreeView1.Items.Data"},
                                                             {"kordalen/images/icon.png", "images/icon.png"},
                                                             {"kordalen/images/logo.jpg", "images/logo.jpg"}};
    for (int i = 0; i <= 7; ++i)
        data.push_back({"kordalen/images/ImageList1/" + std::to_string(i) + ".png",
                        "images/ImageList1/" + std::to_string(i) + ".png"});
    for (int i = 0; i <= 6; ++i)
        data.push_back({"kordalen/images/ImageList2/" + std::to_string(i) + ".png",
                        "images/ImageList2/" + std::to_string(i) + ".png"});
    for (const auto& [name, file] : data) {
        const std::string expected = contentFile(file);
        ASSERT_FALSE(expected.empty()) << file;
        EXPECT_TRUE(platform::ResourceDataExists(name)) << name;
        EXPECT_TRUE(platform::ResourceData(name) == expected) << name;
    }
}

TEST(ResourceData, MissingDataNamesItself) {
    for (const char* name : {"kordalen/images/ImageList1/8.png", "kordalen/nothing", "", "kordalen/"}) {
        EXPECT_FALSE(platform::ResourceDataExists(name)) << name;
        try {
            (void)platform::ResourceData(name);
            ADD_FAILURE() << name << " found";
        } catch (const platform::EResNotFound& e) {
            EXPECT_EQ(e.Message, std::string("Resource ") + name + " not found");
        }
    }
}

TEST(ResourceData, StoredUnderNamesOfLettersDigitsAndUnderscores) {
    const std::pair<const char*, const char*> cases[] = {
        {"kordalen/TreeView1.Items.Data", "TREEVIEW1_ITEMS_DATA"},
        {"kordalen/images/ImageList1/0.png", "IMAGES_IMAGELIST1_0_PNG"},
        {"kordalen/images/logo.jpg", "IMAGES_LOGO_JPG"},
        {"other/x-y", "OTHER_X_Y"},
    };
    for (const auto& [data, resource] : cases) EXPECT_EQ(platform::ResourceNameOf(data), resource) << data;
}

}  // namespace
