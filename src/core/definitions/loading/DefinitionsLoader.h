#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/GameData.h"

/// Fills `GameData` from the files of content/definitions/, turning the ids that they mention into references.
class DefinitionsLoader {
public:
    explicit DefinitionsLoader(GameData& game) : game(game) {}

    /// Throws a ContentError that names the file and the field.
    void Load();

private:
    struct HeroEntry;

    void LoadElements();
    void LoadTiers();
    void LoadSkillFile();
    void LoadCollections();
    std::vector<HeroData*> LoadHeroes(const std::string& file, bool isPlayable);
    HeroData* MakeHero(const HeroEntry& entry, bool isPlayable);
    const SkinData* MakeSkin(const HeroData& hero, const std::string& art, const std::string& id);
    void LoadLooks();
    void LoadGame();

    /// Moves a definition to where it stays for the whole run.
    template <class T>
    T* Keep(T definition);
    template <class T>
    std::vector<const T*> KeepAll(std::vector<T> definitions);

    GameData& game;
    std::map<const CollectionData*, SkinData::Type> skinTypes;
};
