#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "shell/MenuBase.h"

class UIPartySpinReward;
struct SpinReward;

/// The screen of the running event: its rules, its wheel of prizes, and the way into its matches.
class MenuParty : public MenuBase {
public:
    MenuParty();

    void Show() override;
    void OnBackPressed() override;

private:
    void Awake() override;
    void Update() override;

    /// `Bind` for a button that does nothing while the wheel runs.
    void BindWhileIdle(std::string_view buttonId, Action action);
    void Refresh();
    void RefreshSpins();
    void RefreshBtnPlay();

    void OnBtnPlayClick();
    /// Takes one energy, or chips when there is none. False when the player can afford neither.
    bool PayForMatch();
    void StartGame();

    void OnBtnSpinClick();
    /// `onTaken` runs when the prize's popup closes.
    Routine RunWheel(const SpinReward* prize, Action onTaken);
    void Highlight(const UIPartySpinReward* litSlot);

    Text& endTimer = Find<Text>("endTimer");
    Text& nextTimer = Find<Text>("nextTimer");
    Text& energy = Find<Text>("energy");
    Text& energyTimer = Find<Text>("energyTimer");
    Node& btnPlay = Find("btnPlay");
    /// Slot i shows the event's prize i.
    const std::vector<UIPartySpinReward*> spinRewards;
    /// The screen stays until this has ended, so that the player sees what they have won.
    RoutineHandle wheelRun;
};
