/*
 * Connects the tab bar's buttons to the main menu's tabs, and updates the reward mark on events
 * and the reply counter every frame.
 */
#include "shell/main/UIMainButtons.h"

#include "core/UserData.h"
#include "core/services/SfxPlayer.h"
#include "matchflow/events/Trials.h"
#include "progression/road/Progress.h"
#include "shell/UI.h"
#include "story/dialogs/Replies.h"

REGISTER_NODE(UIMainBtn);
REGISTER_NODE(UIMainButtons);

void UIMainBtn::Awake() {
    OnClick([this] {
        // Each of these buttons must have a `page`, because the node is used without a check.
        UI::Instance().ShowMainFrame(*PageNode());
        SfxPlayer::Instance().PlayTabClick();
    });
}

void UIMainButtons::Init() {
    // `Init` may run again, hence `Resubscribe`.
    Trials::Instance().onRefresh.Resubscribe(*this, [this] { RefreshWarnings(); });
    UserData::Instance().onCurrencyChange.Resubscribe(*this, [this] { RefreshWarnings(); });
    RefreshWarnings();
}

void UIMainButtons::Select(const Node& tab) {
    for (UIMainBtn* button : buttons) button->SetActiveLook(button->PageNode() == &tab);
    RefreshWarnings();
}

void UIMainButtons::Update() {
    repliesValue.SetText(Replies::CounterText());
}

void UIMainButtons::RefreshWarnings() {
    progressWarning.SetActive(Progress::Instance().HasRewards());
}
