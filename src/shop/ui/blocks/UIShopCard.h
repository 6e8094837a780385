#pragma once

#include "shop/ui/blocks/UIShopBlock.h"

struct HeroData;

/// One of the daily cards. Its place among its siblings is its slot.
class UIShopCard : public UIShopBlock {
public:
    bool IsOnOffer() const override;

private:
    void Refresh() override;
    void OnTap() override;
    void ShowHero(const HeroData& hero);
};

/// The daily cards, under the time until the next ones.
class UIShopCards : public Node {
private:
    void Update() override;

    Text& timer = Find<Text>("cardsTimer");
};
