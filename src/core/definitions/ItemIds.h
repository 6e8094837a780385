/*
 * Gives one spelling to the inventory ids that the code looks up by name. `Currency::GetItemId`
 * returns eight of them as balances, and the strings must match the backend's ids letter for
 * letter.
 */
#pragma once

/// The inventory items that the backend keeps as counters or flags.
namespace ItemIds {

inline constexpr const char* ALL_SCENES = "all_scenes";
inline constexpr const char* ARENA_TICKET = "arena_ticket";
inline constexpr const char* CAKES = "cakes";
inline constexpr const char* CUPS = "cups";
inline constexpr const char* FADS = "fads";
inline constexpr const char* HERO_POINT = "hero_point";
inline constexpr const char* HEROPASS_TICKET = "heropass_ticket";
inline constexpr const char* NANOFIBER = "nanofiber";
inline constexpr const char* PROGRESS = "progress";
inline constexpr const char* PVE_ENERGY = "pve_energy";
inline constexpr const char* REPLY = "reply";
inline constexpr const char* TRIAL_ENERGY = "trial_energy";
inline constexpr const char* TRIAL_SPIN = "trial_spin";

}  // namespace ItemIds
