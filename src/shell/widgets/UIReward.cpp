/*
 * Shows an icon with a text such as +25 and destroys the node two thirds of a second later.
 */
#include "shell/widgets/UIReward.h"

#include "shell/widgets/CurrencyLook.h"

REGISTER_NODE(UIReward);

void UIReward::Init(Currency::Type type, int amount) {
    constexpr float LIFE_SECONDS = 2.0f / 3;
    icon.SetSprite(CurrencyIcon(type));
    value.SetText(Format("+{}", amount));
    After(LIFE_SECONDS, [this] { Destroy(); });
}
