#pragma once

#include "engine/ui/Text.h"
#include "matchflow/training/UIChartGraph.h"

/// Two sides' graphs on one scale, which the higher final score sets.
class UIChart : public Node {
public:
    void Init(const GameStats& data1, const GameStats* data2);

    UIChartGraph& graphPlayer1 = Find<UIChartGraph>("graphPlayer1");
    UIChartGraph& graphPlayer2 = Find<UIChartGraph>("graphPlayer2");

private:
    /// The labels of the score axis, from the bottom up.
    const std::vector<Text*> values = Find("values").FindAll<Text>();
};
