#pragma once

#include "core/definitions/ShopData.h"
#include "engine/ui/Text.h"

/// A speech bubble of the player's.
class UIMessengerMessage : public Node {
public:
    void Init(std::string line) { messageCaption.SetText(std::move(line)); }

private:
    Text& messageCaption = Find<Text>("messageCaption");
};

/// A speech bubble of the hero's. The last one of a chat carries the scene that it unlocked.
class UIMessengerHeroMessage : public UIMessengerMessage {
public:
    void Init(const HeroData& hero, std::string line);
    void AttachScene(const ShopScene& scene);
    /// Shows the typing dots in place of the bubble.
    void SetTyping(bool isTyping);

private:
    void Awake() override;

    void OnBtnSceneClick();

    ShopScene shopScene;
};
