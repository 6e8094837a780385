#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Actor.h"
#include "platform/BackendTypes.h"

class BackendClient;
class Hero;

/// Keeps each hero as one character on the backend: loads them at login, and creates those that are missing.
class HeroCharacters : public Actor {
public:
    using Request = std::function<void(const std::string& charId)>;
    using OnFailure = std::function<void(const std::string& problem)>;

    explicit HeroCharacters(BackendClient& backend) : backend(backend) {}

    /// Fills the player's hero list afresh, and ends in exactly one of the callbacks. An earlier load is forgotten.
    void Load(Action loaded, OnFailure failed);
    /// Asks for the character of a hero that has none, with the hero's present state.
    void Create(const Hero& hero);
    /// Runs `request` now or, in order, once the hero has its character. A creation that failed is tried again.
    void WithCharacter(const Hero& hero, Request request);

private:
    /// A hero without a character. The requests in `waiting` are the changes made since `creation` was built.
    struct Pending {
        std::optional<FunctionRequest> creation;
        bool isInFlight = false;
        std::vector<Request> waiting;
    };

    void RequestHeroesList();
    void OnHeroesList(const std::vector<CharacterInfo>& characters);
    void RequestUserDataMigrate();
    Routine WaitForMigrate();
    void RequestHeroData(Hero& hero);
    void RequestHeroInventory(Hero& hero);
    /// Counts one answer, and ends the load with the last.
    void MoveQueueAfterHeroes();
    void Fail(const std::string& problem);
    std::function<void(const BackendError&)> FailLoad();
    void SendCreation(const std::string& heroId);
    void OnCreated(const std::string& heroId, const std::optional<std::string>& charId);

    BackendClient& backend;
    Action onLoaded;
    OnFailure onFailure;
    int requestsCount = 0;
    std::map<std::string, Pending> pending;
};
