#pragma once

#include "shell/MenuBase.h"
#include "shell/controls/UIButton.h"
#include "shell/controls/UIDropdown.h"
#include "shell/controls/UIPageSwitch.h"
#include "shell/controls/UIToggle.h"
#include "story/album/ui/UIAlbumItem.h"

/// The gallery of story scenes, in pages, filtered by hero, by like and by ownership.
class MenuAlbum : public MenuBase {
public:
    /// Opens on all of that hero's scenes; or, for null, on everyone's unlocked ones.
    void Init(const HeroData* heroData) { initialHeroData = heroData; }
    void Show() override;

private:
    struct HeroFilter {
        const HeroData* hero;
        UIToggle* item;
    };

    void Awake() override;
    void Update() override { swipes.SetActive(IsOnTop() && !filters.IsListActive()); }

    void BindSwitch(UIButton& button);
    void AddHeroFilters();
    void OnAllClick();
    void ApplyFilters();
    void OnPageChange(int page);

    UIButton& btnLiked = Find<UIButton>("btnLiked");
    UIButton& btnOwned = Find<UIButton>("btnOwned");
    UIDropdown& filters = Find<UIDropdown>("filters");
    Text& dropdownCaption = Find<Text>("filters/caption");
    UIToggle& allItem = Find<UIToggle>("all");
    Node& sheet = Find("sheet");
    UIPageSwitch& pageSwitch = Find<UIPageSwitch>("pageSwitch");
    Node& swipes = Find("swipes");
    const std::vector<UIAlbumItem*> slots = sheet.FindAll<UIAlbumItem>();
    /// By the heroes' names.
    std::vector<HeroFilter> heroFilters;
    std::vector<ShopScene> scenes;
    const HeroData* initialHeroData = nullptr;
};
