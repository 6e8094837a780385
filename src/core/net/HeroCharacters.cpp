/*
 * Loads the player's heroes from their backend characters and creates a character for a hero that
 * lacks one. A load fetches the list, then sends two requests for each recognised character;
 * `requestsCount` holds the answers still due, and the last one ends the load. Creation works
 * through `pending`, which holds one entry per hero id with the packet to send and the requests
 * that wait for the new character id. Replies come back through `Guard`, so `RenewLife` can cut
 * off those that belong to an abandoned load.
 */
#include "core/net/HeroCharacters.h"

#include "core/GameData.h"
#include "core/UserData.h"
#include "core/net/PacketsClient.h"
#include "core/net/StoredText.h"
#include "engine/base/Log.h"
#include "platform/BackendClient.h"
#include "story/dialogs/Dialog.h"

namespace {

constexpr float MIGRATE_RETRY_SECONDS = 20;
constexpr const char* CARDS_CODE = "HC";

void OnHeroData(Hero& hero, const BackendData& data) {
    ReadRequired(data, "data", [&](const std::string& json) { hero.InitSaveData(json); });
    ReadRequired(data, "level", [&](const std::string& json) { hero.InitLevelSaveData(json); });
    ReadRequired(data, "scenes", [&](const std::string& json) { hero.InitScenesSaveData(json); });
    ReadOptional(data, "dialogs", [&](const std::string& json) { hero.InitDialogsSaveData(json); });
}

void OnHeroInventory(Hero& hero, const Inventory& inventory) {
    const auto cards = inventory.virtualCurrency.find(CARDS_CODE);
    // An inventory without this currency means zero cards, not an error.
    hero.SetCardsCount(cards == inventory.virtualCurrency.end() ? 0 : cards->second);
    std::vector<std::string> itemIds;
    for (const ItemInstance& item : inventory.items) itemIds.push_back(item.itemId);
    hero.InitSkins(itemIds);
}

}  // namespace

// Renewing comes first: late answers would disturb the new count, and their callbacks refer to
// heroes that are cleared here. `pending` must go too, since an entry left in flight would never
// hear its answer and so never be sent again.
void HeroCharacters::Load(Action loaded, OnFailure failed) {
    RenewLife();
    pending.clear();
    requestsCount = 0;
    onLoaded = std::move(loaded);
    onFailure = std::move(failed);
    UserData::Instance().ClearHeroes();
    RequestHeroesList();
}

void HeroCharacters::RequestHeroesList() {
    backend.GetAllUsersCharacters(Guard([this](const std::vector<CharacterInfo>& list) { OnHeroesList(list); }),
                                  FailLoad());
}

void HeroCharacters::OnHeroesList(const std::vector<CharacterInfo>& characters) {
    // No characters at all leads to a migration and then a second look at the list. A failed
    // migration does not fail the load; it is tried again after the pause.
    if (characters.empty()) return RequestUserDataMigrate();
    UserData& user = UserData::Instance();
    const GameData& game = GameData::Instance();
    for (const CharacterInfo& character : characters) {
        const HeroData* heroData = game.FindHero(character.characterName);
        if (!heroData) {
            Log::Warn("skipping the character \"{}\", which is no hero", character.characterName);
            continue;
        }
        Hero& hero = user.AppendHero(std::make_unique<Hero>(character.characterId, *heroData));
        RequestHeroData(hero);
        RequestHeroInventory(hero);
    }
    // Definitions without a character still get a hero, so the player's list covers the whole of
    // `game.heroes`.
    for (const HeroData* heroData : game.heroes) {
        if (!user.FindHero(heroData->Id())) user.AddHero(heroData, 0, 0, true);
    }
    // With three recognised characters, six answers end the load. With none, no answer would ever
    // come, so it ends here.
    if (requestsCount == 0) RunOnce(onLoaded);
}

void HeroCharacters::RequestUserDataMigrate() {
    backend.ExecuteFunction({"MigrateUserData"}, Guard([this](const FunctionResult&) { RequestHeroesList(); }),
                            Guard([this](const BackendError&) { StartRoutine(WaitForMigrate()); }));
}

Routine HeroCharacters::WaitForMigrate() {
    co_await RealSeconds(MIGRATE_RETRY_SECONDS);
    RequestHeroesList();
}

void HeroCharacters::RequestHeroData(Hero& hero) {
    ++requestsCount;
    const auto onData = [this, &hero](const CharacterData& character) {
        try {
            OnHeroData(hero, character.data);
        } catch (const RecordError& error) {
            // Returns without counting the answer, because a failed load must not also reach
            // `onLoaded`.
            return Fail(Format("the hero {}: {}", hero.Id(), error.what()));
        }
        MoveQueueAfterHeroes();
    };
    backend.GetCharacterData(hero.CharId(), Guard(onData), FailLoad());
}

void HeroCharacters::RequestHeroInventory(Hero& hero) {
    ++requestsCount;
    const auto onInventory = [this, &hero](const Inventory& inventory) {
        OnHeroInventory(hero, inventory);
        MoveQueueAfterHeroes();
    };
    backend.GetCharacterInventory(hero.CharId(), Guard(onInventory), FailLoad());
}

void HeroCharacters::MoveQueueAfterHeroes() {
    if (--requestsCount == 0) RunOnce(onLoaded);
}

void HeroCharacters::Fail(const std::string& problem) {
    // Drops the answers still on their way, so that one outage is reported once.
    RenewLife();
    // The callback is taken out before it runs, so if it starts a new load, the handler set there
    // is kept.
    std::exchange(onFailure, nullptr)(problem);
}

std::function<void(const BackendError&)> HeroCharacters::FailLoad() {
    return Guard([this](const BackendError& error) { Fail(error.Report()); });
}

void HeroCharacters::Create(const Hero& hero) {
    if (!hero.CharId().empty()) return;
    // The packet is built once and kept for retries. Rebuilding it later would include changes
    // that also stand in `waiting`, and they would be applied twice.
    auto& creation = pending[hero.Id()].creation;
    if (!creation) {
        PacketsClient::AddHero packet{hero.Id(),
                                      hero.CardsCount(),
                                      HeroSaveData(hero),
                                      HeroLevelSaveData(hero),
                                      HeroScenesSaveData(hero),
                                      HeroDialogsSaveData(hero)};
        for (const SkinData* skin : hero.Skins()) {
            if (!skin->IsBase()) packet.skins.push_back(skin->id);
        }
        creation = PacketsClient::Function("AddHero", packet);
    }
    SendCreation(hero.Id());
}

// Before `Create` has built a packet the request just waits, because `SendCreation` has nothing to
// send.
void HeroCharacters::WithCharacter(const Hero& hero, Request request) {
    if (!hero.CharId().empty()) return request(hero.CharId());
    pending[hero.Id()].waiting.push_back(std::move(request));
    SendCreation(hero.Id());
}

void HeroCharacters::SendCreation(const std::string& heroId) {
    Pending& hero = pending[heroId];
    // The test for a packet comes first, so that the flag is not set when nothing is sent;
    // otherwise it would block the later creation.
    if (!hero.creation || std::exchange(hero.isInFlight, true)) return;
    backend.ExecuteFunction(*hero.creation,
                            Guard([this, heroId](const FunctionResult& result) { OnCreated(heroId, result.Text()); }),
                            Guard([this, heroId](const BackendError&) { OnCreated(heroId, std::nullopt); }));
}

void HeroCharacters::OnCreated(const std::string& heroId, const std::optional<std::string>& charId) {
    pending[heroId].isInFlight = false;
    // On failure the entry stays with its waiting requests, and the next `Create` or
    // `WithCharacter` sends it again.
    if (!charId) return;
    UserData::Instance().FindHero(heroId)->SetCharId(*charId);
    // The id is set and the entry removed before the requests run. A request that calls
    // `WithCharacter` for this hero then goes straight through, and cannot alter the list being
    // walked.
    const auto entry = pending.extract(heroId);
    for (const Request& request : entry.mapped().waiting) request(*charId);
}
