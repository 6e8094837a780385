/*
 * Fills an album card with a scene's picture and title, and either a watch button or the reason
 * for the lock.
 */
#include "story/album/ui/UIAlbumItem.h"

#include "core/definitions/HeroData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"
#include "story/album/Album.h"

REGISTER_NODE(UIAlbumItem);

namespace {

std::string BlockReason(const ShopScene& scene) {
    // Tested before the id, because a limited scene can also have id 0 and must not ask for the
    // hero.
    if (scene.isLimited) return Tr("MenuReader.PartyOnly");
    if (scene.sceneId == 0) return Tr("MenuReader.AgentNotHired");
    return Tr("MenuReader.UnblockPrevious", scene.hero->heroName);
}

}  // namespace

void UIAlbumItem::Awake() {
    // Bound once: the handler reads `scene` at the click, so it opens whatever Init stored last.
    BindButton(Find<Button>("btnWatch"), [this] { UI::Instance().ShowReader(scene, {}, {}); });
}

void UIAlbumItem::Init(const ShopScene& shownScene) {
    scene = shownScene;
    picture.Init(scene);
    Find<Text>("title").SetKey(Album::TitleKey(scene));
    Find("btnWatch").SetActive(scene.IsDone());
    Find("blocked").SetActive(!scene.IsDone());
    Find<Text>("blockedText").SetText(BlockReason(scene));
}
