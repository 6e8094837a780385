#pragma once

#include "core/definitions/ShopData.h"
#include "shop/ui/panels/UIShopPanel.h"

struct HeroData;

/// A pack of a hero's cards, and how near that hero is to the next level. Its button checks the price and closes the
/// popup; no purchase is attached to it, as no page sells such a pack.
class UIShopCardInfo : public UIShopPanel {
public:
    void SetShopCards(ShopData::Cards pack) { shopCards = std::move(pack); }
    void Show(const HeroData& heroData);

private:
    void OnBtnBuyClick() override;
    void ShowProgress(const HeroData& heroData);

    ShopData::Cards shopCards;
};
