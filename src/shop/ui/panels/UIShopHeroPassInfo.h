#pragma once

#include "shell/UI.h"
#include "shop/ui/panels/UIShopPanel.h"

/// Offers the premium season pass for a ticket, with the rewards that it would pay at once.
class UIShopHeroPassInfo : public UIShopPanel {
public:
    using Type = HeroPassOffer;

    void Show(Type type);

private:
    void Update() override;
    void OnBtnBuyClick() override;
};
