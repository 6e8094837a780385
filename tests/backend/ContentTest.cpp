/*
 * Checks what the backend makes of a content folder, and how it complains when a document is
 * broken. Many answers exist both as text and as a JSON tree; the tests demand that the text equal
 * the tree's dump byte for byte, for the shipped files and for awkward ones written into a
 * TestContent folder. Others sample dates, add up the strength of drawn opponents, or break one
 * document at a time, with Content reading at once or WHEN_ASKED.
 */
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Harness.h"
#include "backend/Operations.h"
#include "backend/base/Dice.h"
#include "backend/content/Content.h"
#include "engine/base/Files.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The end is left out, so at the moment where one entry ends and the next starts only the later
// one counts.
std::vector<Json> EntriesAt(const Json& schedule, DateTime time) {
    std::vector<Json> entries;
    for (const Json& entry : schedule) {
        const auto at = [&entry](const char* key) { return DateTime::Parse(entry[key].get<std::string>()).value(); };
        if (at("start") <= time && time < at("end")) entries.push_back(entry);
    }
    return entries;
}

TEST(BackendContent, AnyDateHasOneEventAndOnePairOfSkinsWheneverTheyWereServed) {
    const TestContent folder;
    const backend::Content content(folder.path);
    std::set<std::string> events;
    // Steps of 153 days give 63 dates, the first two being 2023-12-31 and 2024-06-01, whose skins
    // are pass12 and pass06.
    for (DateTime now(2023, 12, 31); now.Year() < 2050; now = now.AddDays(153)) {
        const auto today = content.TitleData(now);
        const auto seasons = EntriesAt(Json::parse(today.at("trialsList")), now);
        const auto skins = EntriesAt(Json::parse(today.at("heropass"))["skins"], now);
        ASSERT_EQ(seasons.size(), 1u) << now.ToString();
        ASSERT_EQ(skins.size(), 1u) << now.ToString();
        EXPECT_EQ(skins[0]["skin"]["skinId"], fmt::format("pass{:02}", now.Month()));
        // Title data fetched 300 days earlier has to name the same season for this date as today's
        // does, so a schedule kept for long still agrees.
        EXPECT_EQ(EntriesAt(Json::parse(content.TitleData(now.AddDays(-300)).at("trialsList")), now), seasons);
        events.insert(seasons[0]["id"].get<std::string>());
    }
    EXPECT_EQ(events.size(), 14u);
}

TEST(BackendContent, TitleDataTextIsTheTreeThatItsDocumentsMake) {
    const backend::Content content(ShippedContent());
    backend::Json pass = backend::Json::parse(ReadFile(ShippedContent() / "title/heropass.json").value());
    ASSERT_FALSE(pass.contains("skins"));
    for (const DateTime now : {DateTime(2024, 1, 1), DateTime(2026, 12, 31), DateTime(2031, 7, 15)}) {
        const auto documents = content.TitleData(now);
        EXPECT_EQ(content.TitleDataText(now), backend::Json(documents).dump()) << now.ToString();
        // The skins are taken from the answer itself, so this compares the text around them and
        // their place in it, not the choice of skins. The file has none of its own, as asserted
        // above.
        pass["skins"] = backend::Json::parse(documents.at("heropass")).at("skins");
        EXPECT_EQ(documents.at("heropass"), pass.dump()) << now.ToString();
        pass.erase("skins");
    }
}

TEST(BackendContent, EachHerosScriptsAreServedAsTheirTreeWritesThem) {
    std::string deep;
    // Each level opens an object and an array, so hero A holds 140 nested containers around the 0.
    for (int level = 0; level < 70; ++level) deep += R"({"in":[)";
    deep += '0';
    for (int level = 0; level < 70; ++level) deep += "]}";
    // After the shipped dialogs come numbers at the edge of their range and escaped text, then
    // keys repeated inside a hero, then a repeated hero. Json::parse keeps the last value of a
    // repeated key, so in the fourth text A has to be served with k as 3.
    const std::vector<std::string> dialogs = {
        ReadFile(ShippedContent() / "dialogs.json").value(),
        R"({"A": {"i": -3, "u": 18446744073709551615, "f": [1.5, 2.0, 1e300, 0.1, -2.5e-8], "t": "\u00e9\"\\\n\u0001/\ud83c\udfb2",
                 "e": {}, "l": [[], {}, null, true, false]}, "B": {}})",
        R"({"A": {"x": 1, "y": {"z": 2, "z": 3}, "x": 4}, "B": {"k": 1}})",
        R"({"A": {"k": 1}, "B": {"k": 2}, "A": {"k": 3}})",
        R"({"A": )" + deep + "}",
    };
    for (const std::string& text : dialogs) {
        const TestContent folder;
        WriteFileAtomically(folder.path / "dialogs.json", text);
        const auto documents = backend::Content(folder.path).TitleData(START_TIME);
        const Json tree = Json::parse(text);
        for (const auto& [hero, scripts] : tree.items()) {
            EXPECT_EQ(documents.at(hero), scripts.dump()) << text.substr(0, 80);
        }
    }
}

TEST(BackendContent, DatedEntriesAreWrittenAsTheirTrees) {
    Json own = Json::parse(ReadFile(ShippedContent() / "rotations.json").value());
    // Some entries now carry a start or an end of their own, even a number or null in place of a
    // date. The test asks only that text and tree agree on them, not which value wins.
    own["events"]["days"] = 9;
    own["events"]["start"] = "2024-02-29T12:30:00.25Z";
    own["events"]["seasons"][0]["end"] = "its own end";
    own["events"]["seasons"][1] = {{"id", "caf\u00e9"}, {"start", 7}, {"n", 1.5}};
    own["passSkins"][3]["start"] = nullptr;
    for (const Json& document : {Json::parse(ReadFile(ShippedContent() / "rotations.json").value()), own}) {
        const backend::Rotations rotations{backend::Value(document, "")};
        for (const DateTime now : {DateTime(2024, 1, 1), DateTime(2026, 12, 31, 23), DateTime(2031, 7, 15)}) {
            EXPECT_EQ(rotations.EventSeasonsText(now), rotations.EventSeasons(now).dump()) << now.ToString();
            EXPECT_EQ(rotations.PassSkinsText(now), rotations.PassSkins(now).dump()) << now.ToString();
        }
    }
}

/// The catalog's items as the tree of each that the answer once was built from.
Json CatalogTree(const backend::Content& content, const std::filesystem::path& folder) {
    // A directory is listed in no particular order, so the set sorts the paths; the answer has to
    // list its items file by file in that order.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "catalog")) files.insert(entry.path());
    Json list = Json::array();
    for (const std::filesystem::path& file : files) {
        for (const Json& entry : Json::parse(ReadFile(file).value())) {
            // The files give only the order and the ids. The values come from the loaded catalog,
            // so this checks how items are written out, not how they are read.
            const backend::Catalog::Item& item = *content.catalog.Find(entry["ItemId"]);
            Json json;
            json["ItemId"] = item.id;
            json["Tags"] = item.tags;
            json["VirtualCurrencyPrices"] = item.prices;
            if (!item.customData.empty()) json["CustomData"] = item.customData;
            if (item.isBundle) {
                json["Bundle"] = {{"BundledItems", item.bundledItems},
                                  {"BundledVirtualCurrencies", item.bundledCurrencies}};
            }
            if (item.isContainer) json["Container"]["ItemContents"] = item.contents;
            list.push_back(json);
        }
    }
    return {{"Catalog", list}};
}

TEST(BackendContent, TheCatalogAnswerIsTheTreeOfItsItems) {
    const TestContent test;
    WriteFileAtomically(test.path / "catalog/zz.json", R"([
        {"ItemId": "caf\u00e9 \"x\"", "Tags": ["a", "b\\"], "CustomData": "{\"k\": \"v\"}", "Container": {}},
        {"ItemId": "box", "VirtualCurrencyPrices": {"GL": 5, "CH": 2}, "Bundle": {}}])");
    for (const std::filesystem::path& folder : {ShippedContent(), test.path}) {
        const backend::Content content(folder);
        EXPECT_EQ(backend::FindClientConstant("GetCatalogItems")->make(content, START_TIME),
                  CatalogTree(content, folder).dump());
    }
}

TEST(BackendJson, QuotedTextHasTheBytesOfTheTreesDump) {
    std::vector<std::string> texts = {"",
                                      "plain",
                                      R"({"a":"b\\c"})",
                                      "line\nbreak\ttab\rreturn\bback\fform",
                                      "\x7f del and \xc3\xb1 and \xf0\x9f\x8e\xb2",
                                      std::string("nul\0in", 6)};
    for (char c = 1; c < 0x20; ++c) texts.push_back(std::string("<") + c + ">");
    for (const std::string& text : texts) {
        // The bracket shows that AppendQuoted adds to the text it is given and does not replace
        // it.
        std::string quoted = "[";
        backend::AppendQuoted(quoted, text);
        EXPECT_EQ(quoted, "[" + backend::Json(text).dump()) << backend::Json(text).dump();
    }
    std::string out;
    // The byte 0xc3 opens a character of two bytes, so this text ends in the middle of one and has
    // to throw, as its dump would.
    EXPECT_THROW(backend::AppendQuoted(out, "cut \xc3"), backend::Json::type_error);
}

TEST(BackendContent, HouseOpponentsHaveTheStrengthAskedFor) {
    const backend::Content content(ShippedContent());
    const Json opponents = Json::parse(ReadFile(ShippedContent() / "opponents.json").value());
    std::map<std::string, Json> bonusByLevel;
    for (const Json& hero : opponents["heroes"]) {
        bonusByLevel[hero["id"]] = opponents["elementBonusByLevel"][hero["tier"].get<std::string>()];
    }
    backend::Dice dice(1);
    for (const int wanted : {12, 100, 2500, 1'000'000}) {
        const Json record = content.Opponents().Draw(wanted, 0, std::nullopt, content.rivals.AnyLook(dice), dice);
        double strength = 0;
        std::set<std::string> heroes;
        for (const Json& hero : record["heroes"]) {
            heroes.insert(hero["id"].get<std::string>());
            // Levels count from 1 and the table from 0, so a hero of level 1 has the first bonus
            // of its tier.
            strength += bonusByLevel.at(hero["id"]).at(hero["level"].get<int>() - 1).get<int>();
        }
        for (const Json& entry : record["collectionBonuses"]) strength += entry["bonus"].get<double>();
        // The heroes' bonuses and the collection bonuses together must give exactly the number
        // asked for. The set drops repeats, so a size of 3 also means three different heroes.
        EXPECT_EQ(strength, wanted);
        EXPECT_EQ(heroes.size(), 3u);
    }
}

TEST(BackendContent, AFaultNamesItsFileAndValue) {
    // Each row holds a file, its broken text and a piece of the expected complaint. The item cups
    // is already in the test content, so a single further entry is enough to repeat it.
    const std::vector<std::array<std::string, 3>> faults = {
        {"catalog/x.json", R"([{"ItemId": "cups"}])", "repeats the item id cups"},
        {"catalog/x.json", R"([{"ItemId": "x", "VirtualCurrencyPrices": {"CH": -1}}])", "[0].VirtualCurrencyPrices.CH"},
        {"missions.json", R"([{"id": 1, "log": {}}])", "[0].log.heroes"},
        {"opponents.json", "[", "parse error"},
        {"dialogs.json", R"({"Violet": {}, "Rook": 3})", "Rook must be an object"},
        {"dialogs.json", R"({"Violet": {"a": 1})", "parse error"},
        {"dialogs.json", R"({"Violet": {}, "": {}})", "has an empty or overlong key"},
        {"rivals.json", "{", "parse error"},
    };
    for (const auto& [file, text, complaint] : faults) {
        const TestContent folder;
        WriteFileAtomically(folder.path / file, text);
        const auto names = ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file), HasSubstr(complaint)));
        EXPECT_THAT([&] { backend::Content content(folder.path); }, names);
        // What waits to be asked for fails as it would have at the start, and on every ask.
        if (file != "missions.json" && file != "opponents.json") {
            // Catalog, dialogs and rivals are read at once in either mode, so the constructor
            // itself throws.
            EXPECT_THAT([&] { backend::Content content(folder.path, backend::Content::Reading::WHEN_ASKED); }, names);
            continue;
        }
        const backend::Content content(folder.path, backend::Content::Reading::WHEN_ASKED);
        const auto ask = [&] {
            content.MissionRecords();
            content.Opponents();
        };
        EXPECT_THAT(ask, names);
        EXPECT_THAT(ask, names);
    }
}

TEST(BackendContent, WhatWaitsToBeAskedForIsReadAsAtTheStart) {
    const backend::Content atOnce(ShippedContent());
    const backend::Content whenAsked(ShippedContent(), backend::Content::Reading::WHEN_ASKED);
    EXPECT_EQ(whenAsked.MissionRecords(), atOnce.MissionRecords());
    // Two empty lists would have passed as equal above.
    EXPECT_FALSE(whenAsked.MissionRecords().empty());
    // Drawing uses up the dice, so each side has its own, started from the same number; with a
    // shared one the second draw would go on from where the first stopped.
    backend::Dice dice(3);
    backend::Dice same(3);
    const backend::Look look{.name = "Ann"};
    EXPECT_EQ(whenAsked.Opponents().Draw(500, 0, std::nullopt, look, dice),
              atOnce.Opponents().Draw(500, 0, std::nullopt, look, same));
}

}  // namespace
