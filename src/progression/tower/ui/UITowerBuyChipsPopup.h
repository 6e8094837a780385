#pragma once

#include "shell/PopupBase.h"

/// Offers the shop's chips packs to a player who cannot pay a start or a hack.
class UITowerBuyChipsPopup : public PopupBase {
public:
    void Show() override;
};
