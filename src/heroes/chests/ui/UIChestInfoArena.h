#pragma once

#include "engine/scene/Node.h"

struct ChestData;

/// A chest's picture and name over what it holds in the player's arena, for any screen to place.
class UIChestInfoArena : public Node {
public:
    void Init(const ChestData& chest);
};
