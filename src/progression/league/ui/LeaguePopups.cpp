/*
 * Shows the results that League holds for the player's own row. Show fills the widgets before
 * PopupBase::Show, and the button closes the popup and then has League collect the prize.
 */
#include "progression/league/ui/LeaguePopups.h"

#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/league/ui/BtnLeagueMainReward.h"
#include "progression/league/ui/LeagueLook.h"

REGISTER_NODE(UILeagueRoundPopup);
REGISTER_NODE(UILeagueSeasonPopup);

namespace {

// A higher league id is a higher league, so a move from 4 to 5 is a promotion.
const char* MoveKey(const League::PlayerData& player) {
    if (player.leagueId == player.prevLeagueId) return "League.Popup.Stayed";
    return player.leagueId > player.prevLeagueId ? "League.Popup.Promoted" : "League.Popup.Relegated";
}

}  // namespace

void UILeagueRoundPopup::Awake() {
    Bind("btnOk", [this] {
        Close();
        League::Instance().CollectRoundReward();
    });
}

void UILeagueRoundPopup::Show() {
    const League& league = League::Instance();
    const League::PlayerData& player = league.GetPlayer();
    Find<Text>("playerName").SetLiteral(UserData::Instance().Name());
    Find<Text>("place").SetKey("League.Popup.Place", player.prevPlace + 1);
    Find<Text>("move").SetKey(MoveKey(player));
    // This is the league after the move, whereas the season popup shows the one before it.
    LeagueLook::ShowLeague(*this, player.leagueId);
    Find("rewards").SetActive(player.hasReward);
    Find<Text>("reward").SetText(Format("x{}", league.GetPrevRoundReward()));
    Find<Button>("btnOk").Label().SetKey(player.hasReward ? "League.Popup.BtnClaim" : "League.Popup.BtnClose");
    PopupBase::Show();
}

void UILeagueSeasonPopup::Awake() {
    Bind("btnOk", [this] {
        Close();
        League::Instance().CollectSeasonReward();
    });
}

void UILeagueSeasonPopup::Show() {
    const League& league = League::Instance();
    // The prize belongs to the league in which the season ended, not to the one the player has
    // moved to since.
    const int leagueId = league.GetPlayer().prevLeagueId;
    LeagueLook::ShowLeague(*this, leagueId);
    // CollectSeasonReward also pays the last round, so its chips are added here: a season prize of
    // 500 and a round prize of 100 show as 600.
    BtnLeagueMainReward::ShowSeasonRewards(Find("rewards"), leagueId, league.GetPrevRoundReward());
    PopupBase::Show();
}
