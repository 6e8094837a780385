#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/GameService.h"
#include "backend/HttpServer.h"
#include "engine/base/WallClock.h"
#include "platform/Transport.h"

using Json = nlohmann::ordered_json;

/// Noon on the first day of a league round.
inline const DateTime START_TIME(2025, 3, 4, 12);

std::filesystem::path ProgramDir();
std::filesystem::path ShippedContent();

class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    ~TempDir() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

/// The shipped accounts, opponents and rotations, with a small catalog, three leagues and one mission.
class TestContent : public TempDir {
public:
    TestContent();
};

/// A valid match record.
Json MatchRecord(const std::string& name);
/// The parameter of "SendLog".
Json Upload(const Json& record, int strength);
Json HeroRecords(int level);

backend::Answer Exchange(Transport& transport, backend::Request request);

/// A logged-in player who speaks the wire form, one call at a time.
class TestPlayer {
public:
    TestPlayer(Transport& transport, const std::string& customId);

    /// A name that begins with "/" is a path; any other is a cloud function.
    backend::Request RequestFor(const std::string& name, const Json& params) const;
    backend::Answer Try(const std::string& name, const Json& params = Json::object());
    /// Expects success, and returns the data or the function's result.
    Json Call(const std::string& name, const Json& params = Json::object());

    void Give(const std::string& currency, int count);
    int Balance(const std::string& currency);
    /// The player's instance of that item, or null.
    Json Item(const std::string& itemId);
    /// Everything the player can read about their own belongings.
    Json Snapshot();

    std::string id;
    std::string ticket;
    std::string entityToken;

private:
    Transport* transport;
};

enum class Link { EMBEDDED, HTTP };

/// A fresh service on the test content, with a clock of its own.
struct TestBackend {
    explicit TestBackend(Link link = Link::EMBEDDED, backend::ServiceOptions options = {});

    TestPlayer Login(const std::string& customId) const { return {*transport, customId}; }
    /// Logged in, with a playable account.
    TestPlayer NewPlayer(const std::string& customId) const;

    TestContent content;
    ManualClock clock{START_TIME};
    std::unique_ptr<backend::GameService> served;
    std::unique_ptr<backend::HttpServer> server;
    std::unique_ptr<Transport> transport;
};
