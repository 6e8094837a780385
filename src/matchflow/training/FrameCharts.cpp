/*
 * Shows one or two matches as a chart with a data block for each side. The overload for players
 * turns them into statistics, calls the main Init and then adds the names.
 */
#include "matchflow/training/FrameCharts.h"

#include "match/players/Player.h"
#include "matchflow/training/RecordedMatch.h"

REGISTER_NODE(FrameCharts);

void FrameCharts::Awake() {
    for (Button* button : {&player1ChooseBtn, &player2ChooseBtn}) {
        BindButton(*button, [this] {
            Close();
            // Both buttons hand over the first side's match.
            onSelect(data);
        });
    }
}

void FrameCharts::Init(const GameStats& data1, const GameStats* data2, OnSelect onSelected) {
    // Kept as a copy, since a button may be pressed after a temporary argument is gone. The
    // comparison below reads it too, so it is set first.
    data = data1;
    onSelect = std::move(onSelected);
    chart.Init(data1, data2);
    chartData1.Init(&data1, chart.graphPlayer1);
    chartData2.Init(data2, chart.graphPlayer2);

    const auto isAnother = [this](const GameStats& training) { return !IsSameMatch(training, data); };
    blocked.SetActive(!data2 && std::ranges::any_of(Statistics::Instance().Trainings(), isAnother));
    for (Button* button : {&player1ChooseBtn, &player2ChooseBtn}) button->SetActive(onSelect != nullptr);
}

void FrameCharts::Init(const Player& player1, const Player& player2, OnSelect onSelected) {
    const GameStats rival = player2.Stats().CreateStats();
    Init(player1.Stats().CreateStats(), &rival, std::move(onSelected));
    chartData1.SetPlayer("FrameCharts.Match", player1.Name());
    chartData2.SetPlayer("FrameCharts.Enemy", player2.Name());
}
