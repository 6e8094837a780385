#pragma once

#include "engine/base/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/// A side button of the start screen. It either counts down or sparkles, with the word `ready.key`, to be tapped.
class UIStartBtn : public Button {
public:
    void ShowState(bool isReady, DateTime readyTime);
    /// For an offer: shows the button and its countdown only while there is time left.
    void ShowWhileRunning(TimeSpan left);

private:
    Text& timerValue = Find<Text>("timerValue");
    Node& readyLook = Find("readyLook");
};

/// Counts down until the store of idle rewards is full.
class UIStartAfkBtn : public UIStartBtn {
    void Update() override;
};

/// Counts down to the free agent's next card, and goes once the hero has joined.
class UIStartAgentBtn : public UIStartBtn {
    void Update() override;
};

/// Counts down to the notebook's next task.
class UIStartNotebookBtn : public UIStartBtn {
    void Update() override;
};

/// Counts down to the tower's next free run.
class UIStartTowerHackBtn : public UIStartBtn {
    void Update() override;
};
