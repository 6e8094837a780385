/*
 * Decides when and where a simulated player taps, from its TapHabits and its own random stream.
 * `NextTap` holds back until the pause is over and the board is idle, then settles on a deliberate
 * miss, a skill tile or a group. It only returns the tile; the caller does the tapping.
 */
#include "playtest/players/FairPlayer.h"

#include "core/definitions/ElementData.h"
#include "match/GamePlay.h"

namespace {

Field& Board() {
    return GamePlay::Instance().Player1().field;
}

Tile* PickOrNull(const TileList& tiles, RandomStream& random) {
    return tiles.empty() ? nullptr : tiles[random.Range(0, Count(tiles))];
}

}  // namespace

Tile* FairPlayer::NextTap() {
    const GamePlay& game = GamePlay::Instance();
    if (!game.IsRunning() || game.TimeElapsed() < nextTap || !Board().IsIdle()) return nullptr;
    // The next pause is drawn before a tile is chosen, so a turn that finds nothing to tap costs
    // time as well.
    nextTap = game.TimeElapsed() + TimeSpan::FromSeconds(random.Range(habits.minDelay, habits.maxDelay));

    // With an accuracy of 0.9, a draw of 0.95 is a miss and 0.4 a hit. A miss with no lone tile to
    // land on becomes a tap on a group.
    if (random.Value() > habits.accuracy) {
        if (Tile* miss = ChooseMiss()) return miss;
    } else if (habits.firesSkills) {
        if (Tile* skill = ChooseSkill()) return skill;
    }
    return ChooseGroup();
}

Tile* FairPlayer::ChooseMiss() {
    const auto isLone = [](Tile& tile) { return tile.IsSimple() && Board().GetTilesGroup(tile).size() == 1; };
    return PickOrNull(Board().Select(isLone), random);
}

Tile* FairPlayer::ChooseSkill() {
    // A piece that stays when tapped is a basket, which is only worth tapping once it has refilled.
    const bool isBasketFull = !Board().GetPlayer().basketTimer.IsRunning();
    const auto canFire = [&](const Tile& tile) {
        return tile.HasFiringSkill() && tile.Element()->canClick && (tile.Element()->canClear || isBasketFull);
    };
    return PickOrNull(Board().Select(canFire), random);
}

Tile* FairPlayer::ChooseGroup() {
    const std::vector<TileList> groups = Board().GetGroups();
    const TileList* best = nullptr;
    const int noticed = habits.groupsNoticed == 0 ? Count(groups) : habits.groupsNoticed;
    for (int i = 0; i < noticed && !groups.empty(); ++i) {
        const TileList& group = habits.groupsNoticed == 0 ? groups[i] : groups[random.Range(0, Count(groups))];
        // On a tie the earlier group stays. Random draws may repeat a group, so four draws can
        // notice fewer than four.
        if (!best || group.size() > best->size()) best = &group;
    }
    return best ? PickOrNull(*best, random) : nullptr;
}
