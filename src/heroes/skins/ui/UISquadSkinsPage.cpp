/*
 * Lists the skins by collection and narrows them by hero and by ownership. The first OnEnable
 * builds the filter items and the collection blocks; after that, each change ends in ApplyFilters,
 * which reads the toggles afresh and hands one filter to all blocks. A skin change passes through
 * OnSkinChange, because ownership affects what is shown.
 */
#include "heroes/skins/ui/UISquadSkinsPage.h"

#include <algorithm>

#include "core/GameData.h"
#include "heroes/skins/SkinRules.h"
#include "heroes/skins/ui/UISkinGenerator.h"
#include "heroes/skins/ui/UISquadCollection.h"
#include "shell/MenuBase.h"

REGISTER_NODE(UISquadSkinsPage);

void UISquadSkinsPage::Awake() {
    Find<UISkinGenerator>("skinGenerator").onDone = [this] { OnSkinChange(); };
    for (UIButton* toggle : {&btnOwned, &btnLocked}) {
        toggle->SetActiveLook(true);
        // The button's active look is itself the filter's state, which ApplyFilters reads back.
        BindButton(*toggle, [this, toggle] {
            toggle->SetActiveLook(!toggle->IsActive());
            ApplyFilters();
        });
    }
}

void UISquadSkinsPage::OnEnable() {
    // The lists wait for the first visit, because their order depends on the season.
    if (!allItem) {
        AddFilterItems();
        AddCollections();
    }
    allItem->SetCaption(Tr("FrameSquad.All"));
    ApplyFilters();
    scroll.SetOffset(0);
}

void UISquadSkinsPage::AddFilterItems() {
    allItem = &AddFilterItem("all", "");
    // Sorts a copy by name, so the game's own list keeps its order.
    std::vector<const HeroData*> heroes = GameData::Instance().heroes;
    std::ranges::sort(heroes, {}, &HeroData::heroName);
    for (const HeroData* hero : heroes) heroItems.push_back(&AddFilterItem(hero->Id(), hero->heroName));
}

UIToggle& UISquadSkinsPage::AddFilterItem(const std::string& id, const std::string& caption) {
    UIToggle& item = filters.scroll.Content().Add<UIToggle>();
    item.Init(id, caption);
    item.SetOn(true);
    item.OnClick([this, &item] { OnFilterClick(item); });
    return item;
}

void UISquadSkinsPage::AddCollections() {
    for (const CollectionData* collection : SkinRules::SortedCollections()) {
        // The themed collections are small enough to stand two abreast.
        UISquadCollection& block = SkinRules::IsBasic(*collection)
                                       ? scroll.Content().Add<UISquadCollection>()
                                       : Find("themes").Add<UISquadCollection>("UISquadCollectionPair");
        block.Init(*collection, [this] { OnSkinChange(); });
    }
}

// The "all" item copies its state to every hero, while a hero's item only recomputes "all". With
// three heroes on, switching one off turns "all" off, and switching it on again restores it.
void UISquadSkinsPage::OnFilterClick(const UIToggle& item) {
    if (&item == allItem) {
        for (UIToggle* heroItem : heroItems) heroItem->SetOn(item.IsOn());
    } else {
        allItem->SetOn(std::ranges::all_of(heroItems, &UIToggle::IsOn));
    }
    ApplyFilters();
}

void UISquadSkinsPage::OnSkinChange() {
    Run(onChange);
    ApplyFilters();
}

void UISquadSkinsPage::ApplyFilters() {
    SkinFilter filter{.showOwned = btnOwned.IsActive(), .showLocked = btnLocked.IsActive()};
    for (const UIToggle* item : heroItems) {
        if (item->IsOn()) filter.heroes.push_back(GameData::Instance().FindHero(item->Id()));
    }
    const std::vector<UISquadCollection*> blocks = scroll.FindAll<UISquadCollection>();
    for (UISquadCollection* block : blocks) block->SetFilters(filter);

    // No hero chosen reads as None and a part of them as Some; All takes precedence when its item
    // is on.
    const char* partKey = filter.heroes.empty() ? "FrameSquad.None" : "FrameSquad.Some";
    dropdownCaption.SetKey(allItem->IsOn() ? "FrameSquad.All" : partKey);
    // Must follow SetFilters, in which each block shows or hides itself.
    Find("nothingShown").SetActive(std::ranges::none_of(blocks, &Node::ActiveSelf));
}
