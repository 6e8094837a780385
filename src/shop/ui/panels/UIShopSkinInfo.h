#pragma once

#include "shop/ui/panels/UIShopPanel.h"

struct SkinData;

/// A skin on its hero: for sale, or to put on and take off once it is owned. The opener does all three.
class UIShopSkinInfo : public UIShopPanel {
public:
    /// With the currency NONE it is not for sale.
    void Show(const SkinData& skin, Currency::Type currency, Action onBuyClick, Action onChangeClick);

private:
    void Awake() override;
    void OnBtnBuyClick() override;

    Button& btnWear = Find<Button>("btnWear");
    Button& btnTakeOff = Find<Button>("btnTakeOff");
    Action onBuy;
    Action onChange;
};
