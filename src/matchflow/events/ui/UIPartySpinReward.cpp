/*
 * Shows one prize of the wheel with its picture, amount and chance, or as already won. The slot
 * keeps a pointer to the wheel's entry, so the entry must outlive its use here, and Refresh()
 * picks up a win without a new Init().
 */
#include "matchflow/events/ui/UIPartySpinReward.h"

#include <optional>

#include "core/GameData.h"
#include "core/definitions/ChestData.h"
#include "matchflow/events/Trials.h"
#include "shell/widgets/CurrencyLook.h"
#include "shop/gifts/GiftData.h"

REGISTER_NODE(UIPartySpinReward);

namespace {

struct PrizeLook {
    std::string icon;
    std::optional<int> count;  ///< None for a prize that is not counted.
};

PrizeLook LookOf(const SpinReward& prize) {
    const GameData& game = GameData::Instance();
    // The kinds are tried in order and the first whose data is found decides the look. An id that
    // is not found falls through, in the end to an empty look.
    if (const HeroData* hero = prize.dialog ? game.FindHero(prize.dialog->heroId) : nullptr) return {hero->chatIcon};
    if (const HeroData* hero = prize.hero ? game.FindHero(prize.hero->heroId) : nullptr) {
        return {hero->cardIcon, prize.hero->count};
    }
    if (const GiftData* gift = prize.gift ? game.FindGift(prize.gift->giftId) : nullptr) {
        return {gift->icon, prize.gift->count};
    }
    if (const ChestData* chest = prize.chest ? game.FindChest(prize.chest->chestId) : nullptr) return {chest->icon};
    if (prize.currency) return {CurrencyIcon(prize.currency->GetType()), prize.currency->count};
    return {};
}

/// With up to two decimals: "25%", "12.5%", "33.33%".
std::string Percentage(float fraction) {
    // Rounds in hundredths of a percent: 0.33333 becomes 3333, then 33.33. The "g" format drops
    // trailing zeros, so 0.25 gives "25%".
    return Format("{:g}%", std::round(fraction * 10000.0) / 100);
}

}  // namespace

void UIPartySpinReward::Init(const SpinReward& prize) {
    reward = &prize;
    const PrizeLook look = LookOf(prize);
    icon.SetSprite(look.icon);
    count.SetText(look.count ? Format("x{}", *look.count) : "");
    Find("chatMark").SetActive(prize.IsDialog());
    Find("cardMark").SetActive(prize.IsHero());
    Refresh();
}

void UIPartySpinReward::Refresh() {
    done.SetActive(!IsOpen());
    chance.SetActive(IsOpen());
    Find("prize").ApplyStyle(IsOpen() ? "filledSlot" : "emptySlot");
    // The chance is this prize's share of the total rate: 5 out of 40 is 0.125, shown as "12.5%".
    chance.SetText(Percentage(Fraction(reward->rate, Trials::Instance().GetTotalSpinsRate())));
}

bool UIPartySpinReward::IsOpen() const {
    // A slot without a prize counts as closed, so it can be asked before Init().
    return reward && !reward->IsDone();
}
