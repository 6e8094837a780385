#pragma once

#include "shop/ui/UIShopScreens.h"
#include "shop/ui/blocks/UIShopChest.h"

/// Sells one of the event's chests for medals, once a day.
class UIPartyChest : public UIShopChest {
    void Update() override;
    void Refresh() override;
    void OnTap() override;
    const ShopData::Chest* Offer() const override;
    int Stock() const;
};

/// The shop's page of what is sold for medals.
class UIPartyDataPage : public UIShopScreen {
public:
    void Refresh() override;

private:
    void Update() override;
    void RefreshSkins();
};
