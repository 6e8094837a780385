/*
 * Fills one reward entry, resolving a currency to its icon first. Init blanks any amount of zero
 * or below, while InitCounted writes it.
 */
#include "shell/widgets/UIPopupReward.h"

#include "shell/widgets/CurrencyLook.h"

REGISTER_NODE(UIPopupReward);

void UIPopupReward::Init(const std::string& iconAddress, int amount) {
    icon.SetSprite(iconAddress);
    count.SetText(amount > 0 ? Format("x{}", amount) : "");
}

void UIPopupReward::InitCounted(const std::string& iconAddress, int amount) {
    icon.SetSprite(iconAddress);
    count.SetText(Format("x{}", amount));
}

void UIPopupReward::Init(Currency::Type type, int amount) {
    Init(CurrencyIcon(type), amount);
}
