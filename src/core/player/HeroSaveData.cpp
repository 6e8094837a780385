/*
 * Copies parts of a hero into plain records and ties their members to the stored keys. Renaming a
 * key cuts it off from records already stored under the old one.
 */
#include "core/player/HeroSaveData.h"

#include "core/definitions/SkinData.h"
#include "engine/base/Record.h"
#include "story/dialogs/Dialog.h"

// Stores the skin's id in place of the pointer. The skin is dereferenced, so the hero must have
// one.
HeroSaveData::HeroSaveData(const Hero& hero)
    : skin(hero.Skin()->id), hasDossierWarning(hero.HasDossierWarning()), dateCreated(hero.DateCreated()) {}

void HeroSaveData::Fields(Record& r) {
    r("skin", skin)("hasDossierWarning", hasDossierWarning)("dateCreated", dateCreated);
}

void HeroLevelSaveData::Fields(Record& r) {
    r("level", level)("rankOffset", rankOffset);
}

void HeroScenesSaveData::Fields(Record& r) {
    r("scenes", scenes)("limitedScenes", limitedScenes);
}

// Defined here because creating or destroying a vector of dialogs needs the complete Dialog type.
HeroDialogsSaveData::HeroDialogsSaveData() = default;
HeroDialogsSaveData::~HeroDialogsSaveData() = default;

HeroDialogsSaveData::HeroDialogsSaveData(const Hero& hero) {
    for (const auto& dialog : hero.Dialogs()) dialogs.push_back(*dialog);
}

void HeroDialogsSaveData::Fields(Record& r) {
    r("dialogs", dialogs);
}
