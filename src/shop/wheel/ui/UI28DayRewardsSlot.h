#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct WheelReward;

/// One pocket of the wheel.
class UI28DayRewardsItem : public Node {
public:
    void Init(const WheelReward& reward);

protected:
    void Update() override;

private:
    Image& icon = Find<Image>("icon");
    Skeleton& figure = Find<Skeleton>("figure");
};

/// One prize in the list: the copies left and their chance.
class UI28DayRewardsSlot : public Node {
public:
    void Init(int prize);
};
