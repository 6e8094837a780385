#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/ui/Text.h"
#include "matchflow/events/modes/tasks/TrialSandCastle.h"
#include "matchflow/events/widgets/TrialWidget.h"

/// The local player's orders and the wave's countdown, over a castle that grows as they are filled.
class UIGameSandCastle : public ModeWidget<TrialSandCastle> {
private:
    void Init() override;
    void Update() override;

    void Refresh();
    void RefreshCastle(float progress);
    void PlayEffectWave();

    Node& orders = Find("orders");
    Text& done = Find<Text>("done");
    Text& failed = Find<Text>("failed");
    Node& countdown = Find("countdown");
    Text& timer = Find<Text>("timer");
    Skeleton& castle = Find<Skeleton>("castle");
    Skeleton& effectWave = Find<Skeleton>("effectWave");
};
