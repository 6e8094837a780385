#pragma once

#include <string>
#include <string_view>

/// Everything the player can earn and spend, and how the backend and the player know it.
struct Currency {
    enum class Type {
        NONE,
        CHIPS,
        GOLD,
        MOJO,
        MEDALS,
        TOKENS,
        CAKES,
        HERO_POINTS,
        CUPS,
        CROWNS,
        KEYS_A,
        KEYS_B,
        KEYS_C,
        TICKETS_HEROPASS,
        TICKETS_ARENA,
        TICKETS_TOWER,
        NANOFIBER,
        REAL_MONEY,
        PROGRESS_POINTS,
        REPLIES,
        TRIAL_SPINS,
    };

    /// The backend's two-letter code; empty for a type that is not a virtual currency there.
    static std::string GetCode(Type type);
    /// The type of a backend code; NONE for any other text.
    static Type GetType(std::string_view text);
    /// The inventory item that counts a balance; empty for a type that is no such balance.
    static std::string GetItemId(Type type);
    /// The localised name; empty for a type that has none.
    static std::string GetName(Type type);
};
