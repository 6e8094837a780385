/*
 * Prepares the three lessons of a duel and keeps them on the board's tiles. Match picks a group
 * itself and picks anew when the board changes it, Skill looks for its tile in each Update, and
 * MatchHero points at nothing. Both overrides of Update settle the target before the base's Update
 * runs, because that one places the pointer on it, or ends the lesson once it is gone.
 */
#include "matchflow/tutorial/ui/BoardSteps.h"

#include "core/definitions/ElementData.h"
#include "core/player/Hero.h"
#include "engine/base/Random.h"
#include "match/GamePlay.h"
#include "match/skills/SkillData.h"
#include "matchflow/tutorial/Tutorial.h"

REGISTER_NODE(TutorialStep_Match);
REGISTER_NODE(TutorialStep_MatchHero);
REGISTER_NODE(TutorialStep_Skill);

namespace {

Player& LocalPlayer() {
    return GamePlay::Instance().Player1();
}

Rect Around(const Rect& a, const Rect& b) {
    return Rect::Between({std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
                         {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

/// A pair that charges no hero, so that the lesson on energy does not follow at once; failing that, any group.
TileList ChooseFirstGroup(const Player& player) {
    const Field& field = player.field;
    std::vector<TileList> groups;
    const auto isCollected = [&groups](Tile* tile) {
        return std::ranges::any_of(groups, [tile](const TileList& group) { return std::ranges::count(group, tile); });
    };

    for (int x = 0; x < Field::size.x; ++x) {
        for (int y = Field::size.y - 1; y >= 0; --y) {
            Tile* tile = field.GetTile(x, y);
            // Each group is collected once, however many tiles it has, so that a large one gets no
            // extra entries in the random pick.
            if (isCollected(tile)) continue;
            TileList group = field.GetTilesGroup(*tile);
            // The first such pair ends the search at once, whatever groups were collected before
            // it.
            if (group.size() == 2 && !player.HasHeroOf(tile->Element())) return group;
            if (group.size() >= 2) groups.push_back(std::move(group));
        }
    }
    return groups.empty() ? TileList() : Random::Pick(groups);
}

}  // namespace

void TutorialStep_Match::Init(const TutorialTarget&) {
    Begin(InitTargetGroup());
}

Node* TutorialStep_Match::InitTargetGroup() {
    targetGroup = ChooseFirstGroup(LocalPlayer());
    if (targetGroup.empty()) return nullptr;

    // Index 1 for two or three tiles, index 2 for five.
    const Tile& middle = *targetGroup[targetGroup.size() / 2];
    for (Image* picture : tiles) picture->SetSprite(middle.Element()->sprite);
    return middle.GetNode();
}

void TutorialStep_Match::Update() {
    const Field& field = LocalPlayer().field;
    // Once no group was found this stays false, and none is sought again.
    const bool hasChanged = !targetGroup.empty() && field.GetTilesGroup(*targetGroup.front()) != targetGroup;
    // Waits until the field is idle, so that the new group isn't chosen from a board still in
    // motion.
    if (hasChanged && field.IsIdle()) Retarget(InitTargetGroup());
    TutorialStep::Update();
}

bool TutorialStep_Match::IsOverHole(Vec2 point) const {
    return std::ranges::any_of(targetGroup,
                               [point](Tile* tile) { return tile->GetNode()->ContainsCanvasPoint(point); });
}

Rect TutorialStep_Match::HoleRect() const {
    // Starts from the middle cell and grows over the whole group. Around an L-shaped group the
    // rectangle also covers foreign cells, but IsOverHole checks the tiles one by one, so a press
    // there doesn't count.
    Rect bounds = TutorialStep::HoleRect();
    for (const Tile* tile : targetGroup) bounds = Around(bounds, tile->GetNode()->CanvasRect());
    return bounds;
}

void TutorialStep_Match::ClickTarget(Node& pressed) {
    Node* first = targetGroup.empty() ? nullptr : targetGroup.front()->GetNode();
    TutorialStep::ClickTarget(first ? *first : pressed);
}

void TutorialStep_MatchHero::Init(const TutorialTarget& target) {
    const std::vector<Hero*>& heroes = LocalPlayer().Heroes();
    const auto charged = std::ranges::find(heroes, target.tile->Element(), &Hero::Element);
    // Without a hero of that element stats is not set up, and the lesson is shown all the same.
    if (charged != heroes.end()) stats.Init(**charged);
    Begin(nullptr);
}

void TutorialStep_Skill::Init(const TutorialTarget& target) {
    const Tile& tile = *target.tile;
    // Needs a target tile that bears a skill, since the skill's icon is read below.
    skill = tile.Skill();
    skillTime = tile.SkillTime();
    tileIcon.SetSprite(tile.Element()->sprite);
    skillIcon.SetSprite(skill->icon);
    Begin(tile.GetNode());
}

void TutorialStep_Skill::Update() {
    const TileList holders = LocalPlayer().field.Select(
        [this](const Tile& tile) { return tile.Skill() == skill && tile.SkillTime() == skillTime; });
    // The skill went off by itself before the player found it. The next one will bring the lesson back.
    if (holders.empty() && IsPointing()) return Tutorial::Instance().CancelStep(Tutorial::StepType::SKILL);

    // While the message is still up, a lost tile only clears the target, and OK then ends the
    // lesson.
    Retarget(holders.empty() ? nullptr : holders.front()->GetNode());
    TutorialStep::Update();
}
