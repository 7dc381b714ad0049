#pragma once
// The rich-text viewer and its lines. The document lives in the
// widgetset's control (ws::RichEditView), so the lines are made to ask it:
// each of them makes the control's window first if it is not there yet
// (HandleNeeded), and with it its form's.

#include "platform/vcl/control.h"
#include "platform/vcl/store_if_changed.h"
#include "platform/vcl/widgetset/rich_edit_view.h"

#include <memory>

namespace platform {

class TRichEdit;

// The lines of a control's text.
class TStrings : public TObject {
public:
    virtual void Clear() = 0;
    virtual void Add(const AnsiString& line) = 0;
    virtual int Count() const = 0;
    // The whole text, lines separated by CR LF (code page 1251).
    virtual AnsiString Text() const = 0;
    virtual void LoadFromFile(const AnsiString& fileName) = 0;
};

class TRichEditStrings : public TStrings {
public:
    explicit TRichEditStrings(TRichEdit& owner) : owner_(owner) {}
    void Clear() override;
    void Add(const AnsiString& line) override;
    int Count() const override;
    AnsiString Text() const override;
    // Replaces the whole content with the file read as rich text (or as
    // plain text when it is no RTF). EFOpenError "Cannot open file %s"
    // (the native path) when it cannot be opened, EReadError "Failed to
    // Load Stream" when it cannot be read. The file is closed when the call
    // returns; on failure the viewer keeps what it showed.
    void LoadFromFile(const AnsiString& fileName) override;

private:
    TRichEdit& owner_;
};

class TRichEdit : public TWinControl {
    TRichEditStrings lines_;  // first, so Lines can point at it
public:
    explicit TRichEdit(TComponent* AOwner);

    // The lines, as the program reaches them: RichEdit1->Lines->Clear().
    TStrings* const Lines;

    bool ReadOnly() const { return options_.readOnly; }
    void SetReadOnly(bool on) {
        if (StoreIfChanged(options_.readOnly, on)) pushSettings();
    }
    // Off: what is loaded is read as rich text.
    bool PlainText() const { return plainText_; }
    void SetPlainText(bool on) { plainText_ = on; }
    bool WordWrap() const { return options_.wordWrap; }
    void SetWordWrap(bool on) {
        if (StoreIfChanged(options_.wordWrap, on)) pushSettings();
    }
    TScrollStyle ScrollBars() const { return options_.scrollBars; }
    void SetScrollBars(TScrollStyle bars) {
        if (StoreIfChanged(options_.scrollBars, bars)) pushSettings();
    }
    // Off: a scroll bar stays, greyed, when the text fits.
    bool HideScrollBars() const { return options_.hideScrollBars; }
    void SetHideScrollBars(bool on) {
        if (StoreIfChanged(options_.hideScrollBars, on)) pushSettings();
    }

protected:
    std::unique_ptr<ws::ControlView> CreateView(ws::ControlView* parentView) override;
    void PushState() override;

private:
    friend class TRichEditStrings;
    // The view, made if needed.
    ws::RichEditView& content();
    void pushSettings();

    // What the view shows.
    ws::RichEditOptions options_;
    bool plainText_ = false;
};

}  // namespace platform
