#pragma once

#include "engine/anim/Skeleton.h"
#include "shell/MenuBase.h"

struct HeroData;

/// A hero at full size, over the name plate.
class FrameHeroFullscreen : public MenuBase {
public:
    void Init(const HeroData& heroData);

private:
    void OnDisable() override { anim.SetData(""); }

    Skeleton& anim = Find<Skeleton>("anim");
};
