#include "platform/vcl/std_ctrls.h"

#include "platform/vcl/application.h"
#include "platform/vcl/form.h"
#include "platform/vcl/widgetset/widgetset.h"

#include <algorithm>

namespace platform {
namespace {

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

}  // namespace

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) {}

void TLabel::SetAutoSize(bool on) {
    autoSize_ = on;
    fitToText();
}

void TLabel::SetWordWrap(bool on) {
    wordWrap_ = on;
    if (auto* view = ViewAs<ws::LabelView>()) view->SetWordWrap(on);
    fitToText();
}

std::unique_ptr<ws::ControlView> TLabel::CreateView(ws::ControlView* parentView) {
    return ws::TheWidgetset().CreateLabelView(parentView);
}

void TLabel::PushState() {
    ViewAs<ws::LabelView>()->SetWordWrap(wordWrap_);
    TControl::PushState();
}

void TLabel::CaptionChanged() {
    TControl::CaptionChanged();
    fitToText();
}

// The size of the text in the label's font. The text is measured, so this
// waits for the view, which knows the font; until then the designed size
// stands. A wrapping label keeps its width unless one word is wider.
void TLabel::fitToText() {
    const auto* view = ViewAs<ws::LabelView>();
    if (!autoSize_ || !view) return;
    const std::string text = AnsiToUtf8(Caption());
    int width = view->TextWidth(text);
    int height = view->LineHeight();
    if (wordWrap_) {
        int widest = 0;
        for (const std::string& word : wordsOf(text)) widest = std::max(widest, view->TextWidth(word));
        width = std::max(Width(), widest);
        height = view->WrappedTextHeight(text, width);
    }
    SetBounds(Left(), Top(), width, height);
}

// ---------------------------------------------------------------------------

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) { SetTabStop(true); }

void TButton::SetDefault(bool on) {
    default_ = on;
    if (auto* view = ViewAs<ws::ButtonView>()) view->SetDefault(on);
}

void TButton::Click() noexcept {
    Application->Dispatch([this] {
        if (modalResult_ != mrNone)
            if (TForm* form = GetParentForm(this)) form->SetModalResult(modalResult_);
        if (OnClick) OnClick(this);
    });
}

std::unique_ptr<ws::ControlView> TButton::CreateView(ws::ControlView* parentView) {
    return ws::TheWidgetset().CreateButtonView(parentView, *this);
}

void TButton::PushState() {
    ViewAs<ws::ButtonView>()->SetDefault(default_);
    TWinControl::PushState();
}

}  // namespace platform
