/*
 * Shows a shop scene above its story and keeps the player's views and like in the hero's record of
 * that scene. Init fills the reader from one ShopScene and leaves it paused. Taps then start and
 * stop the animation and the sound together through SetPlaying, and Hide saves the hero's scenes
 * if the like was touched.
 */
#include "story/readers/ui/MenuReader.h"

#include "core/UserData.h"
#include "core/services/SfxPlayer.h"
#include "matchflow/tutorial/Tutorial.h"
#include "shell/UI.h"
#include "story/album/Album.h"

REGISTER_NODE(MenuReader);

void MenuReader::Awake() {
    MenuReaderBase::Awake();
    // The play icon shows only while the scene is paused, so its visibility is the state to switch
    // to.
    Bind("btnScene", [this] { SetPlaying(iconPlay.ActiveSelf()); });
    Bind("btnFullscreen", [this] { OnBtnFullscreenClick(); });
    Bind("btnFaq", [] { UI::Instance().ShowReaderFAQ("Scenes and Stories"); });
    BindButton(btnLike, [this] { OnBtnLikeClick(); });
}

void MenuReader::Init(const ShopScene& shownScene, Action onReaderClose) {
    scene = shownScene;
    needSave = false;
    InitStory(Album::TitleKey(scene), Album::StoryKey(scene), std::move(onReaderClose));
    picture.Init(scene);
    SfxPlayer::Instance().PlayScene(scene.Data().sfx);
    // PlayScene has to come first, so that this pauses the new sound along with the picture and
    // the first tap can unpause it.
    SetPlaying(false);

    Hero::Scene* record = SceneRecord();
    // Without a record there is nothing to count or like, so the controls are hidden and Init ends
    // here.
    controls.SetActive(record);
    if (!record) return;
    ++record->views;
    record->viewTime = UserData::Time();
    btnLike.SetActiveLook(record->like);
}

void MenuReader::Show() {
    MenuReaderBase::Show();
    if (scene.IsDone()) Tutorial::Instance().Show(Tutorial::StepType::READER, &picture.anim);
}

void MenuReader::Hide() {
    // The views and the like are stored together, once the reader closes.
    if (Hero* hero = scene.UserHero(); hero && needSave) hero->Save({HeroRecord::SCENES});
    needSave = false;
    picture.Clear();
    SfxPlayer::Instance().PauseScene();
    MenuReaderBase::Hide();
    SfxPlayer::Instance().PlayMusicMain();
}

Hero::Scene* MenuReader::SceneRecord() const {
    Hero* hero = scene.UserHero();
    return hero ? hero->GetScene(scene.sceneId, scene.isLimited) : nullptr;
}

void MenuReader::SetPlaying(bool isPlaying) {
    iconPlay.SetActive(!isPlaying);
    picture.anim.SetTimeScale(isPlaying ? 1 : 0);
    isPlaying ? SfxPlayer::Instance().UnpauseScene() : SfxPlayer::Instance().PauseScene();
}

void MenuReader::OnBtnLikeClick() {
    Hero::Scene& record = *SceneRecord();
    record.like = !record.like;
    // Stays set even if a second tap brings the old like back.
    needSave = true;
    btnLike.SetActiveLook(record.like);
    btnLike.PlayClip("pop");
    if (record.like) SfxPlayer::Instance().PlayLike();
}

void MenuReader::OnBtnFullscreenClick() {
    SetPlaying(false);
    UI::Instance().ShowFullscreen(scene.Data().anim, scene.Data().sfx);
}
