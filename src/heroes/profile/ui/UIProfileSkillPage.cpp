/*
 * Describes the skill from the hero's definition, once per Init; the profile's Refresh does not
 * touch this page.
 */
#include "heroes/profile/ui/UIProfileSkillPage.h"

#include "core/definitions/ElementData.h"
#include "core/definitions/HeroData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/skills/SkillData.h"

REGISTER_NODE(UIProfileSkillPage);

void UIProfileSkillPage::Init(const HeroData& heroData) {
    const std::string key = "HeroData." + heroData.Id();
    Find<Image>("tile").SetSprite(heroData.element->sprite);
    Find<Image>("icon").SetSprite(heroData.skill->icon);
    Find<Image>("picture").SetSprite(heroData.skill->profilePicture);
    // Joins two translations, so it sets finished text where the description can set a key.
    Find<Text>("skillName").SetText(Tr("FrameProfile.UniqueAbility") + " " + Tr(key + "_Skill"));
    Find<Text>("description").SetKey(key + "_SkillDescription");
    // These figures come from HeroData, not from the player's Hero, so a level-up does not change
    // them.
    Find<Text>("ac").SetText(Format("AC: {}", heroData.maxEnergy));
    Find<Text>("eps").SetText(Format("EPS: {}", heroData.energyPerSecond));
    Find<Text>("epm").SetText(Format("EPM: {}", heroData.energyPerMatch));
}
