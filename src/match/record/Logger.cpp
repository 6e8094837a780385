/*
 * Hands a finished match record to the network client when there is one, and otherwise writes it
 * as a JSON file. A separate call parses the files in the "Logs" subfolder and sends them as one
 * batch.
 */
#include "match/record/Logger.h"

#include "core/Net.h"
#include "core/net/PacketsClient.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Record.h"
#include "engine/run/Application.h"
#include "match/record/GameLog.h"

static_assert(Logger::VERSION == PacketsClient::LOG_VERSION, "the records sent must be of the form asked for");

void Logger::SaveGameLog(const GameLog& log) {
    if (Net::Exists()) return Net::Instance().SendLog(ToJson(log));
    SaveToFile(log, Application::DataFolder());
}

void Logger::SaveToFile(const GameLog& log, const std::filesystem::path& path) {
    std::filesystem::path file;
    std::error_code ignored;
    do {
        // Zero-padded hex, so 255 becomes "00000000000000ff.json". A name already taken is drawn
        // again, so no earlier record is overwritten.
        file = path / Format("{:016x}.json", Random::Cosmetic().Next());
    } while (std::filesystem::exists(file, ignored));
    if (!WriteFileAtomically(file, ToJson(log))) Log::Warn("Cannot write the match record {}", file.string());
}

void Logger::UploadLogs() {
    std::vector<GameLog> logs;
    std::error_code noFolder;
    for (const auto& file : std::filesystem::directory_iterator(Application::DataFolder() / "Logs", noFolder)) {
        // Caught per file, so that one malformed record is logged and skipped while the others are
        // still sent.
        try {
            logs.push_back(FromJson<GameLog>(ReadFile(file.path()).value_or("")));
        } catch (const RecordError& error) {
            Log::Warn("{}\n{}", file.path().string(), error.what());
        }
    }
    if (!logs.empty()) Net::Instance().UploadLogs(logs);
}
