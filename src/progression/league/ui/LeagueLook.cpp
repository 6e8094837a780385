/*
 * Maps a league id to the sprites and texts that the button, blocks and popups share. Badge and
 * plate depend on the league's group alone, so only the name tells its divisions apart.
 */
#include "progression/league/ui/LeagueLook.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/identity/UIPlayerIcon.h"

namespace LeagueLook {

void ShowLeague(const Node& widget, int leagueId) {
    widget.Find<Image>("badge").SetSprite(Format("leagues/badge{}", League::GetLeagueGroup(leagueId)));
    // The id is captured by value, since the source may outlive this call.
    widget.Find<Text>("leagueName").SetSource([leagueId] {
        return League::GetLeagueName(leagueId) + " " + League::GetDivisionName(leagueId);
    });
}

std::string Plate(int leagueId) {
    return Format("leagues/plate{}", League::GetLeagueGroup(leagueId));
}

void ShowPlayer(UIPlayerIcon& icon, const League::PlayerData& player) {
    icon.SetAvatar(player.avatar);
    icon.SetFrame(player.frame);
    icon.SetFlag(player.flag);
    icon.SetPremiumFrame(player.isPremium);
}

}  // namespace LeagueLook
