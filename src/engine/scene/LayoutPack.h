#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The layout files of a folder in one file, which a start reads in one go: a first line, then for each file its path
/// below the folder, the number of its bytes and its bytes, each of the three ended by a line break.
namespace LayoutPack {

inline constexpr std::string_view FIRST_LINE = "ghostgrid layouts 1\n";

/// Each file as (path, text).
using Files = std::vector<std::pair<std::string, std::string>>;

std::string Write(const Files& files);
/// Views into `pack`; nothing when it is not a pack or is cut short.
std::optional<std::vector<std::pair<std::string_view, std::string_view>>> Read(std::string_view pack);

}  // namespace LayoutPack
