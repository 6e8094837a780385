/*
 * Tests what the board looks like and how it takes touches, with the view on screen over the same
 * match logic. Taps go in through screen positions or node clicks and are checked in the player's
 * statistics, while skills and avatars are checked by the skeletons that play. The view stays
 * alive from one match to the next, so effects left over from an earlier match would show up.
 */
#include "engine/anim/SkeletonData.h"
#include "match/MatchFixture.h"
#include "match/board/TileLocal.h"
#include "match/ui/BoardView.h"
#include "match/ui/HeroAvatar.h"
#include "match/ui/TileView.h"

using namespace testing;

namespace {

using BoardViewTest = MatchFixture;

TEST_F(BoardViewTest, AFingerTapsTheTileUnderItExactlyOnce) {
    Start();
    ShowBoard();
    Deal({"RYGBPRY", "GBPRYGB", "PRYGBPR", "YGBPRYG", "BPRYGYY", "RYGBPRP"});
    game.Step();
    // Tapped at its center on screen, the tile clears its group of three Y. The G above then falls
    // into its place, hence the green sprite further down.
    game.TapAt(At(6, 1).GetNode()->CanvasRect().Center());
    EXPECT_THAT(Me().Stats().groups, ElementsAre(3));
    EXPECT_EQ(Me().Stats().totalClicksCount, 1);

    Settle();
    EXPECT_EQ(At(6, 1).GetNode()->Find<Image>("sprite").SpriteAddress(), "tiles/green");
    At(0, 0).GetNode()->SendClick();
    EXPECT_EQ(Me().Stats().totalClicksCount, 2);
}

// A missing rig or animation is a logged error, which fails the frame.
TEST_F(BoardViewTest, EveryHerosSkillShowsSomethingThatEndsWithTheMatch) {
    const auto playing = [](const Node& board) {
        std::vector<Skeleton*> effects = board.FindAll<Skeleton>();
        std::erase_if(effects, [](const Skeleton* effect) {
            // Bursts of single tiles are left out, since they would let a skill without an effect
            // of its own pass.
            const bool isBurst = effect->Data() && effect->Data()->address.starts_with("effects/tiles/");
            return !effect->ActiveInHierarchy() || isBurst;
        });
        return effects;
    };
    BoardView& board = ShowBoard();
    for (const HeroData* hero : GameData::Instance().heroes) {
        SCOPED_TRACE(hero->Id());
        Squad squad = STARTERS;
        // A starter is already in the squad, so only other heroes take the first place and no one
        // appears twice.
        if (std::ranges::count(squad, hero->Id()) == 0) squad[0] = hero->Id();
        board.SetActive(false);
        Start(squad);
        board.SetActive(true);
        // The effects of the previous hero's match must be gone by now.
        EXPECT_THAT(playing(board), IsEmpty());

        hero->skill->Add(Me());
        for (Tile* tile : Board().Select(&Tile::HasFiringSkill)) {
            tile->SetBombCount(9);
            // A bomb is set off through its skill directly, other firing tiles by a tap.
            tile->IsBomb() ? hero->skill->Activate(Me(), tile) : tile->Click(true);
        }
        Board().FillTiles();
        game.Wait(0.2f);
        EXPECT_THAT(playing(board), Not(IsEmpty()));
    }
}

TEST_F(BoardViewTest, AnAttackNeverCutsAnAbilityShort) {
    Start();
    HeroAvatar& avatar = ShowBoard().Add<HeroAvatar>();
    const Skeleton& figure = avatar.Find<Skeleton>("skeleton");
    Hero& hero = *Me().Heroes().front();
    hero.InitUI(avatar);
    hero.PlayAbility();
    // The move is dropped, not queued: the figure goes from the ability to idle, and only a new
    // call plays the move.
    hero.PlayMove();
    EXPECT_EQ(figure.CurrentAnimation(), "ability");
    game.Until([&] { return figure.CurrentAnimation() == "idle"; });
    hero.PlayMove();
    EXPECT_EQ(figure.CurrentAnimation(), "move");
}

}  // namespace
