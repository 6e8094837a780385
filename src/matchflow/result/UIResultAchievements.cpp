/*
 * Builds the reel from the fillers and the feats, moves the best feat to the top and starts the
 * timed spin.
 */
#include "matchflow/result/UIResultAchievements.h"

#include "engine/base/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_NODE(UIResultAchievements);

namespace {

constexpr float WAIT_SECONDS = 1;
constexpr float SPIN_SECONDS = 1;

}  // namespace

void UIResultAchievements::Init(std::vector<std::string> fillerKeys, const std::vector<MatchReview::Feat>& feats) {
    lines.DestroyChildren();
    while (!fillerKeys.empty()) AddLine(Tr(Random::Take(fillerKeys)), "icons/starEmpty");

    int best = 0;
    for (const auto& [textKey, percent] : feats) {
        Node& line = AddLine(Tr(textKey, percent), "icons/star");
        // Each new highest percentage moves to the front, so 40, 70, 60 leave 70 on top. Of two
        // equal ones the earlier stays there.
        if (percent <= best) continue;
        best = percent;
        line.SetSiblingIndex(0);
    }
    StartRoutine(Spin());
}

Node& UIResultAchievements::AddLine(const std::string& text, const std::string& icon) {
    Node& line = lines.Add("UIResultAchievement");
    line.Find<Text>("caption").SetText(text);
    line.Find<Image>("icon").SetSprite(icon);
    return line;
}

Routine UIResultAchievements::Spin() {
    // Hidden for one second and spinning for another, the reel begins to stop two seconds after
    // Init.
    lines.SetActive(false);
    SetOffset(0);
    co_await Seconds(WAIT_SECONDS);
    lines.SetActive(true);
    lines.PlayClip("ResultAchievements_Start");
    co_await Seconds(SPIN_SECONDS);
    lines.PlayClip("ResultAchievements_Stop");
}
