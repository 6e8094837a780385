#pragma once

#include "shop/ui/panels/UIShopPanel.h"

/// The personal offer in full. It closes itself when the offer ends.
class UIShopPersonalOfferInfo : public UIShopPanel {
public:
    void Show();

private:
    void Update() override;
};

/// The offer of every scene of every hero.
class UIShopAllScenesInfo : public UIShopPanel {
public:
    void Show();
};

/// The offer of a week of double cards.
class UIShopFadsInfo : public UIShopPanel {
public:
    void Show();
};
