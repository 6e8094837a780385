#include "shell/bag/MenuBag.h"

#include "core/TitleData.h"
#include "core/UserData.h"
#include "core/services/SfxPlayer.h"
#include "engine/assets/TextTable.h"
#include "heroes/personalization/Personalization.h"
#include "shell/UI.h"
#include "shell/main/MenuMain.h"

REGISTER_NODE(MenuBag);

namespace {

constexpr float SLIDE_SECONDS = 0.3f;
constexpr float CLOSED_ARROW_DEGREES = 180;

}  // namespace

void MenuBag::Awake() {
    SetColor(GetColor().WithAlpha(0));
}

void MenuBag::Start() {
    // A line that names a text is shown in the player's language; a server's own wording stands as it is.
    Find<Text>("thanks").SetSource([] {
        const TextTable& table = TextTable::Instance();
        std::string thanks;
        for (const std::string& line : TitleData::Instance().ConfigData().thanks) {
            thanks += (table.Has(line) ? table.Get(line) : line) + "\n";
        }
        return thanks;
    });
}

void MenuBag::Show() {
    MenuBase::Show();
    Slide(true);
    SfxPlayer::Instance().PlayShowPopup();
    bagBtns.ShowPage(0);
    Personalization::Instance().Refresh();
}

void MenuBag::Hide() {
    Slide(false).Then([this] { MenuBase::Hide(); });
    SfxPlayer::Instance().PlayClosePopup();
    // Each change is stored as it is made too, so that a killed game keeps it.
    UserData::Instance().settings.Save();
}

TweenChain MenuBag::Slide(bool isOpening) {
    MenuMain& menu = UI::Instance().Screen<MenuMain>();
    for (Node* part :
         std::initializer_list<Node*>{&menu.profileArrow, &menu.playerName, &menu.currency1, &menu.currency2}) {
        part->SetActive(!isOpening);
    }
    arrow.SetRotation(isOpening ? 0 : CLOSED_ARROW_DEGREES);

    slide.Stop();
    slide = Tween().ColorTo(GetColor().WithAlpha(isOpening ? 1 : 0), SLIDE_SECONDS);
    return slide.With().On(frame).MoveYTo(isOpening ? 0 : close_Y_position, SLIDE_SECONDS);
}

bool MenuBag::OnPointerClick(const PointerEvent& event) {
    // The player's icon lies outside the panel too, and a double tap on it must not undo the opening.
    if (!IsMoving() && !event.hit->IsWithin(frame)) Close();
    return true;
}
