#pragma once

#include "core/definitions/Currency.h"
#include "shell/PopupBase.h"

/// Says which currency the player lacks, and offers the shop's packs of it. Buying one closes it.
class UIPopupResources : public PopupBase {
public:
    void Init(Currency::Type type);
};
