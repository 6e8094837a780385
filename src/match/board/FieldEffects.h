#pragma once

#include <map>
#include <string>

class Field;

/// The skill effects that a board can hold.
enum class FieldEffect {
    // Over the whole board, once.
    GENIUS,
    KASI,
    KIRIN,
    LOLLIPOP,
    MISTY,
    NOITA,
    RAGNOROSA,
    XSOTHOTH,
    // Over the whole board, for as long as something lasts.
    DATA_CRASH,
    IFRIT_GLOW,
    IFRIT_LINE,
    KASI_ENEMY,
    MISTY_ENEMY,
    /// On a tile whose skill the enemy has blocked.
    MISTY_TILE,
};

/// The effects that skills have loaded for one board and one match. The opponent's board, which nobody sees, has none.
class FieldEffects {
public:
    explicit FieldEffects(Field& field) : field(field) {}

    void Load(FieldEffect effect, const std::string& address);
    /// Fetches an effect that will be played on single tiles, so that it is there when it is needed.
    void Preload(const std::string& address);
    void Clear() { addresses.clear(); }

    /// Empty unless the effect has been loaded.
    std::string Address(FieldEffect effect) const;
    /// Plays the effect once; does nothing unless it has been loaded.
    void Show(FieldEffect effect);
    /// Whether what a lasting effect stands for is going on now.
    bool IsLasting(FieldEffect effect) const;

private:
    Field& field;
    std::map<FieldEffect, std::string> addresses;
};
