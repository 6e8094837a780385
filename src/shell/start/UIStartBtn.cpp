/*
 * Switches a side button between its ready look and a countdown. Buttons with an Update of their
 * own poll their feature and pass the result to ShowState, while the plain ones wait for their
 * owner to call ShowState or ShowWhileRunning.
 */
#include "shell/start/UIStartBtn.h"

#include "core/UserData.h"
#include "core/services/TimeString.h"
#include "heroes/freeagent/FreeAgent.h"
#include "progression/afk/Afk.h"
#include "progression/tower/Tower.h"
#include "seasonpass/notebook/Notebook.h"

REGISTER_NODE(UIStartBtn);
REGISTER_NODE(UIStartAfkBtn);
REGISTER_NODE(UIStartAgentBtn);
REGISTER_NODE(UIStartNotebookBtn);
REGISTER_NODE(UIStartTowerHackBtn);

// The two looks exclude each other. A readyTime already past does no harm when isReady is true, as
// the timer is hidden.
void UIStartBtn::ShowState(bool isReady, DateTime readyTime) {
    readyLook.SetActive(isReady);
    timerValue.SetActive(!isReady);
    timerValue.SetText(TimeString::GetTimeStringShort(readyTime - UserData::Time()));
}

// Turns the span into a moment, which ShowState turns back into a span. Zero or less hides the
// button.
void UIStartBtn::ShowWhileRunning(TimeSpan left) {
    SetActive(left > TimeSpan());
    ShowState(false, UserData::Time() + left);
}

void UIStartAfkBtn::Update() {
    UIStartBtn::Update();
    const DateTime fullTime = Afk::Instance().FullTime();
    ShowState(fullTime <= UserData::Time(), fullTime);
}

void UIStartAgentBtn::Update() {
    UIStartBtn::Update();
    const FreeAgent& agent = FreeAgent::Instance();
    SetActive(agent.IsActive());
    ShowState(agent.CanPickup(), agent.NextPickupTime());
}

void UIStartNotebookBtn::Update() {
    UIStartBtn::Update();
    ShowState(false, Notebook::Instance().PurgeTime());
}

void UIStartTowerHackBtn::Update() {
    UIStartBtn::Update();
    ShowState(Tower::Instance().HasFreeStart(), Tower::Instance().FreeStartTime());
}
