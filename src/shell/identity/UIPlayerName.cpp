/*
 * Copies the player's name and strength into two texts on every refresh.
 */
#include "shell/identity/UIPlayerName.h"

#include "core/UserData.h"

REGISTER_NODE(UIPlayerName);

void UIPlayerName::Refresh() {
    userName.SetLiteral(UserData::Instance().Name());
    strength.SetText(UserData::Instance().Strength());
}
