#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct DownloadStatus {
    std::int64_t totalBytes = 0;
    std::int64_t downloadedBytes = 0;

    /// From 0 to 1.
    float Percent() const;
};

/// A file on the content host, and its place in the cache.
struct RemoteFile {
    /// A path or an http(s) address.
    std::string source;
    std::filesystem::path cachePath;
    std::int64_t bytes = 0;
    std::string sha256;

    bool Matches(std::string_view content) const;
    /// Fetches the file, checks it and stores it in the cache. Gives up early once `isCancelled` is set.
    std::optional<std::string> Fetch(const std::atomic<bool>* isCancelled = nullptr) const;
};

/// One attempt to fetch a list of files. It stops at the first that fails.
class Download {
public:
    Download(std::vector<RemoteFile> files, bool inBackground);
    ~Download();

    DownloadStatus Status() const { return {totalBytes, downloadedBytes}; }
    bool IsDone() const { return isDone; }
    bool HasFailed() const { return hasFailed; }

    /// Does one frame's share of a download that has no thread.
    void Pump();

private:
    struct Worker;

    void FetchNext();

    std::vector<RemoteFile> files;
    size_t next = 0;
    std::int64_t totalBytes = 0;
    std::atomic<std::int64_t> downloadedBytes = 0;
    std::atomic<bool> isDone = false;
    std::atomic<bool> hasFailed = false;
    std::atomic<bool> isCancelled = false;
    std::unique_ptr<Worker> worker;
};
