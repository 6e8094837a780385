/*
 * Builds an element's display name from its id and reads its art, colours and board flags from a
 * record, where only the id is marked as required.
 */
#include "core/definitions/ElementData.h"

#include "engine/assets/TextTable.h"
#include "engine/base/Record.h"

std::string ElementData::DisplayName() const {
    // "ElementRed" is looked up as "FrameProfile.ElementRed", so renaming an id also needs a new
    // text key.
    return Tr("FrameProfile." + id);
}

void ElementData::Fields(Record& r) {
    r.Required("id", id);
    r("icon", icon)("sprite", sprite)("clearAnim", clearAnim)("animNameSuffix", animNameSuffix);
    r("flowerSprite", flowerSprite)("flowerClearAnim", flowerClearAnim)("searchHeroBackground", searchHeroBackground);
    r("statColor", statColor)("statBackColor", statBackColor)("dossierOutlineColor", dossierOutlineColor);
    r("newHeroNameFrameColor", newHeroNameFrameColor)("newHeroNameBackGradient", newHeroNameBackGradient);
    r("profileBackGradient", profileBackGradient);
    r("isBomb", isBomb)("canClick", canClick)("canClear", canClear)("canDrop", canDrop);
}
