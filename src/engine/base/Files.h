#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Room that a file's text has past its end, so that a parser which reads it in blocks need not copy it.
constexpr size_t READ_PADDING = 64;

/// The whole file, or nothing when it cannot be read. Its capacity holds `READ_PADDING` more.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// The same, for a path relative to an open folder, which spares the system the walk down to it.
std::optional<std::string> ReadFileAt(int folder, const char* relativePath);

/// Creates the folders, writes beside `path` and renames into place, so that no reader sees half a file.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
