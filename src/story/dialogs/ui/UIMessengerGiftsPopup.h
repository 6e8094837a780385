#pragma once

#include "shell/PopupBase.h"

/// Every gift of the game, with the player's count of it.
class UIMessengerGiftsPopup : public PopupBase {
public:
    void Show() override;

private:
    Node& gifts = Find("gifts");
};
