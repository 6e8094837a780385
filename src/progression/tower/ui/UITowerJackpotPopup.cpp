/*
 * Adds up won chips while it is open and moves them to the local balance on hiding.
 */
#include "progression/tower/ui/UITowerJackpotPopup.h"

#include "core/UserData.h"
#include "shell/UI.h"

REGISTER_NODE(UITowerJackpotPopup);

void UITowerJackpotPopup::Awake() {
    Bind("btnOk", [this] { Close(); });
}

void UITowerJackpotPopup::Celebrate(int chips) {
    count += chips;
    value.SetText(count);
    Open();
}

void UITowerJackpotPopup::Hide() {
    // Taking the count and zeroing it together keeps a second Hide from adding the chips again.
    const int chips = std::exchange(count, 0);
    UserData::Instance().AddBalance(Currency::Type::CHIPS, chips);
    UI::Instance().ShowRewardBubble(Currency::Type::CHIPS, chips, &Find("btnOk"));
    PopupBase::Hide();
}
