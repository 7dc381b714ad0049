// The store as Windows lists the executable's resources: type FILE holds
// DOC_1 to DOC_140 and nothing else, each once.

#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

BOOL CALLBACK collect(HMODULE, LPCSTR, LPSTR name, LONG_PTR names) {
    auto& list = *reinterpret_cast<std::vector<std::string>*>(names);
    list.push_back(IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name)) : std::string(name));
    return TRUE;
}

TEST(StoreResources, TypeFileHoldsExactlyTheHundredAndFortyDocuments) {
    std::vector<std::string> names;
    ASSERT_TRUE(::EnumResourceNamesA(nullptr, "FILE", collect, reinterpret_cast<LONG_PTR>(&names)));
    std::set<std::string> expected;
    for (int k = 1; k <= 140; ++k) expected.insert("DOC_" + std::to_string(k));
    EXPECT_EQ(names.size(), 140u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
}

TEST(StoreResources, EachDocumentHasOneLanguageNeutralEntry) {
    for (int k = 1; k <= 140; ++k) {
        const std::string name = "DOC_" + std::to_string(k);
        int languages = 0;
        ::EnumResourceLanguagesA(
            nullptr, "FILE", name.c_str(),
            [](HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR count) -> BOOL {
                if (language == MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL))
                    ++*reinterpret_cast<int*>(count);
                else
                    *reinterpret_cast<int*>(count) += 100;
                return TRUE;
            },
            reinterpret_cast<LONG_PTR>(&languages));
        EXPECT_EQ(languages, 1) << name;
    }
}

}  // namespace
