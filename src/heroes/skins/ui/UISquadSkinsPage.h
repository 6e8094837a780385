#pragma once

#include "engine/ui/Text.h"
#include "shell/controls/UIButton.h"
#include "shell/controls/UIDropdown.h"
#include "shell/controls/UIToggle.h"

/// Every skin of the game by collection, under the generator and the filters.
class UISquadSkinsPage : public Node {
public:
    /// A skin was bought, generated, put on or taken off.
    Action onChange;

private:
    void Awake() override;
    void OnEnable() override;
    void AddFilterItems();
    UIToggle& AddFilterItem(const std::string& id, const std::string& caption);
    void AddCollections();
    void OnFilterClick(const UIToggle& item);
    void OnSkinChange();
    void ApplyFilters();

    UIButton& btnOwned = Find<UIButton>("btnOwned");
    UIButton& btnLocked = Find<UIButton>("btnLocked");
    UIDropdown& filters = Find<UIDropdown>("filters");
    Text& dropdownCaption = filters.Find<Text>("caption");
    ScrollView& scroll = Find<ScrollView>("collections");

    UIToggle* allItem = nullptr;
    std::vector<UIToggle*> heroItems;
};
