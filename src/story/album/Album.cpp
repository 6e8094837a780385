/*
 * Builds the album's list of scenes from the hero definitions and the player's records, and names
 * the text keys of each scene. Scenes gathers every scene of the chosen heroes, then Passes drops
 * those that the filter rejects, which keeps the order.
 */
#include "story/album/Album.h"

#include "core/player/Hero.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"

namespace {

constexpr int FIRST_STORY = 1;
constexpr int FIRST_LIMITED_STORY = 5;

/// Null while the scene is locked. Regular scenes count only once the player has the hero.
const Hero::Scene* RecordOf(const ShopScene& scene) {
    Hero* hero = scene.UserHero();
    if (!hero || (!scene.isLimited && !hero->IsAvailable())) return nullptr;
    return hero->GetScene(scene.sceneId, scene.isLimited);
}

// The like filter wins over the ownership filter, since a liked scene has a record and so is
// unlocked. With onlyOwned and regular scenes 0 and 1 unlocked, 0, 1 and 2 pass and 3 does not.
bool Passes(const ShopScene& scene, const Album::Filter& filter) {
    if (scene.isLimited && scene.Data().isFanfic) return false;
    const Hero::Scene* record = RecordOf(scene);
    if (filter.onlyLiked) return record && record->like;
    if (!filter.onlyOwned || record) return true;
    return !scene.isLimited && RecordOf({scene.hero, scene.sceneId - 1, false});
}

}  // namespace

std::vector<ShopScene> Album::Scenes(const Filter& filter) {
    std::vector<ShopScene> scenes;
    for (const HeroData* hero : filter.heroes) {
        for (int id = 0; id < Count(hero->scenes); ++id) scenes.push_back({hero, id, false});
        for (int id = 0; id < Count(hero->limitedScenes); ++id) scenes.push_back({hero, id, true});
    }
    std::erase_if(scenes, [&](const ShopScene& scene) { return !Passes(scene, filter); });
    return scenes;
}

// Regular ids 0 to 3 give Story1 to Story4, and limited id 0 gives Story5. A fifth regular scene
// would share Story5 with the first limited one.
std::string Album::StoryKey(const ShopScene& scene) {
    return Format("{}.Story{}", scene.hero->Id(),
                  scene.sceneId + (scene.isLimited ? FIRST_LIMITED_STORY : FIRST_STORY));
}

std::string Album::TitleKey(const ShopScene& scene) {
    return StoryKey(scene) + "_Title";
}
