#pragma once

#include "engine/ui/Text.h"

struct ChestData;

/// One kind of thing that a chest holds, and how much of it. It hides itself when there is none.
class UIChestInfoReward : public Node {
public:
    void SetValue(int count) { SetValue(count, count); }
    void SetValue(int min, int max);

private:
    Text& value = Find<Text>("value");
};

/// All that a chest can hold in the player's arena.
class UIChestContents : public Node {
public:
    void Init(const ChestData& chest);
};
