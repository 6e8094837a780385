/*
 * Shows a hero's icon and name, and rechecks the marks every frame, since chats and gifts can
 * change while the list is open.
 */
#include "story/dialogs/ui/UIMessengerHero.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/dialogs/Dialog.h"

REGISTER_NODE(UIMessengerHero);

void UIMessengerHero::Init(const Hero& shownHero) {
    hero = &shownHero;
    Find<Image>("icon").SetSprite(hero->Data().messengerIcon);
    Find<Text>("heroName").SetText(hero->Name());
    Refresh();
}

void UIMessengerHero::Update() {
    Toggle::Update();
    Refresh();
}

void UIMessengerHero::Refresh() {
    const bool isNew = std::ranges::any_of(hero->Dialogs(), &Dialog::IsNew);
    warningNew.SetActive(isNew);
    // A new chat takes precedence, so the two marks never show together.
    warningGift.SetActive(!isNew && std::ranges::any_of(hero->Dialogs(), &Dialog::HasGifts));
}
