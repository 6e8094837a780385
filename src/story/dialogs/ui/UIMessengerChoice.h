#pragma once

#include "engine/ui/Button.h"
#include "story/dialogs/DialogData.h"

class Dialog;

/// One answer on offer, with the gifts that it costs. It cannot be sent until the player has them all.
class UIMessengerChoice : public Node {
public:
    void Init(std::string line, const Dialog& dialog, const DialogData::Response& response, Action onSend);

private:
    Node& gifts = Find("gifts");
    Button& btnSend = Find<Button>("btnSend");
};
