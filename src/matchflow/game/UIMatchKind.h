#pragma once

#include "matchflow/game/BoardCheer.h"

/// The combo's factor, popping up from the tile that was tapped.
class UIMatchKind : public BoardCheer {
public:
    /// `tilePos` is on the canvas. A `count` (the combo's level) of 0 shows nothing.
    void Show(Vec2 tilePos, int count);

private:
    void Configure(Attributes& attributes) override;

    Vec2 offset;
};
