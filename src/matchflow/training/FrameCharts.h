#pragma once

#include "match/record/Statistics.h"
#include "matchflow/training/UIChart.h"
#include "matchflow/training/UIChartData.h"
#include "shell/PopupBase.h"

class Player;

/// The statistics of one match, or of two side by side.
class FrameCharts : public PopupBase {
public:
    /// Gets the first match, if the player chooses it as the reference.
    using OnSelect = std::function<void(const GameStats&)>;

    /// Without `onSelected` there is nothing to choose.
    void Init(const GameStats& data1, const GameStats* data2, OnSelect onSelected);
    /// The two sides of the match that has just ended.
    void Init(const Player& player1, const Player& player2, OnSelect onSelected);

private:
    void Awake() override;

    UIChart& chart = Find<UIChart>("chart");
    UIChartData& chartData1 = Find<UIChartData>("chartData1");
    UIChartData& chartData2 = Find<UIChartData>("chartData2");
    Button& player1ChooseBtn = chartData1.Find<Button>("btnChoose");
    Button& player2ChooseBtn = chartData2.Find<Button>("btnChoose");
    /// Takes the second block's place while there is another training to compare with.
    Node& blocked = Find("blocked");

    GameStats data;
    OnSelect onSelect;
};
