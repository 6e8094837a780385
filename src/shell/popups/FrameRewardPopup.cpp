/*
 * Lists an offered reward and grants it on OK. `GiveReward` puts the hero's and the chest's
 * reveals in `actions`; each gets `next` as its callback, which starts the following one, and once
 * none is left the popup queue moves on.
 */
#include "shell/popups/FrameRewardPopup.h"

#include "core/UserData.h"
#include "core/definitions/ChestData.h"
#include "shell/UI.h"
#include "shell/widgets/UIPopupReward.h"

REGISTER_NODE(FrameRewardPopup);

namespace {

std::vector<std::pair<Currency::Type, int>> AmountsOf(const GameData::Reward& reward) {
    using enum Currency::Type;
    std::vector<std::pair<Currency::Type, int>> amounts{
        {GOLD, reward.gold}, {CHIPS, reward.chips}, {TICKETS_HEROPASS, reward.heroPassTickets}};
    // Gold 500, chips 0 and one ticket leave two entries, the gold and the ticket.
    std::erase_if(amounts, [](const auto& amount) { return amount.second <= 0; });
    return amounts;
}

}  // namespace

void FrameRewardPopup::Awake() {
    Bind("btnOk", [this] {
        Close();
        GiveReward();
    });
}

void FrameRewardPopup::Init(const GameData::Reward& offered) {
    reward = offered;
    rewardsContainer.DestroyChildren();
    for (const auto& [type, count] : AmountsOf(reward)) rewardsContainer.Add<UIPopupReward>().Init(type, count);
    if (reward.chest) rewardsContainer.Add<UIPopupReward>().Init(reward.chest->icon);
    if (reward.hero.hero) rewardsContainer.Add<UIPopupReward>().Init(reward.hero.hero->miniIcon, reward.hero.count);
}

void FrameRewardPopup::GiveReward() {
    UserData& user = UserData::Instance();
    const Action next = [this] { NextReward(); };
    if (const HeroData* hero = reward.hero.hero) {
        user.AddHero(hero, 0, reward.hero.count, true);
        actions.push_back([hero, next] { UI::Instance().ShowNewHero(*hero, next); });
    }
    if (const ChestData* chest = reward.chest) {
        actions.push_back([chest, next] { UI::Instance().ShowChestOpen(*chest, next); });
    }
    for (const auto& [type, count] : AmountsOf(reward)) user.Grant(type, count);
    user.SetIsPreregRewardCollected(true);
    // Saved before the first reveal, so that quitting during the reveals does not lose what was
    // granted above.
    user.SaveCommon();
    NextReward();
}

void FrameRewardPopup::NextReward() {
    if (actions.empty()) return UI::Instance().MovePopupsQueue();
    // Taken out of the queue before it runs, because the reveal may call `NextReward` again before
    // it returns.
    const Action reveal = std::move(actions.front());
    actions.pop_front();
    reveal();
}
