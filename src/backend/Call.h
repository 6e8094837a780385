#pragma once

#include "backend/base/Database.h"
#include "backend/base/Dice.h"
#include "backend/base/Json.h"
#include "engine/base/DateTime.h"

namespace backend {

struct Content;
class LiveSessions;

/// What an operation works with. It runs inside one transaction, for the player whose ticket came with the request.
struct Call {
    Database& db;
    const Content& content;
    Dice& dice;
    DateTime now;
    bool hasRivals = false;  ///< Whether computer-run rivals fill the empty seats of boards and leagues.
    Id player = 0;
    LiveSessions* sessions = nullptr;  ///< Told of the sessions that a login opens.
};

}  // namespace backend
