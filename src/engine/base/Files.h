#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Room that a file's text has past its end, so that a parser which reads it in blocks need not copy it.
constexpr size_t READ_PADDING = 64;

/// The whole file, or nothing when it cannot be read. Its capacity holds `READ_PADDING` more.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Creates the folders, writes beside `path` and renames into place, so that no reader sees half a file.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
