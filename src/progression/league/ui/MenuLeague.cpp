/*
 * Draws the league screen from League's state. Opening the menu or an applied answer rebuilds the
 * podium, group and ladder, while the score and both timers are read on each update.
 */
#include "progression/league/ui/MenuLeague.h"

#include "core/UserData.h"
#include "core/services/TimeString.h"
#include "progression/league/ui/LeagueBlocks.h"

REGISTER_NODE(MenuLeague);

namespace {

void CenterOnChild(ScrollView& scroll, int index) {
    const Node& content = scroll.Content();
    // GetPlace returns the number of players for a row it does not find, which is past the last
    // child; the view then stays where it is.
    if (index >= 0 && index < content.ChildCount()) scroll.SetOffset(scroll.OffsetCentering(content.Child(index)));
}

}  // namespace

void MenuLeague::Awake() {
    League::Instance().onChange.Subscribe(*this, [this] {
        // A closed menu can skip the answer, because Show refreshes anyway.
        if (IsOpen()) Refresh();
    });
}

void MenuLeague::Show() {
    MenuBase::Show();
    Refresh();
}

void MenuLeague::Update() {
    League& league = League::Instance();
    score.SetText(league.Score());
    roundTimer.SetText(TimeString::GetTimeString(league.RoundEndTime() - UserData::Time()));
    seasonTimer.SetText(TimeString::GetTimeString(league.SeasonEndTime() - UserData::Time()));
    // Asked on each update, so a popup that must wait for the new group opens once League allows
    // it.
    league.ShowPopups();
}

void MenuLeague::Refresh() {
    ShowTopPlayers();
    ShowGroup();
    ShowLadder();
}

void MenuLeague::ShowTopPlayers() {
    const std::vector<League::PlayerData>& best = League::Instance().TopPlayers();
    const Node& podium = Find("topPlayers");
    for (int i = 0; i < podium.ChildCount(); ++i) {
        auto& slot = podium.Find<UITopLeaguePlayer>(Format("top{}", i + 1));
        // The podium has a fixed set of slots: with two players, top3 and beyond are hidden.
        slot.SetActive(i < Count(best));
        if (i < Count(best)) slot.Init(best[i]);
    }
}

void MenuLeague::ShowGroup() {
    const League& league = League::Instance();
    const int ownPlace = league.GetPlace(league.GetPlayer());
    place.SetKey("League.MainPlace", ownPlace + 1);
    playersScroll.Content().Populate<LeaderboardBlock>(
        league.Players(), [](LeaderboardBlock& row, const League::PlayerData& player) { row.Init(player); });
    // The rows must exist before one can be centred.
    CenterOnChild(playersScroll, ownPlace);
}

void MenuLeague::ShowLadder() {
    const League& league = League::Instance();
    int leagueId = 0;
    for (UILeagueBlock* block : leaguesScroll.Content().Populate<UILeagueBlock>(Count(league.Leagues()))) {
        // Blocks are numbered from 0 in child order, so a league id is also the child index used
        // for centring below.
        block->Init(leagueId++);
    }
    CenterOnChild(leaguesScroll, league.GetPlayer().leagueId);
}
