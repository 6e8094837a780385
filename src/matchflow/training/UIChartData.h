#pragma once

#include "engine/ui/Text.h"
#include "matchflow/training/UIChartGraph.h"
#include "shell/controls/UIToggle.h"

/// One side's figures, and the legend whose toggles show and hide the lines of its graph.
class UIChartData : public Node {
public:
    /// Null hides the block.
    void Init(const GameStats* data, UIChartGraph& ownGraph);
    /// Heads the block with who played, in place of when.
    void SetPlayer(const std::string& captionKey, const std::string& name);

private:
    void Awake() override;

    void ShowHeroes(const GameStats& data);
    void SetAll(bool isOn);
    void ApplyToggles();

    Text& caption = Find<Text>("heading");
    Node& player = Find("player");
    Text& playerName = Find<Text>("playerName");
    Text& score = Find<Text>("score");
    Text& accuracy = Find<Text>("accuracy");
    UIToggle& toggleAll = Find<UIToggle>("toggleAll");
    /// One for each series.
    const std::vector<UIToggle*> toggles = Find("toggles").Children<UIToggle>();
    UIChartGraph* graph = nullptr;
};
