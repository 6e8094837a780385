#include "shop/ui/blocks/UIShopBlock.h"

#include "core/UserData.h"
#include "core/services/TimeString.h"
#include "engine/assets/TextTable.h"

void UIShopBlock::Awake() {
    for (Button* button : std::initializer_list<Button*>{this, &btnBuy}) {
        BindButton(*button, [this] {
            if (IsOnOffer()) OnTap();
        });
    }
}

void UIShopBlock::Init() {
    SetActive(IsOnOffer());
    if (ActiveSelf()) Refresh();
}

void UIShopBlock::ShowTimer(DateTime end, const std::string& key) {
    const std::string timeLeft = TimeString::GetTimeString(end - UserData::Time());
    Find<Text>("timer").SetText(key.empty() ? timeLeft : Tr(key) + " " + timeLeft);
}
