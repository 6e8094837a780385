/*
 * Builds the full list of skills and fills it from JSON in two passes. `MakeSkills` first creates
 * each object with its id, then `LoadSkills` hands each one a `SkillReader` over its own JSON
 * entry, and the skill's `Fields` pulls its settings through it. The reader turns ids into
 * pointers to elements and skills, and reports those it cannot find through the record.
 */
#include "match/skills/SkillReader.h"

#include <algorithm>

#include "core/GameData.h"
#include "match/skills/BoardSkills.h"
#include "match/skills/BonusSkills.h"
#include "match/skills/ClearingSkills.h"
#include "match/skills/PieceSkills.h"

namespace {

// The id is also the skill's key in the JSON and the name by which other skills refer to it, so it
// must be unique.
template <class Skill>
void Make(SkillList& skills, const char* id) {
    skills.emplace_back(std::make_unique<Skill>())->id = id;
}

// A skill class can be loaded only if it has a line here, and each line requires an entry in the
// JSON.
SkillList MakeSkills() {
    SkillList skills;
    Make<Skill_Smoothie>(skills, "Smoothie");
    Make<Skill_Rabbit>(skills, "Rabbit");
    Make<Skill_Valkyrie>(skills, "Valkyrie");
    Make<Skill_Milkybell>(skills, "Milkybell");
    Make<Skill_Violet>(skills, "Violet");
    Make<Skill_Issil>(skills, "Issil");
    Make<Skill_Ragnorosa>(skills, "Ragnorosa");
    Make<Skill_Lollipop>(skills, "Lollipop");
    Make<Skill_GunGirl>(skills, "GunGirl");
    Make<Skill_Splash>(skills, "Splash");
    Make<Skill_Fantasma>(skills, "Fantasma");
    Make<Skill_Lovedoll>(skills, "Lovedoll");
    Make<Skill_XSothoth>(skills, "XSothoth");
    Make<Skill_Oozy>(skills, "Oozy");
    Make<Skill_Ifrit>(skills, "Ifrit");
    Make<Skill_Noita>(skills, "Noita");
    Make<Skill_DataCrash>(skills, "DataCrash");
    Make<Skill_Kirin>(skills, "Kirin");
    Make<Skill_Misty>(skills, "Misty");
    Make<Skill_Kasi>(skills, "Kasi");
    Make<Skill_LadyJOI>(skills, "LadyJOI");
    Make<Skill_Anubis>(skills, "Anubis");
    Make<Skill_Genius>(skills, "Genius");
    Make<Skill_Thrasher>(skills, "Thrasher");
    Make<Skill_Eclipse>(skills, "Eclipse");
    Make<Skill_BlackHole>(skills, "BlackHole");
    Make<Skill_Tesla>(skills, "Tesla");
    Make<Skill_Bush>(skills, "Bush");
    Make<Skill_Present>(skills, "Present");
    Make<Skill_Candy>(skills, "Candy");
    Make<Skill_Basket>(skills, "Basket");
    Make<Skill_Firecracker>(skills, "Firecracker");
    Make<Skill_Robot>(skills, "Robot");
    return skills;
}

/// Presents a function as a JSON object's list of fields.
struct Section {
    Record::Visitor read;

    void Fields(Record& r) { read(r); }
};

}  // namespace

SkillList LoadSkills(std::string_view json, const GameData& gameData) {
    // All exist before any is read, because skills name one another.
    SkillList skills = MakeSkills();
    // Plain pointers for the lookup by id. They point at the objects, not into the list, so links
    // between skills stay valid when the list is returned.
    std::vector<SkillData*> known;
    for (const auto& skill : skills) known.push_back(skill.get());
    // Both lambdas capture locals by reference, so they may only run while this function does.
    Section file{[&](Record& all) {
        for (const auto& skill : skills) {
            Section entry{[&](Record& r) {
                SkillReader reader(r, gameData, known);
                skill->Fields(reader);
            }};
            all.Required(skill->id, entry);
        }
    }};
    Record::Read(json, Record::UnknownKeys::REFUSE, [&](Record& r) { r.Value(file); });
    return skills;
}

// The key is required. The JSON holds an id, which is replaced by the element it names.
SkillReader& SkillReader::operator()(std::string_view key, const ElementData*& element) {
    std::string id;
    record.Required(key, id);
    element = FindElement(id);
    return *this;
}

// A missing key and an empty list both fail, so a skill may pick from the list without checking.
// The elements are appended, which expects the list to start out empty.
SkillReader& SkillReader::operator()(std::string_view key, std::vector<const ElementData*>& elements) {
    std::vector<std::string> ids;
    record(key, ids);
    if (ids.empty()) record.Fail(std::string(key) + " needs an element");
    for (const std::string& id : ids) elements.push_back(FindElement(id));
    return *this;
}

SkillReader& SkillReader::operator()(std::string_view key, const SkillData*& skill) {
    std::string id;
    record(key, id);
    if (id.empty()) return *this;
    // The skill found may not have read its own settings yet. Only its address is kept, so the
    // order of reading does not matter.
    const auto found = std::ranges::find(skills, id, &SkillData::id);
    if (found == skills.end()) record.Fail("unknown skill " + id);
    skill = *found;
    return *this;
}

// Never returns null, because `Fail` throws.
const ElementData* SkillReader::FindElement(const std::string& id) const {
    const ElementData* element = gameData.FindElement(id);
    if (!element) record.Fail("unknown element " + id);
    return element;
}
