#pragma once

#include <string>

#include "engine/base/Color.h"

class Record;

/// One kind of tile: a basic colour, or a piece that a skill or an event puts on the board. Compared by identity.
struct ElementData {
    const std::string& Id() const { return id; }
    std::string DisplayName() const;
    void Fields(Record& r);

    std::string id;
    std::string icon;  ///< The emblem in menus.
    std::string sprite;
    std::string clearAnim;
    std::string flowerSprite;
    std::string flowerClearAnim;
    std::string searchHeroBackground;
    std::string animNameSuffix;

    Color statColor;
    Color statBackColor;
    Color newHeroNameFrameColor;
    Color dossierOutlineColor;
    Gradient profileBackGradient;
    Gradient newHeroNameBackGradient;

    bool isBomb = false;
    bool canClick = true;
    bool canClear = true;
    bool canDrop = true;
};
