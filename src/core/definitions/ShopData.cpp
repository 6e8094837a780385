/*
 * Resolves the shop's references to scenes and chests: a ShopScene goes through the hero's scene
 * lists and the player's data, a chest offer through the JSON in its catalog item.
 */
#include "core/definitions/ShopData.h"

#include "core/GameData.h"
#include "core/UserData.h"
#include "engine/base/Record.h"

namespace {

struct ChestCustomData {
    std::string id;

    void Fields(Record& r) { r("id", id); }
};

}  // namespace

const SceneData& ShopScene::Data() const {
    // `at` throws std::out_of_range for an index outside the chosen list.
    return (isLimited ? hero->limitedScenes : hero->scenes).at(sceneId);
}

Hero* ShopScene::UserHero() const {
    return UserData::Instance().FindHero(hero->Id());
}

bool ShopScene::IsDone() const {
    Hero* owner = UserHero();
    return owner && owner->GetScene(sceneId, isLimited);
}

bool ShopScene::IsAvailable() const {
    // IsDone comes before the call on UserHero, as it is true only when that pointer is not null.
    return !isLimited && IsDone() && UserHero()->IsAvailable();
}

const ChestData* ShopData::Chest::GetChestData() const {
    if (item.customData.empty()) return nullptr;
    return GameData::Instance().FindChest(FromJson<ChestCustomData>(item.customData).id);
}

void ShopData::Fields(Record& r) {
    r("excludedSkin", excludedSkin)("commonRewards", commonRewards)("rareRewards", rareRewards);
    if (commonRewards.empty() || rareRewards.empty()) r.Fail("the wheel needs common and rare prizes for its strip");
}
