/*
 * Sells a chest whose catalog entry is looked up at each use, so that picture, name and price
 * follow the chips discount. A tap opens the offer's panel, and the callback given to it uses up
 * the slot's double and redraws the block.
 */
#include "shop/ui/blocks/UIShopChest.h"

#include "core/definitions/ChestData.h"
#include "shell/UI.h"
#include "shop/ChipsDiscount.h"
#include "shop/Shop.h"

REGISTER_NODE(UIShopChest);

void UIShopChest::Configure(Attributes& attributes) {
    UIShopBlock::Configure(attributes);
    attributes("itemId", itemId);
    attributes("idx", idx);
}

const ShopData::Chest* UIShopChest::Offer() const {
    // During the discount, an `itemId` of "big" looks for "discount_big". If that finds nothing,
    // the block hides and does not fall back on "big".
    return Shop::Instance().FindChest(ChipsDiscount::Instance().IsActive() ? "discount_" + itemId : itemId);
}

bool UIShopChest::IsDouble() const {
    return Shop::Instance().DoubleChestsCount().at(idx) > 0;
}

void UIShopChest::Refresh() {
    ShowChest(Currency::Type::CHIPS, Offer()->PriceChips());
    Find("info").SetActive(IsDouble());
}

void UIShopChest::ShowChest(Currency::Type currency, int price) {
    const ChestData& chest = *Offer()->GetChestData();
    Find<Image>("picture").SetSprite(chest.icon);
    Find<Text>("chestName").SetText(chest.GetName());
    btnBuy.SetPrice(currency, price);
}

void UIShopChest::OnTap() {
    // The double is read before the callback can use it up, so the panel gets the state at the
    // tap.
    UI::Instance().ShowOfferInfo(*Offer(), Currency::Type::CHIPS, IsDouble(), Guard([this] {
        Shop::Instance().UseDoubleChest(idx);
        Init();
    }));
}
