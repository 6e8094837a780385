/*
 * Puts the currency's name into the texts, and shows the groups of nodes that belong to it.
 */
#include "shell/popups/UIPopupResources.h"

#include "engine/ui/Text.h"
#include "shop/ui/UIShopPack.h"

REGISTER_NODE(UIPopupResources);

void UIPopupResources::Init(Currency::Type type) {
    const std::string name = Currency::GetName(type);
    Find<Text>("title").SetKey("Popup.ResourceOfferTitle", name);
    Find<Text>("info").SetKey("Popup.ResourceOfferInfo", name);
    Find<Text>("info2").SetKey("Popup.ResourceOfferInfo2", name);

    // Switches both nodes of a group on or off, because an earlier `Init` may have shown another
    // currency.
    const auto showFor = [&](Currency::Type groupType, std::string_view packsId, std::string_view waysId) {
        Find(packsId).SetActive(type == groupType);
        Find(waysId).SetActive(type == groupType);
    };
    // Chips, gold and medals have groups; for another type all six nodes are hidden.
    showFor(Currency::Type::CHIPS, "chips", "waysChips");
    showFor(Currency::Type::GOLD, "gold", "waysGold");
    showFor(Currency::Type::MEDALS, "medals", "waysMedals");

    for (UIShopPack* slot : FindAll<UIShopPack>()) slot->Init([this] { Close(); });
}
