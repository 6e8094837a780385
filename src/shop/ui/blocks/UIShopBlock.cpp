/*
 * Shows or hides an offer, passes taps on the block or its button to OnTap, and keeps the
 * countdown running.
 */
#include "shop/ui/blocks/UIShopBlock.h"

#include "core/UserData.h"
#include "core/services/TimeString.h"
#include "engine/assets/TextTable.h"
#include "shell/MenuBase.h"

void UIShopBlock::Awake() {
    for (Button* button : std::initializer_list<Button*>{this, &btnBuy}) {
        BindButton(*button, [this] {
            // An offer can end after it was last drawn, and subclasses dereference it in OnTap
            // without a check.
            if (IsOnOffer()) OnTap();
        });
    }
}

void UIShopBlock::Init() {
    SetActive(IsOnOffer());
    if (ActiveSelf()) Refresh();
}

void UIShopBlock::Update() {
    Button::Update();
    const std::optional<DateTime> end = TimerEnd();
    if (!end) return;
    Find<Text>("timer").SetText(Tr("FrameShop.BoostTimer") + "\n" + TimeString::GetTimeString(*end - UserData::Time()));
}
