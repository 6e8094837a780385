/*
 * Fills the page from the hero's definition alone, so it looks the same whether or not the player
 * owns the hero.
 */
#include "heroes/profile/ui/UIProfileDossierPage.h"

#include "core/definitions/ElementData.h"
#include "core/definitions/HeroData.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

REGISTER_NODE(UIProfileDossierPage);

namespace {

/// Each row of the layout, with the ending of its text key.
constexpr std::pair<const char*, const char*> ROWS[] = {
    {"heroName", ""},        {"realName", "_RealName"}, {"age", "_age"},     {"height", "_HW"},
    {"profile", "_Profile"}, {"ability", "_Abilities"}, {"notes", "_Notes"},
};

}  // namespace

void UIProfileDossierPage::Init(const HeroData& heroData) {
    // A row's id and its suffix may differ: "height" reads the key that ends in "_HW". A new row
    // needs a node with that id and a "value" text inside.
    for (const auto& [id, suffix] : ROWS) Find(id).Find<Text>("value").SetKey("HeroData." + heroData.Id() + suffix);
    Find<Image>("icon").SetSprite(heroData.dossierIcon);
    Find("specColor").SetColor(heroData.element->statColor);
    Find<Text>("spec/value").SetText(heroData.element->DisplayName());
    // The same page serves one hero after another, and would otherwise open where the last one was
    // left.
    Find<ScrollView>("scroll").SetOffset(0);
}
