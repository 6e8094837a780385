/*
 * Hides the buttons, asks the generator for a skin and, once OnDrawn has it, reports a new one
 * through onDone. The doors then open on the hero in that skin for OPEN_SECONDS, and the buttons
 * return when they have closed.
 */
#include "heroes/skins/ui/UISkinGenerator.h"

#include "core/UserData.h"
#include "core/definitions/SkinData.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"

REGISTER_NODE(UISkinGenerator);

namespace {

constexpr float OPEN_SECONDS = 5;

}  // namespace

void UISkinGenerator::Awake() {
    BindButton(Find<Button>("btnFaq"), [] { UI::Instance().ShowReaderFAQ("Skins"); });
    BindButton(btnNormal, [this] {
        buttons.SetActive(false);
        generator.Draw([this](const SkinData* skin, bool isNew) { OnDrawn(skin, isNew); });
    });
}

void UISkinGenerator::OnEnable() {
    UserData::Instance().onCurrencyChange.Resubscribe(*this, [this] { RefreshButtons(); });
    doorAnim.Play("idle", true);
    heroAnim.SetActive(false);
    // A draw can still be under way when the booth is shown again; the buttons then wait for its
    // result.
    buttons.SetActive(!generator.IsDrawing());
    btnNormal.SetPrice(Currency::Type::NANOFIBER, SkinGenerator::Price());
    RefreshButtons();
}

void UISkinGenerator::OnDrawn(const SkinData* skin, bool isNew) {
    RefreshButtons();
    if (isNew) Run(onDone);
    // With no skin, or with the booth off screen, there is nothing to play, so the buttons come
    // back at once.
    if (skin && ActiveInHierarchy()) {
        StartRoutine(ShowBehindDoors(skin));
    } else {
        buttons.SetActive(true);
    }
}

Routine UISkinGenerator::ShowBehindDoors(const SkinData* skin) {
    heroAnim.SetData(skin->hero->skeleton);
    heroAnim.SetSkin(skin->id);
    heroAnim.SetActive(true);
    doorAnim.Play("open");
    co_await Seconds(OPEN_SECONDS);
    doorAnim.Play("close", false, [this] {
        heroAnim.SetActive(false);
        buttons.SetActive(true);
    });
    doorAnim.Queue("idle", true);
}
