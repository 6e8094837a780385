#pragma once

#include "engine/ui/Text.h"

/// The badge on the board's button: the player's place, the time to the reset, and a dot while a prize waits.
class UIPartyLeaderboardBtn : public Node {
    // Polled, because taking the prize raises no event.
    void Update() override;

    Text& place = Find<Text>("place");
    Text& timer = Find<Text>("timer");
    Node& warning = Find("warning");
};
