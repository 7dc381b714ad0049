#include "message_recorder.h"
#include "shown_form.h"

#include "platform/vcl/form.h"
#include "platform/vcl/std_ctrls.h"
#include "platform/vcl/testing/form_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace platform;

namespace {

// A form with one button whose click runs what the test puts there.
class ButtonForm : public TForm {
public:
    explicit ButtonForm(TComponent* owner) : TForm(owner) {
        SetClientWidth(200);
        SetClientHeight(100);
        Button = new TButton(this);
        Button->SetParent(this);
        Button->SetBounds(10, 10, 75, 25);
        Button->SetCaption("Go");
        Button->OnClick = [this](TObject*) {
            ++clicks;
            if (action) action();
        };
    }
    TButton* Button;
    std::function<void()> action;
    int clicks = 0;
};

class ErrorDisplay : public ShownForm<ButtonForm> {
protected:
    MessageRecorder recorder_;
};

TEST_F(ErrorDisplay, TitleIsTheExecutableName) { EXPECT_EQ(Application->Title(), "vcl_tests"); }

struct Thrown {
    const char* what;
    std::function<void()> raise;
    bool shown;
    const char* text;
};

// A click on the real widget runs the handler through the dispatch point;
// whatever it throws stops there, and the program goes on.
TEST_F(ErrorDisplay, WhatLeavesAHandlerIsShownOnceOrDropped) {
    const Thrown rows[] = {
        {"Exception", [] { throw Exception("Cannot create file /tmp/x/r.rtf"); }, true,
         "Cannot create file /tmp/x/r.rtf."},
        {"derived", [] { throw EReadError("Failed to Load Stream"); }, true, "Failed to Load Stream."},
        {"EAbort", [] { throw EAbort("silent"); }, false, ""},
        {"int", [] { throw 42; }, true, ""},
        {"std::exception", [] { throw std::runtime_error("not ours"); }, true, ""},
    };
    for (const Thrown& row : rows) {
        recorder_.clear();
        form_->action = row.raise;
        driver::Click(form_->Button);
        if (row.shown) {
            ASSERT_EQ(recorder_.size(), 1u) << row.what;
            EXPECT_EQ(recorder_.boxes()[0].text, row.text) << row.what;
            EXPECT_EQ(recorder_.boxes()[0].caption, Application->Title());
            EXPECT_EQ(recorder_.boxes()[0].flags, MB_OK | MB_ICONSTOP);
        } else {
            EXPECT_TRUE(recorder_.empty()) << row.what;
        }
        EXPECT_TRUE(driver::IsWindowShown(form_)) << row.what;
    }
    form_->action = nullptr;
    driver::Click(form_->Button);  // and the next click works as ever
    EXPECT_EQ(form_->clicks, 6);
}

TEST_F(ErrorDisplay, AnErrorWhileAnErrorIsShownIsDropped) {
    // The sink raises an error of its own through another handler.
    int shown = 0;
    Application->SetMessageSink([&](const std::string&, const std::string&, int) {
        ++shown;
        Application->Dispatch([] { throw Exception("second"); });
        return IDOK;
    });
    Application->Dispatch([] { throw Exception("first"); });
    EXPECT_EQ(shown, 1);
}

TEST_F(ErrorDisplay, ShowExceptionAppliesTheFullStopRule) {
    Application->ShowException(Exception("Resource DOC_7 not found"));
    Application->ShowException(Exception(""));
    ASSERT_EQ(recorder_.size(), 2u);
    EXPECT_EQ(recorder_.boxes()[0].text, "Resource DOC_7 not found.");
    EXPECT_EQ(recorder_.boxes()[1].text, "");
}

TEST(CreateForm, TheFirstFormIsTheMainFormAndAFailingConstructorLeavesTheCall) {
    struct Failing : TForm {
        explicit Failing(TComponent* owner) : TForm(owner) {
            new TButton(this);  // owned, and freed as the construction fails
            throw Exception("broken description");
        }
    };
    ButtonForm* first = nullptr;
    ButtonForm* second = nullptr;
    Failing* failing = nullptr;
    Application->CreateForm(first);
    Application->CreateForm(second);
    EXPECT_EQ(Application->MainForm(), first);
    EXPECT_THROW(Application->CreateForm(failing), Exception);
    EXPECT_EQ(failing, nullptr);
    EXPECT_EQ(Application->ComponentCount(), 2);
    Application->DestroyComponents();
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST(Ownership, AComponentGoesWithItsOwner) {
    struct Probe : TComponent {
        Probe(TComponent* owner, int& deaths) : TComponent(owner), deaths_(deaths) {}
        ~Probe() override { ++deaths_; }
        int& deaths_;
    };
    int deaths = 0;
    auto* owner = new TComponent(nullptr);
    new Probe(owner, deaths);
    auto* inner = new Probe(owner, deaths);
    new Probe(inner, deaths);
    EXPECT_EQ(owner->ComponentCount(), 2);
    delete owner;
    EXPECT_EQ(deaths, 3);
}

}  // namespace
