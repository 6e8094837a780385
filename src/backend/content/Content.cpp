/*
 * Loads a folder of authored JSON into typed rules and ready-made texts, then serves those texts
 * by key. The constructor sends most files through ReadDocument, which parses, hands a checked
 * view to a reader and puts the file's path before any complaint. Missions and opponents sit in
 * parts that are read on first Get, which the constructor may call itself. For a given time,
 * DatedDocuments builds the changing documents, and both title-data methods lay them over the
 * stored ones.
 */
#include "backend/content/Content.h"

#include <charconv>
#include <set>

#include <nlohmann/json.hpp>

#include "backend/content/MatchRecord.h"
#include "engine/base/Files.h"
#include "engine/base/QuickJson.h"

namespace backend {
namespace {

namespace fs = std::filesystem;

constexpr int MAX_BOOST_DAYS = 366;
/// Deeper than any content file; one deeper is read by the parser that builds the tree itself.
constexpr std::size_t MAX_DOCUMENT_DEPTH = 64;
constexpr int MAX_ROUND_DAYS = 366;
constexpr int MAX_GROUP_SIZE = 1000;

std::string ReadText(const fs::path& file) {
    std::optional<std::string> text = ReadFile(file);
    if (!text) {
        throw std::runtime_error("Cannot read the backend content file " + file.string());
    }
    return *std::move(text);
}

template <class Reader>
void ReadDocument(const fs::path& file, const Reader& read) {
    // Outside the try block, because ReadText's own error already names the file.
    const std::string text = ReadText(file);
    try {
        auto quick = QuickParse<Json>(text, MAX_DOCUMENT_DEPTH);
        const Json json = quick ? *std::move(quick) : Json::parse(text);
        // The root has no name, so a complaint reads like "account.json: heroes must be a list"
        // after the folder. The tree ends with this block, so a reader must copy whatever it
        // keeps.
        read(Value(json, ""));
    } catch (const std::exception& failure) {
        // A Refusal is caught here too and leaves as a plain runtime_error, its error code and
        // status dropped.
        throw std::runtime_error(file.string() + ": " + failure.what());
    }
}

/// Appends the value as `dump()` writes the tree that `QuickParse` builds of it, without building the tree. False,
/// with part of it appended, where the tree would not keep the text's members as they stand (a name given twice) or
/// is refused as too deep.
bool AppendDumped(std::string& out, simdjson::dom::element element, std::size_t depth) {
    switch (element.type()) {
        case simdjson::dom::element_type::OBJECT: {
            // The outermost object counts as depth 0, which is why DumpedMembers starts its
            // members at 1. Containers at depth 63 are written, and those at 64 are left to the
            // tree.
            if (depth >= MAX_DOCUMENT_DEPTH) return false;
            const simdjson::dom::object object(element);
            std::vector<std::string_view> names;
            names.reserve(object.size());
            out += '{';
            for (const auto [key, value] : object) {
                if (std::ranges::find(names, key) != names.end()) return false;
                names.push_back(key);
                // The name is already in the list, so a size of 1 marks the first member, which
                // takes no comma.
                if (names.size() > 1) out += ',';
                AppendQuoted(out, key);
                out += ':';
                if (!AppendDumped(out, value, depth + 1)) return false;
            }
            out += '}';
            return true;
        }
        case simdjson::dom::element_type::ARRAY: {
            if (depth >= MAX_DOCUMENT_DEPTH) return false;
            out += '[';
            bool isFirst = true;
            for (const auto value : simdjson::dom::array(element)) {
                if (!std::exchange(isFirst, false)) out += ',';
                if (!AppendDumped(out, value, depth + 1)) return false;
            }
            out += ']';
            return true;
        }
        case simdjson::dom::element_type::STRING: AppendQuoted(out, std::string_view(element)); return true;
        case simdjson::dom::element_type::INT64:
        case simdjson::dom::element_type::UINT64: {
            // The longest 64-bit integers, signed or unsigned, take 20 characters, so the
            // conversion cannot run out of room.
            std::array<char, 24> digits{};
            const auto end = element.type() == simdjson::dom::element_type::INT64
                                 ? std::to_chars(digits.begin(), digits.end(), std::int64_t(element)).ptr
                                 : std::to_chars(digits.begin(), digits.end(), std::uint64_t(element)).ptr;
            out.append(digits.data(), end);
            return true;
        }
        // Goes through the tree's own writer, since the shortest digits and the exponent's form
        // must match its dump.
        case simdjson::dom::element_type::DOUBLE: out += Json(double(element)).dump(); return true;
        case simdjson::dom::element_type::BOOL: out += bool(element) ? "true" : "false"; return true;
        case simdjson::dom::element_type::NULL_VALUE: out += "null"; return true;
    }
    // An element type without a case above also falls back to the tree.
    return false;
}

/// Each member of an object of objects, as its tree's `dump()` writes it; nothing where the text is malformed, or a
/// member's name is empty or overlong, or a member is not an object or would not be written as it stands, which the
/// tree's reader is left to tell.
std::optional<std::map<std::string, std::string>> DumpedMembers(const std::string& text) {
    // Owns the memory that the elements and the key views point into, so it has to live until the
    // last member is copied out.
    simdjson::dom::parser parser;
    simdjson::dom::object object;
    // A root that is not an object gives an error here as well, just like malformed text.
    if (parser.parse(text).get(object)) return std::nullopt;
    std::map<std::string, std::string> members;
    for (const auto [key, value] : object) {
        std::string dumped;
        // The order matters: the type is checked before the dump, and the text is moved into the
        // map only once it is complete.
        if (key.empty() || key.size() > Value::MAX_NAME_BYTES || value.type() != simdjson::dom::element_type::OBJECT ||
            !AppendDumped(dumped, value, 1) || !members.emplace(key, std::move(dumped)).second) {
            return std::nullopt;
        }
    }
    return members;
}

// A directory is listed in no fixed order. The sorted set gives catalog items the same order on
// every start.
std::set<fs::path> JsonFilesIn(const fs::path& folder) {
    std::set<fs::path> files;
    // Opening a missing folder sets this instead of throwing, and the loop then has nothing to
    // visit.
    std::error_code noFolder;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, noFolder)) {
        if (entry.path().extension() == ".json") {
            files.insert(entry.path());
        }
    }
    return files;
}

NewAccount ReadNewAccount(const Value& document) {
    // Filled by position, so these lines must follow the order of the fields in NewAccount.
    // Statistics and settings must be present as objects, since Object refuses null.
    return {document["heroes"].Texts(),
            ReadAmounts(document["heroCurrencies"]),
            ReadAmounts(document["currencies"]),
            document["folderBoostDays"].Int(0, MAX_BOOST_DAYS),
            document["statistics"].Object().dump(),
            document["settings"].Object().dump()};
}

std::map<int, std::string> ReadMissionRecords(const Value& list) {
    std::map<int, std::string> records;
    for (const Value& mission : list.Items()) {
        // The record is checked and dumped before the id is tried, so a bad log is reported ahead
        // of a repeated id.
        if (!records.emplace(mission["id"].Amount(), CheckedMatchRecord(mission["log"]).dump()).second) {
            mission.Refuse("repeats a mission id");
        }
    }
    return records;
}

std::vector<std::vector<int>> ReadRoundRewards(const Value& leagues) {
    std::vector<std::vector<int>> rewards;
    for (const Value& league : leagues.Items()) {
        // Added even for a league without rewards, so that the outer index stays the league's
        // place in the list.
        rewards.emplace_back();
        for (const Value& chips : league["roundRewards"].Items()) {
            rewards.back().push_back(chips.Amount());
        }
    }
    return rewards;
}

LeagueCalendar ReadLeagueCalendar(const Value& document) {
    const Value start = document["start"];
    const std::optional<DateTime> origin = DateTime::Parse(start.Text());
    if (!origin) {
        start.Refuse("must be an ISO 8601 time");
    }
    // A group size read here is at least 1. The constructor relies on that when it takes 0 to mean
    // that no calendar was read.
    LeagueCalendar calendar{.rounds = {*origin, TimeSpan::FromDays(document["roundDays"].Int(1, MAX_ROUND_DAYS))},
                            .groupSize = document["groupSize"].Int(1, MAX_GROUP_SIZE)};
    // Read after the group size, which is the upper bound for both counts: with groups of 30, 31
    // promoted is refused.
    calendar.promoted = document["promoted"].Int(0, calendar.groupSize);
    calendar.relegated = document["relegated"].Int(0, calendar.groupSize);
    return calendar;
}

}  // namespace

// The lambdas own their paths, because they may run long after the folder argument is gone. A
// missing missions file means no missions, while a missing opponents file is an error whenever it
// is read.
Content::Content(const fs::path& folder, Reading reading)
    : missions([file = folder / "missions.json"] {
          std::map<int, std::string> records;
          if (exists(file)) ReadDocument(file, [&](const Value& json) { records = ReadMissionRecords(json); });
          return records;
      }),
      opponents([file = folder / "opponents.json"] {
          HouseOpponents read;
          ReadDocument(file, [&](const Value& json) { read = HouseOpponents(json); });
          return read;
      }) {
    ReadDocument(folder / "account.json", [&](const Value& json) { newAccount = ReadNewAccount(json); });
    ReadDocument(folder / "rotations.json", [&](const Value& json) { rotations = Rotations(json); });
    // Asking now makes a faulty file fail the construction; otherwise the fault first shows when
    // somebody asks.
    if (reading == Reading::ALL_AT_ONCE) opponents.Get();
    ReadDocument(folder / "rivals.json", [&](const Value& json) { rivals = Rivals(json); });
    if (reading == Reading::ALL_AT_ONCE) missions.Get();
    // The files share one catalog, so an id repeated in a second file is refused with that second
    // file named.
    for (const fs::path& file : JsonFilesIn(folder / "catalog")) {
        ReadDocument(file, [&](const Value& json) { catalog.Add(json); });
    }
    for (const fs::path& file : JsonFilesIn(folder / "title")) {
        ReadTitleDocument(file);
    }
    // Comes after the title folder, so a hero's scripts replace a title document with the same
    // key, on either path below. The file may be absent.
    if (const fs::path dialogs = folder / "dialogs.json"; exists(dialogs)) {
        // The largest document, and served only as text: written straight from the parse where that writes the same.
        if (auto scripts = DumpedMembers(ReadText(dialogs))) {
            for (auto& [heroId, text] : *scripts) titleDocuments.insert_or_assign(heroId, std::move(text));
        } else {
            // Builds the full tree, which either copes with what the short way declined, such as a
            // name given twice, or throws an error that names the fault.
            ReadDocument(dialogs, [&](const Value& json) {
                for (const auto& [heroId, scripts] : json.Members()) {
                    titleDocuments[heroId] = scripts.Object().dump();
                }
            });
        }
    }
    // Keeps the promise of at least one league when the leagues file is absent or its list is
    // empty.
    if (leagueRoundRewards.empty()) {
        leagueRoundRewards.emplace_back();
    }
    if (leagueCalendar.groupSize == 0) {
        throw std::runtime_error("The backend content lacks " + (folder / "title" / "leagueCalendar.json").string());
    }
}

void Content::ReadTitleDocument(const fs::path& file) {
    const std::string key = file.stem().string();
    // Kept byte for byte as authored, spacing included. Documents other than the three below are
    // not parsed here, so malformed JSON in them goes unnoticed at this point.
    titleDocuments[key] = ReadText(file);
    if (key == "leagues") {
        ReadDocument(file, [&](const Value& json) { leagueRoundRewards = ReadRoundRewards(json); });
    } else if (key == "leagueCalendar") {
        ReadDocument(file, [&](const Value& json) { leagueCalendar = ReadLeagueCalendar(json); });
    } else if (key == "heropass") {
        ReadDocument(file, [&](const Value& json) { heroPass = json.Object(); });
    }
}

std::map<std::string, std::string> Content::DatedDocuments(DateTime now) const {
    std::map<std::string, std::string> documents{{"trialsList", rotations.EventSeasonsText(now)}};
    // Without a heropass file the member is still null, and only the trials list depends on the
    // date.
    if (!heroPass.is_object()) return documents;
    // The pass is written with its skins last, as a copy of its tree with them set would be, without copying the tree.
    if (heroPass.contains("skins")) {
        // An ordered object keeps an existing member in its place when it is assigned, so the
        // skins cannot simply be appended as text. The copy leaves the stored pass untouched.
        Json pass = heroPass;
        pass["skins"] = rotations.PassSkins(now);
        documents["heropass"] = pass.dump();
    } else {
        std::string pass = heroPass.dump();
        // Drops the closing brace to reopen the object: {"a":1} becomes {"a":1,"skins":...}, and
        // an empty pass becomes {"skins":...} without the comma.
        pass.pop_back();
        pass += heroPass.empty() ? R"("skins":)" : R"(,"skins":)";
        pass += rotations.PassSkinsText(now);
        documents["heropass"] = pass + '}';
    }
    return documents;
}

std::map<std::string, std::string> Content::TitleData(DateTime now) const {
    std::map<std::string, std::string> documents = DatedDocuments(now);
    // Inserting skips keys that are already there, so the dated heropass wins over the authored
    // text stored under the same key.
    documents.insert(titleDocuments.begin(), titleDocuments.end());
    return documents;
}

std::string Content::TitleDataText(DateTime now) const {
    const std::map<std::string, std::string> dated = DatedDocuments(now);
    // Holds views into the local dated map and the stored documents, so that no text is copied;
    // both must outlive it. Views sort as strings do, which keeps the members in TitleData's
    // order.
    std::map<std::string_view, std::string_view> documents(dated.begin(), dated.end());
    documents.insert(titleDocuments.begin(), titleDocuments.end());
    std::size_t size = 2;
    // An estimate that allows half as much again for escapes: a 5-byte key with a 1000-byte
    // document reserves 1513. Guessing low costs only a reallocation.
    for (const auto& [key, document] : documents) size += key.size() + document.size() * 3 / 2 + 8;
    std::string text;
    text.reserve(size);
    for (const auto& [key, document] : documents) {
        // The text is empty only before the first member, so this one test picks between the
        // opening brace and a comma.
        text += text.empty() ? '{' : ',';
        AppendQuoted(text, key);
        text += ':';
        AppendQuoted(text, document);
    }
    if (text.empty()) return "{}";
    text += '}';
    return text;
}

}  // namespace backend
