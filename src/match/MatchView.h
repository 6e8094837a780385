#pragma once

#include <string>

class Hero;
class Node;
class Player;
class Tile;

/// What a running match tells whoever shows it; see `GamePlay::SetView`. Every call does nothing unless overridden, so
/// a plain `MatchView` is the view of a match that nobody watches. Scores, energy and autoplay are not here: they are
/// events of `Player` and `Hero`. The board itself is shown by placing a `BoardView` in a layout.
class MatchView {
public:
    /// Durations for `PlayEffectHeroStats`, besides a number of seconds.
    static constexpr float ONCE = 0;
    static constexpr float UNTIL_STOPPED = -1;

    virtual ~MatchView() = default;

    virtual void StartCountdown() {}
    virtual void StopCountdown() {}

    // The local player's play.
    /// The combo has changed. The timers are the seconds for which its bar fades and drains.
    virtual void UpdateAccuracyAnim(int /*accuracyModifierIdx*/, float /*timer*/, float /*backTimer*/) {}
    /// A finger has touched the board, which closes the settings panel.
    virtual void OnBoardTouched() {}
    /// A tap on `tile` has cleared something, at that combo step. `Tile::GetNode` says where it is.
    virtual void ShowMatchKind(const Tile& /*tile*/, int /*accuracyModifierIdx*/) {}
    /// One clear has fired several skills, or emptied the board, or both.
    virtual void ShowMatchExtra(bool /*isUltimate*/, bool /*isTotal*/) {}

    virtual void ShakeArenaSoft(float /*delay*/) {}
    virtual void ShakeArenaHard(float /*delay*/) {}

    /// Lights up the energy bar of one of the local player's heroes.
    virtual void PlayEffectHeroStats(const Hero& /*hero*/, float /*duration*/) {}
    virtual void StopEffectHeroStats(const Hero& /*hero*/) {}

    // Skeletons over the arena, about 600 units square around their origin. `data` is an address.
    virtual void LoadEffectAnubis(const std::string& /*data*/, const Player&) {}
    virtual void PlayEffectAnubis(const Player&) {}
    virtual void LoadEffectDataCrash(const std::string& /*data*/, const std::string& /*skin*/, const Player&) {}
    virtual void PlayEffectDataCrash(const Player&) {}
    virtual void LoadEffectXSothoth(const std::string& /*data*/, const std::string& /*skin*/, const Player&) {}
    virtual void PlayEffectXSothoth(const Player&) {}
    virtual void LoadEffectNoita(const std::string& /*data*/) {}
    virtual void PlayEffectNoita() {}
    virtual void StopEffectNoita() {}

    /// The local board's Tesla coil has gained a charge, and is not full yet.
    virtual void RefreshTesla(int /*charge*/) {}
};

/// The moments that the local board tells its picture about. What lasts (the cells' contents, their falls, the hint,
/// the looping effects) the picture reads from the `Field` in every frame. An effect is the address of a skeleton.
class FieldView {
public:
    virtual ~FieldView() = default;

    /// A new match has been dealt: nothing of the last one may stay.
    virtual void Reset() {}
    virtual Node* GetTileNode(const Tile&) { return nullptr; }

    virtual void PlayBoardEffect(const std::string& /*effect*/) {}
    virtual void PlayTileEffect(const Tile&, const std::string& /*effect*/) {}
    virtual void PlayParticle(const Tile& /*start*/, const Tile& /*target*/, const std::string& /*effect*/) {}
    virtual void PlayClearAnim(const Tile&, const std::string& /*effect*/) {}

    virtual void OnSkillPlaced(const Tile&) {}
    virtual void OnTapRefused(const Tile&) {}
    virtual void OnTileDestroyed(const Tile&) {}
    virtual void OnTileDropped(const Tile& /*from*/, const Tile& /*to*/) {}
    virtual void OnTileLanded(const Tile&) {}
};
