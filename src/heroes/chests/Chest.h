#pragma once

#include <string>
#include <utility>

#include "core/definitions/ChestData.h"

/// One chest that is about to be opened.
struct Chest {
    /// `itemId` is the inventory instance of a chest that the backend holds.
    explicit Chest(const ChestData& data, std::string itemId = {}) : data(&data), itemId(std::move(itemId)) {}

    const ChestData& Data() const { return *data; }
    const std::string& ItemId() const { return itemId; }

    /// Rolls the contents and grants them, here and on the backend.
    ChestReward Open() const;

private:
    const ChestData* data;
    std::string itemId;
};
