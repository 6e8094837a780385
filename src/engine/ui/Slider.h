#pragma once

#include "engine/ui/Image.h"

/// A value from 0 to 1, set by touching or dragging. Its layout has an image "fill" and a node "handle".
class Slider : public Node {
public:
    Slider() { SetRaycastTarget(true); }

    float Value() const { return value; }
    /// Raises `onValueChange` when the value changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    bool OnPointerDown(const PointerEvent& event) override;
    bool OnDragBegin(const PointerEvent&) override { return true; }
    void OnDrag(const PointerEvent& event) override { OnPointerDown(event); }
    void OnPointerUp(const PointerEvent&) override { onRelease(value); }

    Event<float> onValueChange;
    /// The value that a touch or a drag has left, for what costs too much to do at every change.
    Event<float> onRelease;

protected:
    void Configure(Attributes& attributes) override;

private:
    Image& fill = Find<Image>("fill");
    Node& handle = Find("handle");
    float value = 0;
};
