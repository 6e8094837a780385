#pragma once

#include "shell/PopupBase.h"

/// A banner with OK and a close button. Closing it without OK moves the popup queue on.
class FrameActionPopup : public PopupBase {
public:
    void Init(Action ok, Action closed);
    void OnBackPressed() override;

private:
    void Awake() override;

    Action onOk;
};

/// The banner that offers a festival's skin.
class FrameChristmasPopup : public FrameActionPopup {
public:
    void InitSkin(Action onDone);
};

/// A hint that any tap closes. Its children are what it says.
class FrameHintPopup : public PopupBase {
public:
    bool OnPointerClick(const PointerEvent& event) override;
};
