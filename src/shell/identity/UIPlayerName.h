#pragma once

#include "engine/ui/Text.h"

/// The player's name and squad power, kept up to date.
class UIPlayerName : public Node {
private:
    void OnEnable() override { Refresh(); }
    // Polled, because a new hero or skin raises the power without an event.
    void Update() override { Refresh(); }
    void Refresh();

    Text& userName = Find<Text>("userName");
    Text& strength = Find<Text>("strength");
};
