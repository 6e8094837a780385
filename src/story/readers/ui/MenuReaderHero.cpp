/*
 * Turns a hero's Id into text keys: X gives title HeroData.X and story HeroData.X_Dossier.
 */
#include "story/readers/ui/MenuReaderHero.h"

#include "core/definitions/HeroData.h"

REGISTER_NODE(MenuReaderHero);

void MenuReaderHero::Init(const HeroData& hero, Action onReaderClose) {
    const std::string key = "HeroData." + hero.Id();
    InitStory(key, key + "_Dossier", std::move(onReaderClose));
}
