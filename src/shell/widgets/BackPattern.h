#pragma once

#include "engine/ui/Image.h"

/// A rotated pattern that takes just the size it needs to cover its parent.
class BackPattern : public Image {
private:
    void Start() override;
};
