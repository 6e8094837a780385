#include "shop/ui/UIShopScreens.h"

#include "core/UserData.h"
#include "core/services/TimeString.h"
#include "engine/assets/TextTable.h"
#include "shop/ChipsDiscount.h"
#include "shop/Shop.h"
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

void UIShopSalesScreen::Update() {
    UIShopScreen::Update();
    const TimeSpan timeLeft = Shop::Instance().PurgeTime() - UserData::Time();
    Find<Text>("cardsTimer").SetText(Tr("FrameShop.NewData") + " " + TimeString::GetTimeString(timeLeft));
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
