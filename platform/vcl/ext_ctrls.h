#pragma once
// Panels and images.

#include "platform/vcl/control.h"
#include "platform/vcl/graphics.h"

namespace platform {

// A container with an outer and an inner bevel; aligned children fill what
// the bevels leave.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);

    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut cut);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut cut);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);

protected:
    TRect AlignRect() const override;
    std::unique_ptr<ws::ControlView> CreateView(ws::ControlView* parentView) override;
    void PushState() override;

private:
    void bevelsChanged();
    void pushBevels();

    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
    TBevelCut bevelInner_ = TBevelCut::bvNone;
    int bevelWidth_ = 1;
};

// Shows a picture, stretched to the control's size when Stretch is on.
class TImage : public TControl {
public:
    explicit TImage(TComponent* AOwner);

    TPicture* Picture() { return &picture_; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);

protected:
    std::unique_ptr<ws::ControlView> CreateView(ws::ControlView* parentView) override;
    void PushState() override;

private:
    void pictureChanged();

    TPicture picture_;
    bool stretch_ = false;
};

}  // namespace platform
