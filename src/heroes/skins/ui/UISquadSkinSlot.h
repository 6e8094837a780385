#pragma once

#include "heroes/skins/ui/UIProfileSkinSlot.h"

/// A skin in a list of many heroes' skins, which names its hero.
class UISquadSkinSlot : public UIProfileSkinSlot {
public:
    void Init(const SkinData& skin, Currency::Type offeredFor) override;
};
