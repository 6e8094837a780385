/*
 * Turns the switches and hero toggles into an Album::Filter and pages through the scenes it
 * yields. Each change goes through ApplyFilters, which rebuilds the list, and OnPageChange fills
 * the slots from that list.
 */
#include "story/album/ui/MenuAlbum.h"

#include "core/GameData.h"
#include "story/album/Album.h"

REGISTER_NODE(MenuAlbum);

void MenuAlbum::Awake() {
    BindSwitch(btnLiked);
    BindSwitch(btnOwned);
    allItem.OnClick([this] { OnAllClick(); });
    pageSwitch.onChange.Subscribe([this](int page) { OnPageChange(page); });
}

void MenuAlbum::BindSwitch(UIButton& button) {
    // The button's look is the stored state of the switch: ApplyFilters reads it back, so it must
    // flip first.
    BindButton(button, [this, &button] {
        button.SetActiveLook(!button.IsActive());
        ApplyFilters();
    });
}

void MenuAlbum::Show() {
    MenuBase::Show();
    if (heroFilters.empty()) AddHeroFilters();
    filters.scroll.SetOffset(0);

    // Taken once, so the next Show without an Init opens on all heroes again.
    const HeroData* only = std::exchange(initialHeroData, nullptr);
    btnOwned.SetActiveLook(!only);
    for (const auto& [hero, item] : heroFilters) item->SetOn(!only || hero == only);
    // Emptied before the page is reset, so a page change reported here cannot fill slots from the
    // previous list.
    scenes.clear();
    pageSwitch.SetPage(0);
    ApplyFilters();
}

void MenuAlbum::AddHeroFilters() {
    // Sorted as a copy, which leaves the order in GameData as it is.
    std::vector<const HeroData*> heroes = GameData::Instance().heroes;
    std::ranges::sort(heroes, {}, &HeroData::heroName);
    for (const HeroData* hero : heroes) {
        UIToggle& item = filters.scroll.Content().Add<UIToggle>();
        item.Init(hero->Id(), hero->heroName);
        item.SetNodeId(hero->Id());
        item.OnClick([this] { ApplyFilters(); });
        heroFilters.push_back({hero, &item});
    }
}

void MenuAlbum::OnAllClick() {
    for (const HeroFilter& filter : heroFilters) filter.item->SetOn(allItem.IsOn());
    ApplyFilters();
}

void MenuAlbum::ApplyFilters() {
    Album::Filter filter{.heroes = {}, .onlyLiked = btnLiked.IsActive(), .onlyOwned = btnOwned.IsActive()};
    for (const auto& [hero, item] : heroFilters) {
        if (item->IsOn()) filter.heroes.push_back(hero);
    }
    // "All" follows the single toggles: switching one hero off clears it, and switching the last
    // one on sets it.
    allItem.SetOn(filter.heroes.size() == heroFilters.size());
    dropdownCaption.SetKey(allItem.IsOn()          ? "MenuAlbum.All"
                           : filter.heroes.empty() ? "MenuAlbum.None"
                                                   : "MenuAlbum.Some");

    scenes = Album::Scenes(filter);
    Find("empty").SetActive(scenes.empty());
    // Rounds up: with 6 slots, 13 scenes make (13 + 5) / 6 = 3 pages, and no scenes make 0.
    pageSwitch.Init((Count(scenes) + Count(slots) - 1) / Count(slots));
}

void MenuAlbum::OnPageChange(int page) {
    // With 6 slots, page 2 starts at scene 12; slots past the end of the list are switched off.
    int sceneIdx = page * Count(slots);
    for (UIAlbumItem* slot : slots) {
        slot->SetActive(sceneIdx < Count(scenes));
        if (slot->ActiveSelf()) slot->Init(scenes[sceneIdx++]);
    }
    sheet.PlayClip("turn");
}
