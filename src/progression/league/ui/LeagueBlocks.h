#pragma once

#include "engine/ui/Text.h"
#include "progression/league/League.h"
#include "shell/identity/UIPlayerIcon.h"

/// A player's icon, name and crowns: as it stands, one of the best players of all.
class UITopLeaguePlayer : public Node {
public:
    void Init(const League::PlayerData& player);

private:
    UIPlayerIcon& playerIcon = Find<UIPlayerIcon>("playerIcon");
    Text& playerName = Find<Text>("playerName");
    Text& score = Find<Text>("score");
};

/// A row of the player's group: also the place, its prize, and whether it leads up or down the ladder.
class LeaderboardBlock : public UITopLeaguePlayer {
public:
    void Init(const League::PlayerData& player);
};

/// One league of the ladder, with its season's prizes. The player's own carries their icon.
class UILeagueBlock : public Node {
public:
    void Init(int leagueId);
};
