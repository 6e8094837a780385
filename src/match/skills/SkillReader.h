#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Record.h"

struct ElementData;
class GameData;
class SkillData;

using SkillList = std::vector<std::unique_ptr<SkillData>>;

/// Makes every skill from the text of content/definitions/skills.json. The elements of `gameData` must be loaded.
/// Throws `RecordError` for a missing skill, an unknown parameter or an id that names nothing.
SkillList LoadSkills(std::string_view json, const GameData& gameData);

/// Reads the parameters of a skill or an event mode as a `Record` would, and finds the elements and skills that they
/// name.
class SkillReader {
public:
    SkillReader(Record& record, const GameData& gameData, const std::vector<SkillData*>& skills)
        : record(record), gameData(gameData), skills(skills) {}

    template <class T>
    SkillReader& operator()(std::string_view key, T& field) {
        record(key, field);
        return *this;
    }

    SkillReader& operator()(std::string_view key, const ElementData*& element);
    SkillReader& operator()(std::string_view key, std::vector<const ElementData*>& elements);
    /// The skill stays null when the key is absent.
    SkillReader& operator()(std::string_view key, const SkillData*& skill);

private:
    const ElementData* FindElement(const std::string& id) const;

    Record& record;
    const GameData& gameData;
    const std::vector<SkillData*>& skills;
};
