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

    static const GameData& Data() { return GameData::Instance(); }

    Playtest game;
};

/// Whether `value` is in `list`, or is what `projection` makes of one of its entries.
template <class List, class Value, class Projection = std::identity>
bool Lists(const List& list, const Value& value, Projection projection = {}) {
    return std::ranges::find(list, value, projection) != list.end();
}
