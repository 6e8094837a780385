/*
 * Keeps a value from 0 to 1 in step with a filled image and a handle, and reads it from the
 * pointer's place.
 */
#include "engine/ui/Slider.h"

void Slider::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    attributes("value", value);
    SetValueWithoutNotify(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamp01(newValue);
    fill.SetFill(value);
    handle.SetAnchors({value, 0.5f}, {value, 0.5f});
}

void Slider::SetValue(float newValue) {
    if (Clamp01(newValue) == value) return;
    SetValueWithoutNotify(newValue);
    onValueChange(value);
}

bool Slider::OnPointerDown(const PointerEvent& event) {
    const Node& track = *handle.Parent();
    const Rect range = track.LocalRect();
    // The handle's parent is the track: 50 along a width of 200 gives 0.25.
    SetValue(Fraction(track.CanvasToLocal(event.position).x - range.min.x, range.size.x));
    return true;
}
