#pragma once

#include <array>

#include "engine/ui/TextInput.h"
#include "shell/controls/UITabs.h"
#include "shell/identity/UIPlayerIcon.h"
#include "shell/widgets/PriceButton.h"

/// The bag's tab where the player tries on avatars, frames and flags, and buys a new name.
class UIPersonalization : public Node {
private:
    /// The items of one kind, in the order of the tabs.
    struct Page {
        Node& grid;
        std::string keyPrefix;
        bool needsUnlock = true;
        /// The id in preview.
        std::string displaying;
    };

    void Awake() override;
    void OnEnable() override;
    template <class Data>
    void SpawnItems(Page& page, const std::vector<const Data*>& items, std::string Data::*sprite);
    void SetChoosenPersonalization();
    void Refresh();
    void RefreshItems(const Page& page);
    void RefreshTexts();
    void RefreshNameButton();
    void OnBtnChooseClick();

    UIPlayerIcon& personalizationIcon = Find<UIPlayerIcon>("personalizationIcon");
    UITabs& pageSwitch = Find<UITabs>("pageSwitch");
    Text& itemName = Find<Text>("itemName");
    Text& itemDescription = Find<Text>("itemDescription");
    TextInput& changeNameField = Find<TextInput>("changeNameField");
    PriceButton& changeNameBtn = Find<PriceButton>("changeNameBtn");

    Page avatars{Find("avatars"), "Avatar."};
    Page frames{Find("frames"), "Frame."};
    Page flags{Find("flags"), "Flag.", false};
    const std::array<const Page*, 3> pages{&avatars, &frames, &flags};
};
