/*
 * Shows the player's PlayFab id with the application version, and copies the id on request.
 */
#include "shell/bag/FrameAccount.h"

#include "core/Net.h"
#include "engine/run/Application.h"
#include "engine/ui/Text.h"

REGISTER_NODE(FrameAccount);

void FrameAccount::Awake() {
    Bind("btnCopy", [] { Application::CopyToClipboard(Net::Instance().PlayFabId()); });
}

void FrameAccount::Show() {
    // Both texts are filled at each showing, before the popup appears.
    Find<Text>("playerId").SetLiteral(Net::Instance().PlayFabId());
    Find<Text>("version").SetKey("FrameAccount.Version", Application::Version());
    PopupBase::Show();
}
