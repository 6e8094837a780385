#pragma once

#include <string>

#include "core/definitions/Currency.h"

/// The address of a currency's icon; empty for NONE.
std::string CurrencyIcon(Currency::Type type);
