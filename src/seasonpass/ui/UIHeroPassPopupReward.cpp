#include "seasonpass/ui/UIHeroPassPopupReward.h"

#include "core/definitions/ChestData.h"
#include "core/definitions/ItemIds.h"
#include "core/definitions/SkinData.h"
#include "seasonpass/HeroPassReward.h"
#include "shell/widgets/CurrencyLook.h"

REGISTER_NODE(UIHeroPassPopupReward);

std::string UIHeroPassPopupReward::IconOf(const HeroPassReward& reward) {
    if (const ChestData* chest = reward.GetChest()) return chest->icon;
    if (const SkinData* skin = reward.GetSkin()) return skin->icon;
    if (reward.itemId == ItemIds::FADS) return "icons/cards";
    if (reward.itemId == ItemIds::CAKES) return CurrencyIcon(Currency::Type::CAKES);
    if (reward.itemId == "ckey_a") return CurrencyIcon(Currency::Type::KEYS_A);
    if (reward.itemId == "ckey_b") return CurrencyIcon(Currency::Type::KEYS_B);
    if (reward.itemId == "ckey_c") return CurrencyIcon(Currency::Type::KEYS_C);
    return CurrencyIcon(Currency::GetType(reward.itemId));
}

void UIHeroPassPopupReward::Init(const HeroPassReward& reward) {
    // A chest or a skin is a thing of its own, and stands without a count.
    Init(IconOf(reward), reward.IsSkin() || reward.IsChest() ? 0 : reward.count);
    // The days of double cards read the same in every language.
    if (reward.itemId == ItemIds::FADS) Find<Text>("count").SetText(Format("{} days", reward.FadsDays()));
}
