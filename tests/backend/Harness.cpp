/*
 * Gives the tests a complete backend of their own: a temporary content directory, a service
 * reached in memory or over HTTP, and players who talk to it in the wire format. A TestBackend
 * first fills its content, then builds the transport, and its players send their calls through
 * that transport. Exchange turns the asynchronous transport into a plain call and is the one way
 * requests go out. Players hold a pointer to the transport, so the backend must outlive them.
 */
#include "Harness.h"

#include "engine/base/Files.h"
#include "platform/EmbeddedTransport.h"
#include "platform/HttpTransport.h"

namespace fs = std::filesystem;

fs::path ProgramDir() {
    // Follows the link to the running program, so the result does not depend on the working
    // directory. It works on Linux only.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path ShippedContent() {
    // Expects an installed layout: a program in /opt/game/bin finds its content in
    // /opt/game/share/ghostgrid/backend.
    return ProgramDir().parent_path() / "share/ghostgrid/backend";
}

TempDir::TempDir() {
    std::string name = fs::temp_directory_path() / "ghostgrid-test-XXXXXX";
    // mkdtemp replaces the six X's in place, so the name needs a writable buffer and holds the
    // real path afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot create " + name);
    path = name;
}

// The base class has created the directory by now and removes it with everything written here. The
// tests count on these prices and amounts, so a change here changes their sums.
TestContent::TestContent() {
    WriteFileAtomically(path / "catalog/shop.json", R"([
        {"ItemId": "gold1", "VirtualCurrencyPrices": {"CH": 60}, "Bundle": {"BundledVirtualCurrencies": {"GL": 1000}}},
        {"ItemId": "chips1", "VirtualCurrencyPrices": {"RM": 0}, "Bundle": {"BundledVirtualCurrencies": {"CH": 80}}},
        {"ItemId": "cakebox", "VirtualCurrencyPrices": {"GL": 5}, "Bundle": {"BundledItems": ["cakes", "cakes", "label"]}},
        {"ItemId": "chest1_0", "Tags": ["chest"], "VirtualCurrencyPrices": {"CH": 80},
         "Container": {"ItemContents": ["cakes"]}, "CustomData": {"goldMin": 50}},
        {"ItemId": "Violet_alt", "Tags": ["skin"], "VirtualCurrencyPrices": {"CH": 500}},
        {"ItemId": "Ember_alt", "Tags": ["skin"]}, {"ItemId": "gift_1"}, {"ItemId": "fads"}])");
    WriteFileAtomically(path / "title/heropass.json", R"({"steps": []})");
    WriteFileAtomically(path / "title/leagues.json",
                        R"([{"roundRewards": [30, 20]}, {"roundRewards": [60]}, {"roundRewards": [90]}])");
    // The outer braces make a list with a single mission in it.
    WriteFileAtomically(path / "missions.json", Json{{{"id", 7}, {"log", MatchRecord("Wharf Rats")}}}.dump());
    // The copies must follow the writes: copy_file creates no directories, and catalog/ and title/
    // come into being only with the files written above.
    for (const char* file : {"account.json", "opponents.json", "rivals.json", "rotations.json", "catalog/counters.json",
                             "title/leagueCalendar.json"}) {
        fs::copy_file(ShippedContent() / file, path / file);
    }
}

// Tests derive expected values from these numbers, such as 0.7 * 0.9 seconds a tap and the bonus
// rate of 0.5.
Json MatchRecord(const std::string& name) {
    const Json hero = {{"id", "Violet"}, {"level", 3}, {"bonusRate", 0.5}, {"skin", "base"}};
    return {{"version", 9},
            {"name", name},
            {"heroes", {hero, hero, hero}},
            {"actionDelay", {{"min", 0.3}, {"max", 1.5}, {"avg", 0.7}}},
            {"collectionBonuses", {{{"element", "ElementRed"}, {"bonus", 4.0}}}},
            {"accuracy", 0.9},
            {"avgGroup", 4.0}};
}

// The record goes in as text, not as a nested object, and the outer rating stays 0 whatever the
// record says.
Json Upload(const Json& record, int strength) {
    return {{"rating", 0}, {"strength", strength}, {"log", record.dump()}, {"version", 9}};
}

Json HeroRecords(int level) {
    return {{"data", {{"skin", "base"}}}, {"level", {{"level", level}, {"rankOffset", 0}}}, {"scenes", Json::object()}};
}

// The callback writes to a local variable, which is sound because the function does not return
// before the answer is there. Pumping comes before waiting, so an answer that is ready costs no
// delay. The transport has to answer failures too, since nothing else ends the loop.
backend::Answer Exchange(Transport& transport, backend::Request request) {
    std::optional<backend::Answer> answer;
    transport.Send(std::move(request), [&answer](backend::Answer arrived) { answer = std::move(arrived); });
    for (transport.Pump(); !answer; transport.Pump()) {
        transport.Wait(std::chrono::milliseconds(50));
    }
    return *answer;
}

// Logs in to the account or creates it if the id is new. The tokens are still empty during this
// call, and a missing field in the answer throws.
TestPlayer::TestPlayer(Transport& transport, const std::string& customId) : transport(&transport) {
    const Json login = Call(backend::LOGIN_PATH, {{"CustomId", customId}, {"CreateAccount", true}});
    id = login.at("PlayFabId");
    ticket = login.at("SessionTicket");
    entityToken = login.at("EntityToken").at("EntityToken");
}

// Fills in just one of the two tokens, the ticket for a path and the entity token for a function.
backend::Request TestPlayer::RequestFor(const std::string& name, const Json& params) const {
    if (name.starts_with('/')) return {name, params.dump(), ticket};
    return {
        backend::FUNCTION_PATH, Json{{"FunctionName", name}, {"FunctionParameter", params}}.dump(), {}, entityToken};
}

backend::Answer TestPlayer::Try(const std::string& name, const Json& params) {
    return Exchange(*transport, RequestFor(name, params));
}

// A function's result sits one level deeper than a path's data, so it is unwrapped twice. A status
// other than 200 throws, which ends the test with the service's own message.
Json TestPlayer::Call(const std::string& name, const Json& params) {
    const backend::Answer answer = Try(name, params);
    if (answer.status != 200) throw std::runtime_error(name + " failed: " + answer.body);
    const Json data = Json::parse(answer.body).at("data");
    return name.starts_with('/') ? data : data.at("FunctionResult");
}

void TestPlayer::Give(const std::string& currency, int count) {
    Call("AddUserCurrency", {{"currencyId", currency}, {"count", count}});
}

int TestPlayer::Balance(const std::string& currency) {
    // A currency the player does not hold counts as 0.
    return Call("/Client/GetUserInventory")["VirtualCurrency"].value(currency, 0);
}

Json TestPlayer::Item(const std::string& itemId) {
    const Json inventory = Call("/Client/GetUserInventory");
    for (const Json& item : inventory["Inventory"]) {
        if (item["ItemId"] == itemId) return item;
    }
    return nullptr;
}

// Character entries are passed on whole as parameters, since they contain the CharacterId. Two
// snapshots are equal only if the order of keys and entries matches too.
Json TestPlayer::Snapshot() {
    const Json characters = Call("/Client/GetAllUsersCharacters");
    Json all = {characters, Call("/Client/GetUserInventory"), Call("/Client/GetUserData")};
    for (const Json& character : characters["Characters"]) {
        all.push_back(Call("/Client/GetCharacterData", character));
        all.push_back(Call("/Client/GetCharacterInventory", character));
    }
    return all;
}

// Embedded, served and server stay null. Over HTTP, the server refers to the service and the
// transport to the server's address, so they are built in that order and, as members, destroyed in
// reverse, before the clock and the content.
TestBackend::TestBackend(Link link, backend::ServiceOptions options) {
    options.contentDir = content.path;
    if (link == Link::EMBEDDED) {
        transport = std::make_unique<EmbeddedTransport>(options, clock, false);
        return;
    }
    served = std::make_unique<backend::GameService>(options, clock);
    // Every test's callers come from one address, as a proxy's would.
    server = std::make_unique<backend::HttpServer>(
        *served, backend::ServerOptions{.filesDir = content.path / "title", .connectionsPerAddress = 0});
    transport = std::make_unique<HttpTransport>(server->Url());
}

// Migrating twice changes nothing, so this also works for an id that already has an account.
TestPlayer TestBackend::NewPlayer(const std::string& customId) const {
    TestPlayer player = Login(customId);
    player.Call("MigrateUserData");
    return player;
}
