/*
 * Adapts the main menu to this screen: showing it hides the navigation and counts chips and arena
 * tickets; hiding it brings the navigation back and counts chips and gold.
 */
#include "shell/main/MenuArena.h"

#include "shell/UI.h"
#include "shell/main/MenuMain.h"

REGISTER_NODE(MenuArena);

namespace {

void DressMainMenu(bool showsNavigation, Currency::Type secondCounter) {
    MenuMain& menu = UI::Instance().Screen<MenuMain>();
    menu.ShowNavigation(showsNavigation);
    menu.ShowCurrencies(Currency::Type::CHIPS, secondCounter);
}

}  // namespace

void MenuArena::Show() {
    MenuBase::Show();
    DressMainMenu(false, Currency::Type::TICKETS_ARENA);
}

void MenuArena::Hide() {
    DressMainMenu(true, Currency::Type::GOLD);
    MenuBase::Hide();
}
