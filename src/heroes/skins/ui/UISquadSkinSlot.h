#pragma once

#include "heroes/skins/ui/UIProfileSkinSlot.h"

/// A skin in a list of many heroes' skins. It names its hero, and saves at once what is put on or taken off.
class UISquadSkinSlot : public UIProfileSkinSlot {
public:
    void Init(const SkinData& skin, Currency::Type offeredFor) override;
    void ChangeSkin() override;
};
