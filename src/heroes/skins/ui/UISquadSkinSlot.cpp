#include "heroes/skins/ui/UISquadSkinSlot.h"

#include "core/UserData.h"

REGISTER_NODE(UISquadSkinSlot);

void UISquadSkinSlot::Init(const SkinData& skin, Currency::Type offeredFor) {
    UIProfileSkinSlot::Init(skin, offeredFor);
    title.SetText(skin.hero->heroName);
}

void UISquadSkinSlot::ChangeSkin() {
    const Hero* hero = UserData::Instance().FindHero(Skin()->hero->Id());
    UIProfileSkinSlot::ChangeSkin();
    if (hero) hero->Save({HeroRecord::DATA});
}
