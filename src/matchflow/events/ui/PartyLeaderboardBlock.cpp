/*
 * Fills one row of the leaderboard from a player's record and a place counted from 0. The prize is
 * looked up by place in the shared board, and the player's id is compared with the local one to
 * pick the background.
 */
#include "matchflow/events/ui/PartyLeaderboardBlock.h"

#include "core/Net.h"
#include "engine/ui/Text.h"
#include "progression/boards/PartyLeaderboard.h"
#include "shell/identity/UIPlayerIcon.h"

REGISTER_NODE(PartyLeaderboardBlock);

namespace {

constexpr int LEADERS_COUNT = 3;

}  // namespace

void PartyLeaderboardBlock::Init(const DailyBoard::Player& player, int place) {
    const bool isLocal = player.id == Net::Instance().PlayFabId();
    const bool isLeader = place < LEADERS_COUNT;
    // The player's own panel takes precedence, even in the top three.
    SetBackground(isLocal ? "ui/panelOwn" : isLeader ? "ui/panelGold" : "ui/panel");
    Find<Image>("leaderFrame").SetSprite(isLeader ? Format("party/place{}", place + 1) : "");
    // Place 0 shows the frame "party/place1" and no number; place 3 shows no frame and the number
    // 4.
    Find<Text>("playerPlace").SetText(isLeader ? "" : std::to_string(place + 1));
    ShowPlayer(player);
    ShowPrize(place);
}

void PartyLeaderboardBlock::ShowPlayer(const DailyBoard::Player& player) {
    auto& playerIcon = Find<UIPlayerIcon>("playerIcon");
    playerIcon.SetAvatar(player.avatar);
    playerIcon.SetFrame(player.frame);
    playerIcon.SetFlag(player.flag);
    playerIcon.SetPremiumFrame(player.isPremium);
    Find<Text>("playerName").SetLiteral(player.name);
    // A negative score is shown as 0.
    Find<Text>("playerMedals").SetText(std::max(player.medals, 0));
}

void PartyLeaderboardBlock::ShowPrize(int place) {
    const std::vector<int>& prizes = PartyLeaderboard::Instance().Prizes();
    // Prizes run from the first place down, so with ten of them places 0 to 9 show one.
    const bool hasPrize = place < Count(prizes);
    Find("reward").SetActive(hasPrize);
    if (hasPrize) Find<Text>("rewardMedals").SetText(Format("x{}", prizes[place]));
}
