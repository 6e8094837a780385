/*
 * Holds snapshots of a hero, split into four so that one part can be saved without the others.
 * Each is either default-constructed or filled from a Hero, and passes its members to a Record
 * through Fields. Later changes to the hero don't reach a snapshot already taken.
 */
#pragma once

#include <string>
#include <vector>

#include "core/player/Hero.h"

/// A character's "data".
struct HeroSaveData {
    // An id, as a pointer to the skin would mean nothing once stored.
    std::string skin;
    bool hasDossierWarning = false;
    DateTime dateCreated;

    HeroSaveData() = default;
    explicit HeroSaveData(const Hero& hero);
    void Fields(Record& r);
};

/// A character's "level".
struct HeroLevelSaveData {
    int level = 0;
    int rankOffset = 0;

    HeroLevelSaveData() = default;
    explicit HeroLevelSaveData(const Hero& hero) : level(hero.RealLevel()), rankOffset(hero.RankOffset()) {}
    void Fields(Record& r);
};

/// A character's "scenes".
struct HeroScenesSaveData {
    std::vector<Hero::Scene> scenes;
    std::vector<Hero::Scene> limitedScenes;

    HeroScenesSaveData() = default;
    explicit HeroScenesSaveData(const Hero& hero) : scenes(hero.Scenes()), limitedScenes(hero.LimitedScenes()) {}
    void Fields(Record& r);
};

/// A character's "dialogs".
struct HeroDialogsSaveData {
    std::vector<Dialog> dialogs;

    HeroDialogsSaveData();
    ~HeroDialogsSaveData();
    explicit HeroDialogsSaveData(const Hero& hero);
    void Fields(Record& r);
};
