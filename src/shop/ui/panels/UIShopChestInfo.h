#pragma once

#include "core/definitions/ShopData.h"
#include "shop/ui/panels/UIShopPanel.h"

/// What a chest of the shop can hold, and its price.
class UIShopChestInfo : public UIShopPanel {
public:
    /// `onDone` runs when the bought chest starts to open.
    void Show(const ShopData::Chest& offer, Currency::Type paidIn, bool bringsTwo, Action onDone);

private:
    void Awake() override;
    void OnBtnBuyClick() override;

    Action buy;
};
