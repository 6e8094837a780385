#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/MenuBase.h"

/// The league: the best players of all, the player's own group, and the ladder.
class MenuLeague : public MenuBase {
public:
    void Show() override;

private:
    void Awake() override;
    void Update() override;

    void Refresh();
    void ShowTopPlayers();
    void ShowGroup();
    void ShowLadder();

    Text& score = Find<Text>("ownScore");
    Text& place = Find<Text>("ownPlace");
    Text& roundTimer = Find<Text>("roundTimer");
    Text& seasonTimer = Find<Text>("seasonTimer");
    ScrollView& playersScroll = Find<ScrollView>("playersScroll");
    ScrollView& leaguesScroll = Find<ScrollView>("leaguesScroll");
};
