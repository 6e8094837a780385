#pragma once

#include <filesystem>

struct GameLog;

/// Passes finished match records on, to become other players' ghosts.
namespace Logger {

/// The form of the records that this client reads and writes.
inline constexpr int VERSION = 9;

/// Sends the record, or keeps it in the data folder when there is no backend client.
void SaveGameLog(const GameLog& log);
/// Writes the record to a new file in the folder `path`.
void SaveToFile(const GameLog& log, const std::filesystem::path& path);
/// Sends every readable record in the data folder's "Logs".
void UploadLogs();

}  // namespace Logger
