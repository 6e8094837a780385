#include "story/readers/ui/MenuReaderHero.h"

#include "core/GameData.h"

REGISTER_NODE(MenuReaderHero);

void MenuReaderHero::Init(const HeroData& hero, Action onReaderClose) {
    const std::string key = "HeroData." + hero.Id();
    InitStory(key, key + "_Dossier", std::move(onReaderClose));
}

void MenuReaderHero::Init(const ArenaData& arena, Action onReaderClose) {
    const auto& arenas = GameData::Instance().arenas;
    const auto number = std::ranges::find(arenas, &arena) - arenas.begin() + 1;
    InitStory(Format("ArenaData.Name{}", number), Format("ArenaData.Description{}", number), std::move(onReaderClose));
}
