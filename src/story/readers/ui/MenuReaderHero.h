#pragma once

#include "story/readers/ui/MenuReaderBase.h"

struct HeroData;

/// Reads a hero's dossier.
class MenuReaderHero : public MenuReaderBase {
public:
    void Init(const HeroData& hero, Action onReaderClose);
};
