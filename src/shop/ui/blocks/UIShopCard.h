#pragma once

#include "shop/ui/blocks/UIShopBlock.h"

/// One of the daily cards. Its place among its siblings is its slot.
class UIShopCard : public UIShopBlock {
public:
    bool IsOnOffer() const override;

private:
    void Refresh() override;
    void OnTap() override;
    void ShowHero(const HeroData& hero);
};
