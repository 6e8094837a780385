#pragma once

#include "engine/ui/Toggle.h"

/// The bag's settings. Each control takes effect at once; the bag saves them when it closes.
class FrameSettings : public Node {
private:
    void Awake() override;
    void OnEnable() override;

    Toggle& toggleMatchIndicator = Find<Toggle>("toggleMatchIndicator");
    Toggle& toggleAutoBattle = Find<Toggle>("toggleAutoBattle");
};
