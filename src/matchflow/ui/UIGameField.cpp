/*
 * Tints three board layers from their layout colours towards configured end colours by one shared
 * heat.
 */
#include "matchflow/ui/UIGameField.h"

REGISTER_NODE(UIGameField);

void UIGameField::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    attributes("endFieldColor", field.end);
    attributes("endOutline1Color", outline1.end);
    attributes("endOutline2Color", outline2.end);
}

void UIGameField::UpdateColors(int idx, float t) {
    constexpr float LEVELS_COUNT = 5;
    // Level 2 with half its time left gives 2.5 / 5 = 0.5.
    const float heat = Clamp01((static_cast<float>(idx) + t) / LEVELS_COUNT);
    for (const Layer* layer : {&field, &outline1, &outline2})
        layer->node.SetColor(Lerp(layer->start, layer->end, heat));
}
