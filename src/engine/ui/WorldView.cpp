/*
 * Converts cells to canvas units for its own size and for the children placed in it.
 */
#include "engine/ui/WorldView.h"

WorldView::WorldView() {
    EditBox().zoomsToFit = true;
}

void WorldView::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    // Must be read before "world", whose size is multiplied by it.
    attributes("unit", unit);
    if (Vec2 cells; attributes("world", cells)) SetWorldSize(cells);
}

void WorldView::SetWorldSize(Vec2 cells) {
    SetSize(cells * unit);
}

void WorldView::Place(Node& child, Vec2 cells) const {
    child.SetAnchors({0, 0}, {0, 0});
    child.SetAnchoredPosition(cells * unit);
}
