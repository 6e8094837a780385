/*
 * Shows a tile's sprite beside its remaining number, so 5 reads "x5".
 */
#include "matchflow/events/widgets/UITileOrder.h"

#include "core/definitions/ElementData.h"

REGISTER_NODE(UITileOrder);

void UITileOrder::Refresh(const ElementData& element, int left) {
    tile.SetSprite(element.sprite);
    count.SetText("x" + std::to_string(left));
}
