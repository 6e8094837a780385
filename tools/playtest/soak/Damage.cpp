/*
 * Feeds the game spoilt backend answers and checks that no exception escapes it.
 * `PlayOnDamagedData` hooks a Vandal into the answers of one operation before `Play` relaunches
 * the game, so that the login already meets the damage. The Vandal keeps a report of its changes,
 * which goes into the error when something is thrown.
 */
#include "playtest/soak/Damage.h"

#include <nlohmann/json.hpp>

#include "core/Net.h"
#include "engine/run/Application.h"
#include "playtest/Playtest.h"
#include "playtest/players/Players.h"
#include "shell/UI.h"

namespace {

using Json = nlohmann::json;

constexpr std::pair<std::string_view, const char*> OPERATIONS[] = {
    {"records", "GetUserData"},     {"heroes", "GetCharacterData"}, {"title", "GetTitleData"},
    {"catalog", "GetCatalogItems"}, {"matches", "RequestLog2"},
};
constexpr int WOUNDS = 4;
constexpr float DUEL_SECONDS = 25;

/// Spoils random values of the JSON documents that an answer carries as texts.
class Vandal {
public:
    explicit Vandal(std::uint64_t seed) : random(seed) {}

    // The pointers in `documents` lead into `json` itself, so writing the text back changes the
    // answer. A document drawn twice is parsed again with its first wound in it.
    std::string Damage(const std::string& answer) {
        Json json = Json::parse(answer);
        std::vector<std::pair<std::string, Json*>> documents;
        CollectDocuments(json, "", documents);
        for (int i = 0; i < WOUNDS && !documents.empty(); ++i) {
            const auto& [name, text] = documents[random.Range(0, Count(documents))];
            Json document = Json::parse(text->get<std::string>());
            Spoil(document, name);
            *text = document.dump();
        }
        return json.dump();
    }

    const std::string& Report() const { return report; }

private:
    static void CollectDocuments(Json& json, const std::string& path,
                                 std::vector<std::pair<std::string, Json*>>& found) {
        if (json.is_structured()) {
            for (const auto& [key, member] : json.items())
                CollectDocuments(member, fmt::format("{}/{}", path, key), found);
        } else if (json.is_string() && Json::parse(json.get<std::string>(), nullptr, false).is_structured()) {
            // Only texts that parse to an object or array get here: `[1,2]` does, `abc` and `5` do
            // not.
            found.emplace_back(path, &json);
        }
    }

    void Spoil(Json& json, const std::string& path) {
        // Seven times in eight it goes one level deeper; otherwise the whole object or array is
        // replaced. Scalars and empty containers end the descent.
        if (json.is_structured() && !json.empty() && random.Range(0, 8) > 0) {
            const int index = random.Range(0, Count(json));
            const auto member = std::next(json.begin(), index);
            return Spoil(*member, path + "/" + (json.is_object() ? member.key() : std::to_string(index)));
        }
        json = WrongValueFor(json);
        report += Format("\n  {} = {}", path, json.dump());
    }

    /// Mostly of the right type, which gets past the parser to the rules.
    Json WrongValueFor(const Json& json) {
        constexpr std::array NUMBERS{-99999, -1, 0, 99999};
        const int roll = random.Range(0, 40);
        if (roll == 0) return json.is_string() ? Json(1) : Json("nonsense");
        // Rolls 1 to 5 of 40 give null. From 6 up the type is kept: for a number, a roll of 7
        // picks index 3, which is 99999.
        if (roll < 6) return nullptr;
        if (json.is_number()) return NUMBERS[roll % Count(NUMBERS)];
        if (json.is_boolean()) return !json.get<bool>();
        // Built from the type alone, an object or array comes out empty and null stays null.
        return json.is_string() ? Json("nonsense") : Json(json.type());
    }

    RandomStream random;
    std::string report;
};

void Play(Playtest& test, bool needsDuel, int touches) {
    test.Relaunch();
    test.Until([&] { return Net::Instance().IsLoggedIn() || test.TopScreen() == "FramePopup"; }, "a login or a notice");
    // Refusing the data with a notice is a valid outcome, so the run ends there without random
    // touches.
    if (!Net::Instance().IsLoggedIn()) return test.Tap("FramePopup/btnOk");
    if (needsDuel) {
        test.Wait(1);
        UI::Instance().ShowSearch();
        test.Wait(DUEL_SECONDS);
    }
    Monkey(test, touches);
}

}  // namespace

void PlayOnDamagedData(Playtest& test, const std::string& kind, int touches) {
    const auto* target = std::ranges::find(OPERATIONS, kind, [](const auto& entry) { return entry.first; });
    if (target == std::end(OPERATIONS)) throw PlaytestError(Format("\"{}\" cannot be damaged", kind));

    // Shared, because the hook holds on to it for later answers while the handler below reads the
    // report.
    const auto vandal = std::make_shared<Vandal>(test.NextSeed());
    test.Network().AlterAnswers(target->second, [vandal](const std::string& body) { return vandal->Damage(body); });
    test.TolerateLoggedErrors();
    try {
        Play(test, kind == "matches", touches);
    } catch (const std::exception& error) {
        throw PlaytestError(Format("{}, with{}", error.what(), vandal->Report()));
    }
    test.Network().Heal();
    test.Messages().TakeErrors();
}
