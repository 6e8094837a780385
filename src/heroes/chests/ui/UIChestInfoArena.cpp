/*
 * Shows a chest's picture, name and contents; the name source holds a reference, so the chest must
 * outlive that source.
 */
#include "heroes/chests/ui/UIChestInfoArena.h"

#include "core/definitions/ChestData.h"
#include "engine/ui/Image.h"
#include "shop/ui/UIChestInfoReward.h"

REGISTER_NODE(UIChestInfoArena);

void UIChestInfoArena::Init(const ChestData& chest) {
    Find<Image>("picture").SetSprite(chest.icon);
    Find<Text>("chestName").SetSource([&chest] { return chest.GetName(); });
    Find<UIChestContents>("contents").Init(chest);
}
