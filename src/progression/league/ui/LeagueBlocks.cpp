/*
 * Turns League's rows and league ids into widgets. The group row builds on the plain player row
 * and derives its medal, arrows and prize from the player's index in Players, so it must be filled
 * again when the group changes.
 */
#include "progression/league/ui/LeagueBlocks.h"

#include "progression/league/ui/BtnLeagueMainReward.h"
#include "progression/league/ui/LeagueLook.h"

namespace {

/// The first places of a group wear a medal of their own.
constexpr int MEDALS = 3;

}  // namespace

REGISTER_NODE(UITopLeaguePlayer);
REGISTER_NODE(LeaderboardBlock);
REGISTER_NODE(UILeagueBlock);

void UITopLeaguePlayer::Init(const League::PlayerData& player) {
    LeagueLook::ShowPlayer(playerIcon, player);
    playerName.SetLiteral(player.name);
    score.SetText(player.score);
}

void LeaderboardBlock::Init(const League::PlayerData& player) {
    UITopLeaguePlayer::Init(player);
    const League& league = League::Instance();
    const League::Calendar& calendar = league.GetCalendar();
    const int place = league.GetPlace(player);
    const bool isLeader = place < MEDALS;
    // The own row is matched by id and goes before gold: the player in second place gets panelOwn,
    // yet still medal2.
    SetBackground(player.id == league.GetPlayer().id ? "ui/panelOwn" : isLeader ? "ui/panelGold" : "ui/panel");
    Find<Image>("leaderFrame").SetSprite(isLeader ? Format("leagues/medal{}", place + 1) : "");
    Find<Text>("playerPlace").SetText(place + 1);
    Find("arrowUp").SetActive(place < calendar.promoted);
    // In a small group promotion wins over relegation. With 3 promoted and 3 relegated, a group of
    // 10 falls from index 7, but a group of 4 from index 3, not 1.
    Find("arrowDown").SetActive(place >= std::max(Count(league.Players()) - calendar.relegated, calendar.promoted));

    const int chips = league.GetRoundReward(player);
    Find("reward").SetActive(chips > 0);
    Find<Text>("rewardCount").SetText(Format("x{}", chips));
}

void UILeagueBlock::Init(int leagueId) {
    SetBackground(LeagueLook::Plate(leagueId));
    LeagueLook::ShowLeague(*this, leagueId);
    BtnLeagueMainReward::ShowSeasonRewards(Find("rewards"), leagueId);
    Find<Text>("score").SetText(League::Instance().Score());
    Find("own").SetActive(leagueId == League::Instance().GetPlayer().leagueId);
}
