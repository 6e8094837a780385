/*
 * Plays a chain of animations in which the end of one step starts the next: the sealed folder in
 * Init, the prompt, the broken seal, the opening folder and the hero. The chain waits for the
 * player only at the prompt. Whether swipe and presentation are active decides what a tap does at
 * each stage.
 */
#include "heroes/ui/MenuNewHero.h"

#include "core/definitions/ElementData.h"
#include "core/definitions/HeroData.h"
#include "core/services/SfxPlayer.h"

REGISTER_NODE(MenuNewHero);

void MenuNewHero::Awake() {
    swipe.onSwipe.Subscribe([this](SwipeListener::Direction direction) { OnSwipe(direction); });
}

void MenuNewHero::Init(const HeroData& hero, Action onClosed) {
    heroData = &hero;
    onClose = std::move(onClosed);

    for (Node* part : {&prompt, &stage, &presentation}) part->SetActive(false);
    heroName.Init(hero);
    icon.SetData(hero.profileAnim);
    elementBack.SetGradient(hero.element->profileBackGradient);
    light.SetColor(hero.element->statColor);

    backAnim.Play("animation", false, [this] { ShowPrompt(); });
    backAnim.Queue("press_button_" + hero.element->animNameSuffix, true);
}

void MenuNewHero::Show() {
    MenuBase::Show();
    SfxPlayer::Instance().PlayShowPopup();
    SfxPlayer::Instance().PlayCardActivate();
}

void MenuNewHero::Hide() {
    SfxPlayer::Instance().PlayClosePopup();
    MenuBase::Hide();
}

void MenuNewHero::OnBackPressed() {
    // Init hides presentation and Present shows it, so back does nothing until the folder is open.
    if (presentation.ActiveSelf()) Close();
}

bool MenuNewHero::OnPointerClick(const PointerEvent& event) {
    // Not everyone thinks of a swipe: a tap breaks the seal too, but a swipe the wrong way does not.
    if (!swipe.ActiveInHierarchy()) {
        OnBackPressed();
    } else if (!swipe.IsSwipe(event.position - event.pressPosition)) {
        BreakSeal();
    }
    return true;
}

void MenuNewHero::ShowPrompt() {
    prompt.SetActive(true);
    swipe.SetActive(true);
    swipeAnim.Play("close", true);
    swipeCaptionAnim.SampleClip("End");
}

void MenuNewHero::OnSwipe(SwipeListener::Direction direction) {
    if (direction == SwipeListener::Direction::RIGHT) BreakSeal();
}

void MenuNewHero::BreakSeal() {
    if (!IsOnTop()) return;
    // With swipe hidden, further taps go to OnBackPressed, so they cannot break the seal twice.
    swipe.SetActive(false);
    swipeAnim.Play("open", false, [this] { OpenFolder(); });
    swipeCaptionAnim.PlayClip("End");
    SfxPlayer::Instance().PlaySound("sfx/newHero");
}

void MenuNewHero::OpenFolder() {
    prompt.SetActive(false);
    backAnim.Play("openfolder_" + heroData->element->animNameSuffix, false, [this] { Present(); });
    backAnim.Queue("girl_presentation_back");
}

void MenuNewHero::Present() {
    stage.SetActive(true);
    presentation.SetActive(true);
    frontAnim.Play("girl_presentation_front");
    icon.Play("ability");
    icon.Queue("idle", true);
}
