#pragma once

#include <string_view>

#include "engine/base/Color.h"

/// A named colour of the theme. An unknown name is logged as an error.
Color ThemeColor(std::string_view name);
