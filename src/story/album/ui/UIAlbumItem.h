#pragma once

#include "core/definitions/ShopData.h"
#include "story/album/ui/UIScenePicture.h"

/// One card of the album: a scene to watch, or the reason why it is locked.
class UIAlbumItem : public Node {
public:
    void Init(const ShopScene& shownScene);

private:
    void Awake() override;
    void OnDisable() override { picture.Clear(); }

    UIScenePicture& picture = Find<UIScenePicture>("scene");
    ShopScene scene;
};
