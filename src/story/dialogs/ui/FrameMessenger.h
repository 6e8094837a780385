#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

class Hero;
class UIMessengerConversation;
struct HeroData;

/// The main menu's chat tab: the heroes, the chosen hero's chats and the chosen chat's conversation.
class FrameMessenger : public Node {
public:
    FrameMessenger();

    /// Chooses the hero to open on, once. A hero without a chat gives way to the first of the list.
    void Init(const HeroData& heroData);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { RefreshEnergy(); }

    void InitHeroes();
    void InitChats(Hero& hero);
    void OnHeroChange(Hero& hero);
    void OnChatChange(Hero& hero, int dialogId);
    void RefreshChats();
    void RefreshEnergy();

    Text& energyValue = Find<Text>("energyValue");
    Text& energyTimer = Find<Text>("energyTimer");
    ScrollView& heroes = Find<ScrollView>("heroes");
    Text& heroName = Find<Text>("heroName");
    ScrollView& chats = Find<ScrollView>("chats");
    Node& noChat = Find("noChat");
    UIMessengerConversation& messages;
    const HeroData* initialHeroData = nullptr;
};
