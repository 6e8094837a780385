#pragma once

#include "engine/scene/Node.h"

/// The volumes and the way out, sliding down over the arena. The match runs on meanwhile.
class UIGameSettings : public Node {
public:
    /// Asks whether to leave the match, which then has no result.
    static void OfferSurrender();

    void Show();
    void Hide(bool immediate);

    /// True when the panel opens, false when it closes.
    Event<bool> onVisibilityChange;

private:
    void Configure(Attributes& attributes) override;
    void Awake() override;

    float showPosY = 0;
    float hidePosY = 0;
    float slideDuration = 0;
};
