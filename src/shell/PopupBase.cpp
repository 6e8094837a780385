/*
 * Delays a popup's real hiding until its window has scaled out. Hide moves onClose into dueClose;
 * FinishHide runs it after the animation, or at once if no window is active.
 */
#include "shell/PopupBase.h"

#include "core/services/SfxPlayer.h"
#include "shell/effects/UIEffectPopup.h"

void PopupBase::Show() {
    SetActive(true);
    if (UIEffectPopup* effectPopup = ShownWindow()) effectPopup->PopIn();
    SfxPlayer::Instance().PlayShowPopup();
    // Reopening makes the pending FinishHide return early, so the callback still due from the last
    // closing has to run here.
    RunOnce(dueClose);
}

void PopupBase::Hide() {
    // Set aside now, because an opener may store the next callback before the scale-out ends.
    dueClose = std::exchange(onClose, nullptr);
    if (UIEffectPopup* effectPopup = ShownWindow()) {
        effectPopup->Hide([this] { FinishHide(); });
    } else {
        FinishHide();
    }
}

bool PopupBase::OnPointerClick(const PointerEvent& event) {
    if (event.hit == this && IsOnTop()) OnBackPressed();
    return true;
}

void PopupBase::OnHidden() {
    SfxPlayer::Instance().PlayClosePopup();
}

UIEffectPopup* PopupBase::ShownWindow() const {
    for (UIEffectPopup* effectPopup : FindAll<UIEffectPopup>()) {
        if (effectPopup->ActiveInHierarchy()) return effectPopup;
    }
    return nullptr;
}

void PopupBase::FinishHide() {
    // The popup was pushed again during the scale-out, so it must stay visible and keep its
    // assets.
    if (IsOpen()) return;
    SetActive(false);
    assets.Clear();
    OnHidden();
    RunOnce(dueClose);
}
