#pragma once

#include "core/definitions/ShopData.h"
#include "core/player/Hero.h"
#include "story/album/ui/UIScenePicture.h"
#include "story/readers/ui/MenuReaderBase.h"

/// Reads one of a hero's scene stories, under the scene, which a tap plays and pauses.
class MenuReader : public MenuReaderBase {
public:
    void Init(const ShopScene& shownScene, Action onReaderClose);
    void Show() override;
    void Hide() override;

private:
    void Awake() override;

    /// Null for a locked scene.
    Hero::Scene* SceneRecord() const;
    void SetPlaying(bool isPlaying);
    void OnBtnLikeClick();
    void OnBtnFullscreenClick();

    UIScenePicture& picture = Find<UIScenePicture>("scene");
    Node& controls = Find("controls");
    Node& iconPlay = Find("iconPlay");
    UIButton& btnLike = Find<UIButton>("btnLike");
    ShopScene scene;
    /// The like has changed since the reader opened.
    bool needSave = false;
};
