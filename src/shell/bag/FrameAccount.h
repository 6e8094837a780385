#pragma once

#include "shell/PopupBase.h"

/// Who the player is to the backend, for when they need help.
class FrameAccount : public PopupBase {
public:
    void Show() override;

private:
    void Awake() override;
};
