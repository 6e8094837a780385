/*
 * Shows a pack of one of three currencies through a shared template and sets its price. Each
 * UIInfoPopup::Init selects the panel and calls the matching Show. A gold pack is also kept, with
 * its callback, for OnBtnBuyClick; the other packs are only displayed.
 */
#include "shop/ui/panels/UIShopCurrencyInfo.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "shell/popups/UIInfoPopup.h"
#include "shop/Shop.h"

REGISTER_NODE(UIShopCurrencyInfo);

void UIInfoPopup::Init(const ShopData::Gold& pack, const std::string& icon, Action onDone) {
    Select<UIShopCurrencyInfo>("currency").Show(pack, icon, std::move(onDone));
}

// The callback is dropped, because the real-money price disables the button that would lead to it.
void UIInfoPopup::Init(const ShopData::Chips& pack, const std::string& icon, Action) {
    Select<UIShopCurrencyInfo>("currency").Show(pack, icon);
}

void UIInfoPopup::Init(const ShopData::Medals& pack, const std::string& icon, Action) {
    Select<UIShopCurrencyInfo>("currency").Show(pack, icon);
}

template <class Pack>
void UIShopCurrencyInfo::ShowPack(const Pack& pack, const std::vector<Pack>& packs, std::string_view name,
                                  const std::string& icon) {
    // By amount, so that a pack and its discounted twin share their texts.
    const auto number = std::ranges::find(packs, pack.Amount(), &Pack::Amount) - packs.begin() + 1;
    // The number counts from 1: among packs of 100, 500 and 1200, the amount 500 gives
    // FrameShop.Gold2 here and FrameShop.GoldInfo2 below.
    title.SetKey(Format("FrameShop.{}{}", name, number));
    Find<Text>("description").SetKey(Format("FrameShop.{}Info{}", name, number));
    Find<Image>("picture").SetSprite(icon);
    Find<Text>("amount").SetText(Format("x{}", pack.Amount()));
}

void UIShopCurrencyInfo::Show(const ShopData::Gold& pack, const std::string& icon, Action onDone) {
    itemGold = pack;
    onGoldDone = std::move(onDone);
    ShowPack(pack, Shop::Instance().GoldOnSale(), "Gold", icon);
    SetPrice(Currency::Type::CHIPS, pack.Price());
}

void UIShopCurrencyInfo::Show(const ShopData::Chips& pack, const std::string& icon) {
    ShowPack(pack, Shop::Instance().Chips(), "Chips", icon);
    SetPrice(Currency::Type::REAL_MONEY, pack.Price());
}

void UIShopCurrencyInfo::Show(const ShopData::Medals& pack, const std::string& icon) {
    ShowPack(pack, Shop::Instance().Medals(), "Medals", icon);
    SetPrice(Currency::Type::REAL_MONEY, pack.Price());
}

void UIShopCurrencyInfo::OnBtnBuyClick() {
    ShopPurchases& purchases = Shop::Instance().Purchases();
    // The order matters: a pending purchase leaves the popup open, and a refused one shows no
    // bubble. While chips or medals are displayed, itemGold can still hold the pack of an earlier
    // Show, so this relies on SetPrice having disabled the button for them.
    if (purchases.IsGoldPending() || !Close(true) || !purchases.BuyGold(itemGold, onGoldDone)) return;
    UI::Instance().ShowRewardBubble(Currency::Type::GOLD, itemGold.Amount(), &btnBuy);
}
