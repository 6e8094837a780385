#pragma once

#include "shell/MenuBase.h"

class UIEffectPopup;

/// A window over a backdrop. It pops in and out with its sounds, and a tap on the backdrop counts as the back key.
/// The window is the `UIEffectPopup` in its layout, usually a `PopupWindow`.
class PopupBase : public MenuBase {
public:
    using MenuBase::MenuBase;

    /// Opening it again during its scale-out keeps it on screen; the `onClose` that was due still runs.
    void Show() override;
    void Hide() override;
    bool OnPointerClick(const PointerEvent& event) override;

protected:
    /// Called when the window has shrunk away, before `onClose`.
    virtual void OnHidden();

private:
    UIEffectPopup* ShownWindow() const;
    void FinishHide();

    Action dueClose;
};
