/*
 * Builds one slot per skin in Init and keeps pointers to the slots, so that Refresh can update
 * them in place. Changes made by a slot or by the take-off button both leave through onSkinChange.
 */
#include "heroes/profile/ui/UIProfileSkinsPage.h"

#include "core/player/Hero.h"
#include "heroes/skins/SkinRules.h"
#include "shell/MenuBase.h"

REGISTER_NODE(UIProfileSkinsPage);

void UIProfileSkinsPage::Awake() {
    BindButton(btnTakeOff, [this] {
        // Toggling the skin that is worn puts the base skin on.
        SkinRules::ToggleWorn(*hero->Skin());
        onSkinChange();
    });
}

void UIProfileSkinsPage::Init(const Hero& shownHero) {
    hero = &shownHero;
    heroAnim.SetData(hero->Data().skeleton);
    // The old pointers must go before Populate fills the list for another hero.
    slots.clear();
    scroll.Content().Populate<UIProfileSkinSlot>(hero->Data().skins, [this](auto& slot, const SkinData* skin) {
        slot.Init(*skin, SkinRules::OfferedFor(*skin));
        slot.onChange = [this] { onSkinChange(); };
        slots.push_back(&slot);
    });
    scroll.SetOffset(0);
}

void UIProfileSkinsPage::Refresh() {
    const SkinData& worn = *hero->Skin();
    heroAnim.SetSkin(worn.id);
    skinName.SetText(worn.SkinName());
    btnTakeOff.SetActive(!worn.IsBase());
    for (UIProfileSkinSlot* slot : slots) slot->Refresh();
}
