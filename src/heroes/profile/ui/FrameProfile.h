#pragma once

#include "heroes/profile/ui/UIBtnProfileHack.h"
#include "heroes/profile/ui/UIBtnProfileUpgrade.h"
#include "heroes/profile/ui/UIProfileSkinsPage.h"
#include "shell/MenuBase.h"
#include "shell/controls/UITabs.h"

/// The page of one hero, owned or not, where the player upgrades and dresses the hero.
class FrameProfile : public MenuBase {
public:
    /// `canGoToAlbum` allows the ways out that lead to the hero's chat, and so close whatever lies below.
    void Init(const HeroData& heroData, bool canGoToAlbum, Action onClosed);
    void Show() override;
    void Hide() override;

    /// The player wants this hero in the squad, or out of it. The screen has closed by then.
    Event<Hero&> onSelect;

private:
    void Awake() override;
    void BindButtons();
    void Refresh();
    void RefreshHeader();
    void RefreshCurrencies();
    void OnHeroUpgrade();

    Node& portrait = Find("portrait");
    Skeleton& heroAnim = Find<Skeleton>("heroAnim");
    Skeleton& levelUpAnim = Find<Skeleton>("levelUpAnim");
    Text& level = Find<Text>("level");
    UIBtnProfileHack& btnHack = Find<UIBtnProfileHack>("btnHack");
    UIBtnProfileUpgrade& btnUpgrade = Find<UIBtnProfileUpgrade>("btnUpgrade");
    UITabs& pageSwitch = Find<UITabs>("pageSwitch");
    UIProfileSkinsPage& skinsPage = Find<UIProfileSkinsPage>("skinsPage");

    /// The player's entry, which every hero has.
    Hero* hero = nullptr;
    bool mayOpenChat = false;
};
