/*
 * Shows the day's rank chain, or the button that collects its reward once that can be taken.
 * Refresh redraws it when the start tab asks or the streak reports a change, while Update only
 * rewrites the countdown to the next purge.
 */
#include "shell/start/UIStartRankStreak.h"

#include "core/GameData.h"
#include "core/UserData.h"
#include "core/services/TimeString.h"
#include "engine/ui/Button.h"
#include "match/GamePlay.h"
#include "progression/streak/RankStreak.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"
#include "shell/widgets/CurrencyLook.h"

REGISTER_NODE(UIStartRankStreak_Stage);
REGISTER_NODE(UIStartRankStreak);

void UIStartRankStreak_Stage::Refresh(TierData::Rarity rank, bool isPassed) {
    SetSprite(GameData::Instance().Tier(rank).icon);
    SetGray(!isPassed);
    PlayClip(isPassed ? "FinRank" : "PassiveRank");
}

void UIStartRankStreak::Awake() {
    BindButton(Find<Button>("btnCollect"), [] { UI::Instance().ShowRankStreakPopup(); });
}

void UIStartRankStreak::Update() {
    timer.SetText(TimeString::GetTimeDigitString(UserData::Instance().NextPurgeTime() - UserData::Time()));
}

void UIStartRankStreak::Refresh() {
    RankStreak& streak = UserData::Instance().GetRankStreak();
    // Subscribed before the early return below, so a hidden chain still hears of a change that
    // makes it available.
    streak.onRefresh.Resubscribe(*this, [this] { Refresh(); });
    SetActive(streak.IsAvailable() && GamePlay::Instance().Mode() == GamePlay::GameMode::DUEL);
    if (!ActiveSelf()) return;

    int idx = 0;
    stages.Populate<UIStartRankStreak_Stage>(streak.Current().ranks, [&](auto& stage, TierData::Rarity rank) {
        // With StreakIdx 2 and four ranks, stages 0 and 1 are passed, and 2 and 3 stay grey.
        stage.Refresh(rank, idx++ < streak.StreakIdx());
    });

    const RankStreak::Reward& reward = streak.CurrentReward();
    const bool isGold = reward.Type() == Currency::Type::GOLD;
    // A reward of any type but GOLD gets the MOJO icon.
    Find<Image>("rewardIcon").SetSprite(CurrencyIcon(isGold ? Currency::Type::GOLD : Currency::Type::MOJO));
    Find<Text>("rewardCount").SetText(Format("x{}", reward.count));
    Find("btnCollect").SetActive(streak.CanCollectReward());
    stages.SetActive(!streak.CanCollectReward());
}
