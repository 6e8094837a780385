#pragma once

#include <optional>

#include "core/definitions/ChestData.h"
#include "core/player/GameReward.h"
#include "engine/anim/Particles.h"
#include "matchflow/result/UIResultAchievements.h"
#include "matchflow/result/UIResultPlayer.h"
#include "matchflow/result/UIResultReward.h"
#include "matchflow/result/UIResultRewardItem.h"
#include "matchflow/result/UIResultTasks.h"
#include "shell/MenuBase.h"

/// Settles a finished match, shows its outcome and rewards, and leads on to the menus or the next duel.
class MenuResult : public MenuBase {
public:
    /// The match is cleared right after this, so all that is needed of it is taken here.
    void Show() override;
    void Hide() override;
    void OnBackPressed() override {}

    /// The player's grade, once for each result.
    Event<TierData::Rarity> onGameRank;

private:
    void Awake() override;

    void ShowOutcome();
    void ShowRewards();
    void ShowAchievements();

    void OnBtnOkClick();
    void OnBtnNextClick();
    bool CheckSaveLog(const GameLog& log) const;
    void UploadLog() const;
    /// Back to the main menu, and on to whatever the match has made due.
    void ShowMain() const;
    /// Says so when the match took the road's points back below the gate of the arena it was played in.
    void ShowLostArena() const;

    Node& result = Find("result");
    Particles& confetti = Find<Particles>("confetti");
    Image& resultRank = Find<Image>("resultRank");
    UIResultPlayer& player1 = Find<UIResultPlayer>("player1");
    UIResultPlayer& player2 = Find<UIResultPlayer>("player2");
    UIResultAchievements& achievements = Find<UIResultAchievements>("achievements");
    UIResultRewardItem& rewardItem = Find<UIResultRewardItem>("rewardItem");
    const std::vector<UIResultReward*> rewards = FindAll<UIResultReward>();
    UIResultTasks& tasksContainer = Find<UIResultTasks>("tasksContainer");
    Node& btnNext = Find("btnNext");

    bool isVictory = false;
    bool isTrial = false;
    GameReward reward;
    /// The arena that the road's points stood in before the match.
    int arenaBefore = 0;
    /// Of `reward.chest`, until OK shows them.
    std::optional<ChestReward> chestContents;
};
