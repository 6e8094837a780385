#pragma once

#include <optional>

#include "engine/ui/ScrollView.h"
#include "matchflow/training/UITrainingItem.h"
#include "shell/MenuBase.h"

/// Practice against the bot, and the last matches of it. The next match stands ready for as long as this is open.
class MenuTraining : public MenuBase {
public:
    void Show() override;
    void OnBackPressed() override;

    /// Opens the training's charts: beside the reference's, if one is chosen.
    void ShowChart(const GameStats& training);

private:
    void Awake() override;

    void InitGame();
    Routine OfferGoWhenLoaded();
    void ListTrainings();
    void OnTrainingSelect(std::optional<GameStats> training);

    ScrollView& scroll = Find<ScrollView>("scroll");
    Node& emptyCaption = Find("emptyCaption");
    Node& reference = Find("reference");
    Text& referenceCaption = Find<Text>("referenceCaption");
    Node& btnGo = Find("btnGo");

    /// The reference. It outlasts a training match, so that the new one can be compared with it.
    std::optional<GameStats> selectedTraining;
};
