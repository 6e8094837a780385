/*
 * Translates currency types to and from the backend's codes, and to inventory item ids and
 * localised names. A type has a code or an item id here, or neither, but never both. No lookup
 * fails: what is not listed comes back as NONE or an empty string.
 */
#include "core/definitions/Currency.h"

#include "core/definitions/ItemIds.h"
#include "engine/assets/TextTable.h"

namespace {

struct Code {
    Currency::Type type;
    std::string_view text;
};

// Both directions scan this one table, so a new row extends GetCode and GetType together. A type
// or code must appear once, as the first match wins.
constexpr Code CODES[] = {{Currency::Type::CHIPS, "CH"},
                          {Currency::Type::GOLD, "GL"},
                          {Currency::Type::MOJO, "MJ"},
                          {Currency::Type::MEDALS, "MD"},
                          {Currency::Type::REAL_MONEY, "RM"}};

}  // namespace

std::string Currency::GetCode(Type type) {
    for (const Code& code : CODES) {
        if (code.type == type) return std::string(code.text);
    }
    return {};
}

Currency::Type Currency::GetType(std::string_view text) {
    for (const Code& code : CODES) {
        if (code.text == text) return code.type;
    }
    return Type::NONE;
}

std::string Currency::GetItemId(Type type) {
    switch (type) {
        case Type::CUPS: return ItemIds::CUPS;
        case Type::CAKES: return ItemIds::CAKES;
        case Type::HERO_POINTS: return ItemIds::HERO_POINT;
        case Type::TICKETS_HEROPASS: return ItemIds::HEROPASS_TICKET;
        case Type::TICKETS_ARENA: return ItemIds::ARENA_TICKET;
        case Type::NANOFIBER: return ItemIds::NANOFIBER;
        case Type::REPLIES: return ItemIds::REPLY;
        case Type::TRIAL_SPINS: return ItemIds::TRIAL_SPIN;
        default: return {};
    }
}

std::string Currency::GetName(Type type) {
    switch (type) {
        case Type::CHIPS: return Tr("FrameShop.Chips");
        case Type::GOLD: return Tr("FrameShop.Credits");
        case Type::MOJO: return Tr("FrameShop.Mojo");
        case Type::MEDALS: return Tr("FrameShop.Medals");
        case Type::NANOFIBER: return Tr("Progress.Nanofiber");
        default: return {};
    }
}
