/*
 * Builds the chat bubbles; a hero's bubble adds an icon, a typing state and a button for an
 * unlocked scene.
 */
#include "story/dialogs/ui/UIMessengerMessage.h"

#include "core/definitions/HeroData.h"
#include "engine/ui/Button.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"
#include "story/album/ui/UIScenePicture.h"

REGISTER_NODE(UIMessengerMessage);
REGISTER_NODE(UIMessengerHeroMessage);

void UIMessengerHeroMessage::Awake() {
    BindButton(Find<Button>("btnScene"), [this] { OnBtnSceneClick(); });
}

void UIMessengerHeroMessage::Init(const HeroData& hero, std::string line) {
    UIMessengerMessage::Init(std::move(line));
    Find<Image>("icon").SetSprite(hero.chatIcon);
}

void UIMessengerHeroMessage::AttachScene(const ShopScene& scene) {
    // Stored before the button is switched on, because the click handler opens whatever scene is
    // held here.
    shopScene = scene;
    Find("btnScene").SetActive(true);
    Find<UIScenePicture>("scene").Init(scene);
}

void UIMessengerHeroMessage::SetTyping(bool isTyping) {
    Find("typing").SetActive(isTyping);
    Find("message").SetActive(!isTyping);
}

void UIMessengerHeroMessage::OnBtnSceneClick() {
    UI::Instance().ShowReader(shopScene, {}, {});
    // Opened after the reader, so both screens are asked for by one tap.
    UI::Instance().ShowFullscreen(shopScene.Data().anim, shopScene.Data().sfx);
}
