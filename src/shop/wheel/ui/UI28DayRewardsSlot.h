#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct WheelReward;

/// One pocket of the wheel.
class UI28DayRewardsItem : public Node {
public:
    void Init(const WheelReward& reward);
};

/// One prize in the list: the copies left and their chance.
class UI28DayRewardsSlot : public Node {
public:
    void Init(int prize);
};
