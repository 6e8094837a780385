/*
 * Shows the player's name and strength, drawing both when enabled and again after each change of
 * state or squad.
 */
#include "shell/widgets/UIPlayerName.h"

#include "core/UserData.h"
#include "heroes/personalization/Personalization.h"

REGISTER_NODE(UIPlayerName);

void UIPlayerName::OnEnable() {
    Personalization::Instance().onStateChanged.Resubscribe(*this, [this] { Refresh(); });
    UserData::Instance().onSquadChange.Resubscribe(*this, [this] { Refresh(); });
    Refresh();
}

void UIPlayerName::Refresh() {
    userName.SetLiteral(UserData::Instance().Name());
    strength.SetText(UserData::Instance().Strength());
}
