#include "core/definitions/Currency.h"

#include "engine/assets/TextTable.h"

namespace {

struct Code {
    Currency::Type type;
    std::string_view text;
};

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
