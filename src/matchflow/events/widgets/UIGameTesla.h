#pragma once

#include "engine/anim/Skeleton.h"
#include "matchflow/events/modes/pieces/TrialRawPower.h"
#include "matchflow/events/widgets/TrialWidget.h"

/// The sparks and the hum of the local coil, which rise with its charge, and its discharge into a hero's energy bar.
class UIGameTesla : public ModeWidget<TrialRawPower> {
public:
    /// Only the charges between empty and full have a look of their own; any other is ignored.
    void Refresh(int count);

private:
    void Init() override;
    void OnDisable() override;

    void Activate(const Hero* hero);
    /// Plays `animation` with `sound`, and then settles at that charge.
    void Change(const std::string& animation, const std::string& sound, int charge);
    void Settle(int charge);

    Skeleton& anim = Find<Skeleton>("anim");
};
