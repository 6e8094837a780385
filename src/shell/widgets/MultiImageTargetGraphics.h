#pragma once

#include "engine/ui/Image.h"

/// Groups the images that make up one control, so that they can be treated alike.
class MultiImageTargetGraphics : public Node {
public:
    std::vector<Image*> GetTargetGraphics() const { return FindAll<Image>(); }
};
