#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Creates the folders, writes beside `path` and renames into place, so that no reader sees half a file.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
