#pragma once

#include "core/definitions/Consts.h"
#include "engine/ui/Text.h"
#include "matchflow/training/UIChartGraph.h"

/// Two sides' graphs on one scale: the higher final score sets the height, and the longer side the seconds.
class UIChart : public Node {
public:
    void Init(const GameStats& data1, const GameStats* data2);

    UIChartGraph& graphPlayer1 = Find<UIChartGraph>("graphPlayer1");
    UIChartGraph& graphPlayer2 = Find<UIChartGraph>("graphPlayer2");

private:
    /// The labels of the score axis, from the bottom up.
    const std::vector<Text*> values = Find("values").FindAll<Text>();
    /// The labels of the time axis: the origin's, then each later one with the second it stands under.
    const Text& origin = Find<Text>("origin");
    const std::pair<Text*, int> timeLabels[2] = {{&Find<Text>("halfTime"), Consts::GAME_TIME / 2},
                                                 {&Find<Text>("fullTime"), Consts::GAME_TIME}};
};
