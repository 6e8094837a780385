#pragma once

#include "core/definitions/ShopData.h"
#include "shop/ui/panels/UIShopPanel.h"

/// One pack of gold, chips or medals. Only gold can be bought.
class UIShopCurrencyInfo : public UIShopPanel {
public:
    /// `onDone` runs with the backend's answer.
    void Show(const ShopData::Gold& pack, const std::string& icon, Action onDone);
    void Show(const ShopData::Chips& pack, const std::string& icon);
    void Show(const ShopData::Medals& pack, const std::string& icon);

private:
    void OnBtnBuyClick() override;
    /// `name` is the currency as its texts spell it.
    template <class Pack>
    void ShowPack(const Pack& pack, const std::vector<Pack>& packs, std::string_view name, const std::string& icon);

    ShopData::Gold itemGold;
    Action onGoldDone;
};
