#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/// The season pass at a glance: the step, its points, the time left, and marks for what waits to be collected.
class UIHeroPassProgress : public Button {
public:
    void Refresh();
    void RefreshWarnings();

private:
    void OnEnable() override;
    void Update() override;

    Text& timer = Find<Text>("timer");
};
