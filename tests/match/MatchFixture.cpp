/*
 * Builds the state that match tests begin from and drives the game frame by frame. `Start` sets
 * the hand, the opponent and the board in a fixed order and then registers the fixture as the
 * board's view, so that destroyed tiles collect in a list until a `Take` call empties it. Pictures
 * translate between text and tiles in both directions.
 */
#include "match/MatchFixture.h"

#include "match/ui/BoardView.h"
#include "playtest/Shortcuts.h"
#include "shell/UI.h"
#include "story/campaign/PvE.h"

namespace {

const std::map<char, std::string> ELEMENTS{{'R', "ElementRed"},    {'Y', "ElementYellow"}, {'G', "ElementGreen"},
                                           {'B', "ElementBlue"},   {'P', "ElementPurple"}, {'E', "ElementEclipse"},
                                           {'#', "ElementConduit"}};

Picture Blank() {
    Picture picture;
    picture.fill(std::string(Field::size.x, '.'));
    return picture;
}

char& CellOf(Picture& picture, Vec2i position) {
    // Row 0 of a picture is the top while y = 0 is the bottom: with six rows, y = 0 gives row 5
    // and y = 5 gives row 0.
    return picture[Field::size.y - 1 - position.y][position.x];
}

}  // namespace

BoardView& ShowBoard() {
    return UI::Instance().Rect().Add<BoardView>();
}

MatchFixture::MatchFixture() {
    SkipToMenu(game);
}

MatchFixture::~MatchFixture() {
    // The board belongs to the `GamePlay` singleton and outlives the fixture, which is its view.
    Board().SetView(nullptr);
}

GameLog MatchFixture::IdleGhost(const Squad& squad) {
    GameLog log;
    for (const std::string& id : squad) log.heroes.push_back({id, 0, 0, 1, 0, "base"});
    return log;
}

void MatchFixture::SetHand(const Squad& squad) {
    // A hero who is in the hand twice for a moment would have the wrong slot replaced, so strangers go in first.
    UserData& user = UserData::Instance();
    std::vector<Hero*> strangers = user.Heroes();
    // What remains is neither in the hand nor wanted. At least as many must be left as the squad
    // has slots, since both loops index by slot.
    std::erase_if(strangers, [&](Hero* hero) {
        return std::ranges::count(user.Hand(), hero) > 0 || std::ranges::count(squad, hero->Id()) > 0;
    });
    for (size_t slot = 0; slot < squad.size(); ++slot) user.ReplaceHandCard(*user.Hand()[slot], *strangers[slot]);
    for (size_t slot = 0; slot < squad.size(); ++slot)
        user.ReplaceHandCard(*strangers[slot], *user.FindHero(squad[slot]));
}

void MatchFixture::Start(const Squad& squad, std::optional<GameLog> ghost, const Action& setUp) {
    Match().Exit();
    SetHand(squad);
    Match().SetPlayer2(Match().playerRemote);
    Match().playerRemote.SetLog(std::move(ghost));
    Me().SetIsAutoplay(false);
    ::Run(setUp);
    Me().Init();
    Enemy().Init();
    Deal(NO_GROUPS);
    Match().Init();
    Match().Run(false);
    Board().SetView(this);
    // Tiles destroyed in the previous match must not show up in this one.
    destroyed.clear();
    boardEffects.clear();
}

void MatchFixture::StartMission(const PveData& mission) {
    PvE::Instance().Current().Init(mission);
    // Only the address is passed, so the mission must outlive the match.
    Match().SetPveData(&mission);
}

void MatchFixture::Settle() {
    while (!Board().IsIdle()) game.Step();
    game.Step();
}

void MatchFixture::PlayToEnd() {
    // The cap turns a match that never ends into a failed assertion instead of a hang.
    for (int frame = 0; frame < 4000 && !Match().IsDone(); ++frame) game.Step();
    ASSERT_TRUE(Match().IsDone());
}

void MatchFixture::Deal(const Picture& picture) {
    Picture rows = picture;
    for (Tile* tile : Board().Tiles()) {
        const char letter = CellOf(rows, tile->Position());
        tile->Clear();
        if (letter != '.') tile->SetElement(GameData::Instance().FindElement(ELEMENTS.at(letter)));
        if (letter == 'E') tile->AssignSkill(&Skill("Eclipse"));
    }
}

Picture MatchFixture::Colors() {
    Picture picture = Blank();
    for (const Tile* tile : Board().Tiles()) {
        for (const auto& [letter, id] : ELEMENTS) {
            if (tile->Element() && tile->Element()->Id() == id) CellOf(picture, tile->Position()) = letter;
        }
    }
    return picture;
}

Picture MatchFixture::TakeDestroyed() {
    Picture picture = Blank();
    // A cell destroyed twice gives one x here but counts twice in `TakeDestroyedCount`.
    for (const Vec2i position : std::exchange(destroyed, {})) CellOf(picture, position) = 'x';
    return picture;
}

int MatchFixture::TakeDestroyedCount() {
    return Count(std::exchange(destroyed, {}));
}

void MatchFixture::Fire(std::string_view skill, int x, int y) {
    At(x, y).AssignSkill(&Skill(skill));
    At(x, y).Click(true);
}
