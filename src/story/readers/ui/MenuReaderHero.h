#pragma once

#include "story/readers/ui/MenuReaderBase.h"

struct ArenaData;
struct HeroData;

/// Reads a hero's dossier, or the description of an arena.
class MenuReaderHero : public MenuReaderBase {
public:
    void Init(const HeroData& hero, Action onReaderClose);
    void Init(const ArenaData& arena, Action onReaderClose);
};
