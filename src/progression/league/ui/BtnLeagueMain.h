#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/// The start screen's league button: the league, the player's place and crowns, and the season's prize and end.
class BtnLeagueMain : public Button {
public:
    void Refresh();

private:
    void OnEnable() override;
    void Update() override;

    Text& score = Find<Text>("score");
    Text& timer = Find<Text>("timer");
};
