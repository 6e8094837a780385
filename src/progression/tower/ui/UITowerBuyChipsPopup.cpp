/*
 * Wires each shop pack it finds to close the popup, then shows it.
 */
#include "progression/tower/ui/UITowerBuyChipsPopup.h"

#include "shop/ui/UIShopPack.h"

REGISTER_NODE(UITowerBuyChipsPopup);

void UITowerBuyChipsPopup::Show() {
    for (UIShopPack* slot : FindAll<UIShopPack>()) slot->Init([this] { Close(); });
    PopupBase::Show();
}
