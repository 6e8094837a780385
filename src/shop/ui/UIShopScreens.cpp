/*
 * Refreshes the packs and blocks of a page, and calls Init again on a block whose offer has begun
 * or ended. The resources page also follows the chips discount.
 */
#include "shop/ui/UIShopScreens.h"

#include "core/services/TimeString.h"
#include "shop/ChipsDiscount.h"
#include "shop/ui/UIShopPack.h"
#include "shop/ui/blocks/UIShopBlock.h"

REGISTER_NODE(UIShopSalesScreen);
REGISTER_NODE(UIShopResourcesScreen);

void UIShopScreen::Refresh() {
    for (UIShopPack* pack : FindAll<UIShopPack>()) pack->Init();
    for (UIShopBlock* block : FindAll<UIShopBlock>()) block->Init();
}

void UIShopScreen::Update() {
    for (UIShopBlock* block : FindAll<UIShopBlock>()) {
        // Comparing first keeps Init, and the full refresh it brings, to the moments of change.
        if (block->IsOnOffer() != block->ActiveSelf()) block->Init();
    }
}

void UIShopResourcesScreen::Update() {
    UIShopScreen::Update();
    const ChipsDiscount& discount = ChipsDiscount::Instance();
    Node& notice = Find("discount");
    // The notice's own visibility stands for the last known state, so the page refreshes once when
    // the discount starts and once when it ends.
    if (notice.ActiveSelf() != discount.IsActive()) {
        notice.SetActive(discount.IsActive());
        Refresh();
    }
    Find<Text>("discountTimer").SetText(TimeString::GetTimeString(discount.TimeLeft()));
}
