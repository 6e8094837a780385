/*
 * Declares a button that is bound to one match at a time, with the callback for its press.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/record/Statistics.h"
#include "shell/identity/UICardIcon.h"

/// One stored training match in the list.
class UITrainingItem : public Button {
public:
    void Init(const GameStats& training, std::function<void(const GameStats&)> onPicked);

private:
    void Awake() override;

    Text& caption = Find<Text>("caption");
    Text& score = Find<Text>("score");
    // Their number in the layout limits how many heroes can be shown.
    const std::vector<UICardIcon*> cards = FindAll<UICardIcon>();
    GameStats data;
    std::function<void(const GameStats&)> onPick;
};
