/*
 * Lets the player preview a look before applying it. Each page remembers the id on display, and a
 * click on an item changes only that id and redraws the icon, the grids and the texts. The choose
 * button passes all three ids to the service and saves. When the service reports a change, the
 * previews and the name field return to what is really applied; when it reports an unlocked item,
 * the view is only redrawn.
 */
#include "heroes/personalization/ui/UIPersonalization.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/UserData.h"
#include "heroes/personalization/Personalization.h"
#include "heroes/personalization/ui/UIPersonalizationItem.h"
#include "shell/MenuBase.h"

REGISTER_NODE(UIPersonalization);

namespace {

/// Digits in threes, parted by spaces that do not break.
std::string Grouped(int number) {
    std::string digits = std::to_string(number);
    // Works from the right, so a space already put in does not shift the places still to come:
    // 1000000 is parted at 4, then at 1. Numbers of up to three digits stay whole.
    for (int at = Count(digits) - 3; at > 0; at -= 3) digits.insert(at, "\u00a0");
    return digits;
}

/// " (12/100)" for a locked item whose goal is a number.
std::string GetProgressString(const std::string& itemId) {
    const Personalization& look = Personalization::Instance();
    // Goals without a number have no progress entry, so their items get no suffix even while
    // locked.
    if (look.IsUnlocked(itemId) || !look.LockedItemsProgress().contains(itemId)) return "";
    return Format(" ({}/{})", Grouped(look.LockedItemsProgress().at(itemId)),
                  Grouped(look.ItemsConditions().at(itemId)));
}

}  // namespace

void UIPersonalization::Awake() {
    const GameData& game = GameData::Instance();
    SpawnItems(avatars, game.avatars, &AvatarData::avatar);
    SpawnItems(frames, game.avatarFrames, &AvatarFrameData::frame);
    SpawnItems(flags, game.flags, &FlagData::flag);

    pageSwitch.onSwitch.Subscribe([this] { RefreshTexts(); });
    changeNameField.onValueChange.Subscribe([this] { RefreshNameButton(); });
    BindButton(Find<Button>("chooseBtn"), [this] { OnBtnChooseClick(); });
    BindButton(changeNameBtn, [this] { Personalization::Instance().ChangeUserName(changeNameField.Value()); });
}

template <class Data>
void UIPersonalization::SpawnItems(Page& page, const std::vector<const Data*>& items, std::string Data::*sprite) {
    page.grid.Populate<UIPersonalizationItem>(items, [&](UIPersonalizationItem& item, const Data* data) {
        item.Init(data->Id(), data->*sprite);
        // The page is captured by reference, which holds because pages are members of this node;
        // the data pointer is copied, as the loop's own variable ends with each item.
        BindButton(item, [this, &page, data] {
            page.displaying = data->Id();
            Refresh();
        });
    });
}

void UIPersonalization::OnEnable() {
    Personalization& look = Personalization::Instance();
    look.onStateChanged.Resubscribe(*this, [this] { SetChoosenPersonalization(); });
    look.onNewItemUnlocked.Resubscribe(*this, [this] { Refresh(); });
    // Opening the tab again drops a preview that was never applied.
    SetChoosenPersonalization();
}

void UIPersonalization::SetChoosenPersonalization() {
    const Personalization& look = Personalization::Instance();
    // The service's avatar is empty when it refused the stored one, so the default is shown
    // instead. The frame is handled alike.
    avatars.displaying = look.Avatar().empty() ? Personalization::DEFAULT_AVATAR : look.Avatar();
    frames.displaying = look.Frame().empty() ? Personalization::DEFAULT_FRAME : look.Frame();
    flags.displaying = look.Flag();
    changeNameField.SetValue(UserData::Instance().Name());
    changeNameBtn.SetPrice(Currency::Type::CHIPS, look.ChangeNamePrice());
    RefreshNameButton();
    Refresh();
}

void UIPersonalization::Refresh() {
    personalizationIcon.SetAvatar(avatars.displaying);
    personalizationIcon.SetFrame(frames.displaying);
    personalizationIcon.SetFlag(flags.displaying);
    for (const Page* page : pages) RefreshItems(*page);
    RefreshTexts();
}

void UIPersonalization::RefreshItems(const Page& page) {
    for (UIPersonalizationItem* item : page.grid.Children<UIPersonalizationItem>()) {
        const bool isLocked = page.needsUnlock && !Personalization::Instance().IsUnlocked(item->NodeId());
        item->Refresh(item->NodeId() == page.displaying, isLocked);
        if (isLocked) item->BringToFront();
    }
}

void UIPersonalization::RefreshTexts() {
    // A negative index from the tabs counts as the first page. The order of `pages` has to match
    // the order of the tabs.
    const Page& page = *pages.at(std::max(pageSwitch.Page(), 0));
    // For the avatar "start" this gives the keys "Avatar.start_name" and
    // "Avatar.start_description".
    const std::string key = page.keyPrefix + page.displaying;
    itemName.SetKey(key + "_name");
    itemDescription.SetText(page.needsUnlock ? Tr(key + "_description") + GetProgressString(page.displaying) : "");
}

void UIPersonalization::RefreshNameButton() {
    const std::string& name = changeNameField.Value();
    // An empty name or the present one cannot be bought. This runs on each edit and again after a
    // change of state, when the bought name has become the present one.
    changeNameBtn.SetInteractable(!name.empty() && name != UserData::Instance().Name());
}

void UIPersonalization::OnBtnChooseClick() {
    Personalization& look = Personalization::Instance();
    // A locked item in preview is not applied. If its avatar is locked but a new frame is free,
    // the frame is taken and the resulting event sets the avatar preview back.
    look.UpdatePersonalization(avatars.displaying, frames.displaying, flags.displaying);
    look.Save();
    personalizationIcon.PlayClip("pop");
}
