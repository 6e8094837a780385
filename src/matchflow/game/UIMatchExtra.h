#pragma once

#include "matchflow/game/BoardCheer.h"

/// The banner for a clear that fires several skills at once ("ultimate") or empties the board ("total").
class UIMatchExtra : public BoardCheer {
public:
    void Show(bool isUltimate, bool isTotal);
};
