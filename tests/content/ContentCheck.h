#pragma once

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/UserData.h"
#include "engine/base/Math.h"
#include "playtest/Playtest.h"

/// The content as a new player's game has it after the login. A failure names the file below content/, and the id.
class ContentCheck : public testing::Test {
protected:
    ContentCheck() { game.Run("menu"); }
    /// A logged error does not stop a check, which can then name its cause.
    ~ContentCheck() override {
        for (const std::string& error : game.Messages().TakeErrors()) ADD_FAILURE() << "the game logged: " << error;
    }

    static const GameData& Data() { return GameData::Instance(); }

    Playtest game{{.failsOnLoggedErrors = false}};
};

/// Whether `value` is in `list`, or is what `projection` makes of one of its entries.
template <class List, class Value, class Projection = std::identity>
bool Lists(const List& list, const Value& value, Projection projection = {}) {
    return std::ranges::find(list, value, projection) != list.end();
}
