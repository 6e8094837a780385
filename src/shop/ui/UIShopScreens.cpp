#include "shop/ui/UIShopScreens.h"

#include "core/services/TimeString.h"
#include "engine/ui/ScrollView.h"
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
        if (block->IsOnOffer() != block->ActiveSelf()) block->Init();
    }
}

void UIShopScreen::ScrollToItem(const Node& section) const {
    // From the far end, the least move that shows the section puts it at the top of the view.
    ScrollView& scroll = *Ancestor<ScrollView>();
    scroll.SetProgress(1);
    scroll.BringIntoView(section);
}

void UIShopResourcesScreen::Update() {
    UIShopScreen::Update();
    const ChipsDiscount& discount = ChipsDiscount::Instance();
    Node& notice = Find("discount");
    if (notice.ActiveSelf() != discount.IsActive()) {
        notice.SetActive(discount.IsActive());
        Refresh();
    }
    Find<Text>("discountTimer").SetText(TimeString::GetTimeString(discount.TimeLeft()));
}
