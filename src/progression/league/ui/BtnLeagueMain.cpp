/*
 * Feeds the league button in two ways: score and season timer are read from League on each update,
 * while the plate, league name, place and prizes change only when the button is enabled or League
 * raises onChange.
 */
#include "progression/league/ui/BtnLeagueMain.h"

#include "core/UserData.h"
#include "core/services/TimeString.h"
#include "progression/league/League.h"
#include "progression/league/ui/BtnLeagueMainReward.h"
#include "progression/league/ui/LeagueLook.h"

REGISTER_NODE(BtnLeagueMain);

void BtnLeagueMain::OnEnable() {
    League::Instance().onChange.Resubscribe(*this, [this] { Refresh(); });
    // The event tells only of later answers, so the present state is drawn at once.
    Refresh();
}

void BtnLeagueMain::Update() {
    Button::Update();
    const League& league = League::Instance();
    score.SetText(league.Score());
    timer.SetText(Tr("League.MainTimer", TimeString::GetTimeString(league.SeasonEndTime() - UserData::Time())));
}

void BtnLeagueMain::Refresh() {
    const League& league = League::Instance();
    const int leagueId = league.GetPlayer().leagueId;
    SetBackground(LeagueLook::Plate(leagueId));
    LeagueLook::ShowLeague(*this, leagueId);
    Find<Text>("place").SetKey("League.MainPlace", league.GetPlace(league.GetPlayer()) + 1);
    BtnLeagueMainReward::ShowSeasonRewards(Find("rewards"), leagueId);
}
