/*
 * Shows one chest offer and prepares its purchase. Show stores the complete order in `buy`, and
 * the button runs it later, once the popup has closed.
 */
#include "shop/ui/panels/UIShopChestInfo.h"

#include "core/definitions/ChestData.h"
#include "shell/popups/UIInfoPopup.h"
#include "shop/Shop.h"
#include "shop/ui/UIChestInfoReward.h"

REGISTER_NODE(UIShopChestInfo);

void UIInfoPopup::Init(const ShopData::Chest& chest, Currency::Type currency, bool isDouble, Action onDone) {
    Select<UIShopChestInfo>("chest").Show(chest, currency, isDouble, std::move(onDone));
}

void UIShopChestInfo::Awake() {
    UIShopPanel::Awake();
    // A panel that was opened again during the purchase would offer a double or a limited chest that is gone by now.
    Shop::Instance().Purchases().onChestDelivered.Subscribe(*this, [this] {
        if (ActiveInHierarchy()) Close(false);
    });
}

void UIShopChestInfo::Show(const ShopData::Chest& offer, Currency::Type paidIn, bool bringsTwo, Action onDone) {
    const ChestData& chest = *offer.GetChestData();
    title.SetText(chest.GetName());
    Find<Image>("picture").SetSprite(chest.icon);
    Find<UIChestContents>("contents").Init(chest);
    Find("double").SetActive(bringsTwo);
    SetPrice(paidIn, offer.item.Price(Currency::GetCode(paidIn)));
    // Captures by value: the offer itself is copied, so the order does not depend on the caller's
    // reference staying alive until the button is pressed.
    buy = [=] { Shop::Instance().Purchases().BuyChest(offer, paidIn, bringsTwo, onDone); };
}

void UIShopChestInfo::OnBtnBuyClick() {
    // The pending check comes first, so that the popup stays open while another chest is still on
    // its way.
    if (!Shop::Instance().Purchases().IsChestPending() && Close(true)) buy();
}
