#pragma once

#include "shell/widgets/UIPopupReward.h"

/// One part of a league's season prize.
class BtnLeagueMainReward : public UIPopupReward {
public:
    /// Fills `slots` with the league's chips, raised by `extraChips`, and then its chests.
    static void ShowSeasonRewards(Node& slots, int leagueId, int extraChips = 0);
};
