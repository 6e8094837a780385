#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/ui/Image.h"

struct ShopScene;

/// A story scene cropped to the node: its animation, frozen at the start, or its preview while it is locked.
class UIScenePicture : public Node {
public:
    void Init(const ShopScene& scene);
    /// Lets go of the animation.
    void Clear() { anim.SetData(""); }

    Skeleton& anim = Find<Skeleton>("anim");

private:
    Image& picture = Find<Image>("picture");
};
