/*
 * Shows an unlocked scene as a skeleton, or a locked one as its preview.
 */
#include "story/album/ui/UIScenePicture.h"

#include "core/definitions/SceneData.h"
#include "core/definitions/ShopData.h"

REGISTER_NODE(UIScenePicture);

void UIScenePicture::Init(const ShopScene& scene) {
    const bool isUnlocked = scene.IsDone();
    picture.SetActive(!isUnlocked);
    anim.SetActive(isUnlocked);
    if (!isUnlocked) {
        Clear();
        return picture.SetSprite(scene.Data().preview);
    }
    anim.SetData(scene.Data().anim);
    // A zero time scale holds the clip started below at its beginning; the cleared track drops the
    // previous clip.
    anim.SetTimeScale(0);
    anim.ClearTrack();
    anim.Play("animation", true);
}
