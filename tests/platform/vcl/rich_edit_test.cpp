// The viewer's Lines: Clear, and LoadFromFile with its two failures, after
// which the viewer shows what it showed before.

#include "shown_form.h"
#include "temp_drive.h"

#include "platform/core/exception.h"
#include "platform/vcl/application.h"
#include "platform/vcl/form.h"
#include "platform/vcl/rich_edit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace platform;

namespace {

class ViewerForm : public TForm {
public:
    explicit ViewerForm(TComponent* owner) : TForm(owner) {
        SetClientWidth(300);
        SetClientHeight(200);
        Viewer = new TRichEdit(this);
        Viewer->SetParent(this);
        Viewer->SetAlign(TAlign::alClient);
        Viewer->SetReadOnly(true);
    }
    TRichEdit* Viewer;
};

class ViewerLoading : public ShownForm<ViewerForm> {
protected:
    void SetUp() override {
        fs::create_directories(drive_.path("KORDALN"));
        ShownForm::SetUp();
    }
    void write(const char* name, const std::string& bytes) { drive_.write(std::string("KORDALN/") + name, bytes); }
    TStrings* lines() const { return form_->Viewer->Lines; }

    TempDrive drive_;
};

TEST_F(ViewerLoading, LoadsRichTextAndClears) {
    write("r.rtf", "{\\rtf1\\ansi\\ansicpg1251 {\\b \\'c8\\'f1\\'ea} text\\par}");
    lines()->LoadFromFile("c:\\KORDALN\\r.rtf");
    EXPECT_EQ(AnsiToUtf8(lines()->Text()), "Иск text\r\n");
    lines()->Clear();
    EXPECT_EQ(lines()->Count(), 0);
    EXPECT_EQ(lines()->Text(), "");
}

TEST_F(ViewerLoading, AFileThatCannotBeOpenedLeavesTheViewerAsItWas) {
    write("r.rtf", "{\\rtf1 before\\par}");
    lines()->LoadFromFile("c:\\KORDALN\\r.rtf");
    const std::string folder = drive_.path("KORDALN");
    struct Row {
        const char* path;
        std::string native;
    } rows[] = {
        {"c:\\KORDALN\\missing.rtf", folder + "/missing.rtf"}, {"c:\\KORDALN", folder},  // a folder is no file to open
    };
    for (const Row& row : rows) {
        try {
            lines()->LoadFromFile(row.path);
            ADD_FAILURE() << row.path << " loaded";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.Message, "Cannot open file " + row.native);
        }
        EXPECT_EQ(lines()->Text(), "before\r\n");
    }
}

}  // namespace
