#pragma once

/// The on-screen keyboard.
namespace ScreenKbd {

/// In canvas units. A desktop has no such keyboard, so nothing is ever covered.
constexpr int GetHeight([[maybe_unused]] bool includeInput) {
    return 0;
}

}  // namespace ScreenKbd
