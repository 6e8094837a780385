#pragma once

#include <optional>
#include <string>

#include "core/definitions/ChestData.h"
#include "core/definitions/Currency.h"

class Record;

/// One prize of an event's wheel. Its kind is its first present part, in the order of the fields.
struct SpinReward {
    struct Dialog {
        std::string heroId;
        int dialogId = 0;

        void Fields(Record& r);
    };

    struct Hero {
        std::string heroId;
        int level = 0;
        int count = 0;

        void Fields(Record& r);
    };

    struct Gift {
        std::string giftId;
        int count = 0;

        void Fields(Record& r);
    };

    struct Chest {
        std::string chestId;

        void Fields(Record& r);
    };

    struct Currency {
        std::string currencyId;
        int count = 0;

        /// Gold or nanofiber; NONE for any other id, which pays nothing.
        ::Currency::Type GetType() const;
        void Fields(Record& r);
    };

    struct OpenedChest {
        const ChestData* data = nullptr;
        ChestReward contents;
    };

    std::optional<Dialog> dialog;
    std::optional<Hero> hero;
    std::optional<Gift> gift;
    std::optional<Chest> chest;
    std::optional<Currency> currency;
    float rate = 0;  ///< The weight of this prize among those not yet won.

    bool IsDialog() const { return dialog.has_value(); }
    bool IsHero() const { return hero.has_value(); }

    /// Whether this very entry of the running event's wheel was won this season. A copy never was.
    bool IsDone() const;
    /// Grants the prize at once. A dialog that the hero already has pays its stand-in chest.
    /// Returns the chest that this opened, if any, for the caller to show.
    std::optional<OpenedChest> GiveReward() const;
    /// Turns a hero or a dialog that the player already has into a chest.
    void ReplaceIfOwned();
    void ReplaceHero();
    void ReplaceDialog();

    void Fields(Record& r);
};
