#pragma once

namespace Consts {

/// The length of a duel, in seconds.
inline constexpr int GAME_TIME = 60;

}  // namespace Consts
