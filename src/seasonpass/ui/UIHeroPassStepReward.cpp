/*
 * Draws one side of a step, free or premium, and collects its reward on a tap. Refresh stores the
 * step and derives the marks from it and the pass; Collect checks the same conditions again, has
 * the pass grant the reward, and then plays the animation and the bubble.
 */
#include "seasonpass/ui/UIHeroPassStepReward.h"

#include "core/definitions/SkinData.h"
#include "seasonpass/HeroPass.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"

REGISTER_NODE(UIHeroPassStepReward);

namespace {

/// NONE for the rewards that show no bubble.
Currency::Type BubbleOf(const HeroPassReward& reward) {
    using enum Currency::Type;
    constexpr std::pair<std::string_view, Currency::Type> BUBBLES[] = {
        {"GL", GOLD}, {"CH", CHIPS}, {"cakes", CAKES}, {"ckey_a", KEYS_A}, {"ckey_b", KEYS_B}, {"ckey_c", KEYS_C}};
    for (const auto& [itemId, type] : BUBBLES) {
        if (itemId == reward.itemId) return type;
    }
    return NONE;
}

}  // namespace

void UIHeroPassStepReward::Configure(Attributes& attributes) {
    Button::Configure(attributes);
    // The layout decides which side this widget stands for, and every later query of the step uses
    // that choice.
    attributes("premium", isPremium);
}

void UIHeroPassStepReward::Awake() {
    BindButton(*this, [this] { Collect(); });
}

void UIHeroPassStepReward::Refresh(const HeroPassStep& shownStep) {
    step = &shownStep;
    const HeroPassReward& reward = step->Reward(isPremium);
    const SkinData* skin = reward.GetSkin();
    skinIcon.SetSprite(skin ? skin->largeIcon : "");
    // A skin has a large picture of its own, so the common item widget is hidden and not filled
    // for it.
    item.SetActive(!reward.IsSkin());
    if (!reward.IsSkin()) item.Init(reward);

    const bool isCollected = step->IsCollected(isPremium);
    ready.SetActive(step->IsReady() && !isCollected);
    done.SetActive(isCollected);
    blocked.SetActive(isPremium && !HeroPass::Instance().IsPremium());
}

void UIHeroPassStepReward::Collect() {
    HeroPass& pass = HeroPass::Instance();
    // Tested before the premium check, so a premium reward on a step not yet reached ignores the
    // tap, while one that is ready leads to the offer.
    if (!step->IsReady() || step->IsCollected(isPremium)) return;
    if (isPremium && !pass.IsPremium()) return UI::Instance().ShowHeroPassPopup();
    pass.CollectStepReward(*step, isPremium);
    ShowReward();
}

void UIHeroPassStepReward::ShowReward() {
    collectAnim.SetActive(true);
    // The animation plays once and hides its node itself when it ends.
    collectAnim.Play("animation", false, [this] { collectAnim.SetActive(false); });
    const HeroPassReward& reward = step->Reward(isPremium);
    UI::Instance().ShowRewardBubble(BubbleOf(reward), reward.count, this);
}
