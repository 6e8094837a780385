#include "heroes/chests/ui/UIChestInfoArena.h"

#include "engine/ui/Image.h"
#include "heroes/chests/ChestData.h"
#include "shop/ui/UIChestInfoReward.h"

REGISTER_NODE(UIChestInfoArena);

void UIChestInfoArena::Init(const ChestData& chest) {
    Find<Image>("picture").SetSprite(chest.icon);
    Find<Text>("chestName").SetSource([&chest] { return chest.GetName(); });
    Find<UIChestContents>("contents").Init(chest);
}
