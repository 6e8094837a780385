/*
 * Shows one balance with its icon and, where there is room for it, its name. Enabling the node or
 * calling Init sets the number at once; after that Update passes the balance on in every frame,
 * and the counter starts a count only when the value differs from its last target.
 */
#include "shell/widgets/UICurrency.h"

#include "core/UserData.h"
#include "shell/widgets/CurrencyLook.h"

REGISTER_NODE(UICurrency);

namespace {

/// Null for a currency that has no name in the wallet.
const char* NameKey(Currency::Type type) {
    using enum Currency::Type;
    switch (type) {
        case CHIPS: return "MenuBag.CurrencyChips";
        case GOLD: return "MenuBag.CurrencyGold";
        case MEDALS: return "MenuBag.CurrencyMedals";
        case CAKES: return "MenuBag.CurrencyCakes";
        case KEYS_A: return "MenuBag.CurrencyCKeysA";
        case KEYS_B: return "MenuBag.CurrencyCKeysB";
        case KEYS_C: return "MenuBag.CurrencyCKeysC";
        case TICKETS_HEROPASS: return "MenuBag.CurrencyHeropass";
        case TICKETS_ARENA: return "MenuBag.CurrencyArena";
        case NANOFIBER: return "MenuBag.CurrencyNanofiber";
        default: return nullptr;
    }
}

// Keys are kept by rarity in CKeys, apart from the other balances, so their three types are
// translated here.
int BalanceOf(Currency::Type type) {
    UserData& user = UserData::Instance();
    switch (type) {
        case Currency::Type::KEYS_A: return user.CKeys()[TierData::Rarity::A];
        case Currency::Type::KEYS_B: return user.CKeys()[TierData::Rarity::B];
        case Currency::Type::KEYS_C: return user.CKeys()[TierData::Rarity::C];
        default: return user.Balance(type);
    }
}

}  // namespace

void UICurrency::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    // The names carry no enumerators, so their order matters; it is the same as that of the cases
    // in CurrencyIcon, and a new currency needs its name at the matching place.
    attributes(
        "currency", type,
        {"none",         "chips",        "gold",      "mojo",      "medals",         "tokens",  "cakes",
         "heroPoints",   "cups",         "crowns",    "keysA",     "keysB",          "keysC",   "ticketsHeroPass",
         "ticketsArena", "ticketsTower", "nanofiber", "realMoney", "progressPoints", "replies", "trialSpins"});
}

void UICurrency::Init(Currency::Type newType) {
    type = newType;
    icon.SetSprite(CurrencyIcon(type));
    // A currency without a name key leaves the text of info as it was.
    if (info && NameKey(type)) info->SetKey(NameKey(type));
    // Not animated, since counting from one currency's balance to another's would mean nothing.
    SetValue(false);
}

void UICurrency::SetValue(bool animate) {
    caption.SetValue(BalanceOf(type), "", animate);
}
