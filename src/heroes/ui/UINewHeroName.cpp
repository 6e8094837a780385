#include "heroes/ui/UINewHeroName.h"

#include "core/definitions/ElementData.h"
#include "core/definitions/TierData.h"

REGISTER_NODE(UINewHeroName);

void UINewHeroName::Init(const HeroData& heroData) {
    const ElementData& element = *heroData.element;
    back.SetGradient(element.newHeroNameBackGradient);
    frame.SetColor(element.newHeroNameFrameColor);
    elementIcon.SetSprite(element.icon);
    rank.SetSprite(heroData.tier->icon);
    heroName.SetText(heroData.heroName);
    // Some heroes' names are words, such as "Withheld", and so have a text of each language.
    realName.SetSource(
        [&heroData] { return Tr("UINewHeroName.RealName", Tr(Format("HeroData.{}_RealName", heroData.Id()))); });
    elementName.SetKey("UINewHeroName.Spec", element.DisplayName());
}
