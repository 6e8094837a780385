#pragma once

#include "engine/ui/Text.h"
#include "shell/PopupBase.h"

/// Announces a won jackpot. The backend has already paid it; the local balance follows when the popup closes.
class UITowerJackpotPopup : public PopupBase {
public:
    void Celebrate(int chips);
    void Hide() override;

private:
    void Awake() override;

    Text& value = Find<Text>("value");
    int count = 0;
};
