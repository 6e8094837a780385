/*
 * Fills a slot with its currency pack and prepares the panel that a tap opens. Init stores the
 * callback and calls the subclass's Refresh, which picks the pack by `idx` and hands it to
 * ShowPack. ShowPack sets the texts and the price and replaces `openPanel`.
 */
#include "shop/ui/UIShopPack.h"

#include "shell/MenuBase.h"
#include "shell/UI.h"
#include "shell/widgets/PriceButton.h"
#include "shop/Shop.h"

REGISTER_NODE(UIShopGold);
REGISTER_NODE(UIShopChips);
REGISTER_NODE(UIShopMedals);

void UIShopPack::Configure(Attributes& attributes) {
    Button::Configure(attributes);
    attributes("idx", idx);
}

void UIShopPack::Awake() {
    // Reads `openPanel` at the tap and not here, so the tap follows the latest ShowPack.
    BindButton(*this, [this] { Run(openPanel); });
}

void UIShopPack::Init(Action onBought) {
    onDone = std::move(onBought);
    Refresh();
}

template <class Pack>
void UIShopPack::ShowPack(const Pack& pack, std::string_view name, std::string_view art, Currency::Type paidIn) {
    // Pictures and texts count from one: the gold pack with `idx` 0 uses "shop/gold1" and
    // "FrameShop.Gold1".
    const std::string icon = Format("shop/{}{}", art, idx + 1);
    Find<Image>("picture").SetSprite(icon);
    Find<Text>("packName").SetKey(Format("FrameShop.{}{}", name, idx + 1));
    Find<Text>("count").SetText(Format("x{}", pack.Amount()));
    Find<PriceButton>("btnBuy").SetPrice(paidIn, pack.Price());
    // The pack is captured by value, so the panel opens with the one last shown in the slot.
    // `onDone` is read through `this` at the tap.
    openPanel = [this, pack, icon] { UI::Instance().ShowOfferInfo(pack, icon, onDone); };
}

void UIShopGold::Refresh() {
    ShowPack(Shop::Instance().GoldOnSale().at(idx), "Gold", "gold", Currency::Type::CHIPS);
}

void UIShopChips::Refresh() {
    ShowPack(Shop::Instance().Chips().at(idx), "Chips", "chips", Currency::Type::REAL_MONEY);
}

void UIShopMedals::Refresh() {
    ShowPack(Shop::Instance().Medals().at(idx), "Medals", "medals", Currency::Type::REAL_MONEY);
}
