/*
 * Maps each currency to the address of its icon, in one place for the widgets that draw prices,
 * rewards and balances.
 */
#include "shell/widgets/CurrencyLook.h"

std::string CurrencyIcon(Currency::Type type) {
    using enum Currency::Type;
    // Has no default case, so a compiler that checks switches over enums can point out a currency
    // added without an icon.
    switch (type) {
        case NONE: break;
        case CHIPS: return "icons/chips";
        case GOLD: return "icons/gold";
        case MOJO: return "icons/mojo";
        case MEDALS: return "icons/medals";
        case TOKENS: return "icons/tokens";
        case CAKES: return "icons/cakes";
        case HERO_POINTS: return "icons/heroPoints";
        case CUPS: return "icons/cups";
        case CROWNS: return "icons/crowns";
        case KEYS_A: return "icons/keysA";
        case KEYS_B: return "icons/keysB";
        case KEYS_C: return "icons/keysC";
        case TICKETS_HEROPASS: return "icons/ticketsHeroPass";
        case TICKETS_ARENA: return "icons/ticketsArena";
        case TICKETS_TOWER: return "icons/ticketsTower";
        case NANOFIBER: return "icons/nanofiber";
        case REAL_MONEY: return "icons/realMoney";
        case PROGRESS_POINTS: return "icons/progressPoints";
        case REPLIES: return "icons/replies";
        case TRIAL_SPINS: return "icons/trialSpins";
    }
    // Reached by NONE, and by a value that matches no enumerator.
    return {};
}
