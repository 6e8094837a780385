#pragma once

#include "shell/PopupBase.h"

/// Explains the progress road.
class UIProgressPopup : public PopupBase {
private:
    void Awake() override;
};
