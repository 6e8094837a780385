#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// A bar, with an optional count on it. Colour it with `fill.color`.
class ProgressBar : public Node {
public:
    float Value() const { return fill.Fill(); }
    void SetValue(float fraction) { fill.SetFill(fraction); }
    /// Fills it and writes "count/goal" on it.
    void SetCount(int count, int goal);

private:
    Image& fill = Find<Image>("fill");
    Text& caption = Find<Text>("caption");
};
