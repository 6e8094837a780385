#pragma once

#include <chrono>
#include <filesystem>
#include <string>

/// That a listing of the cache folder found every file the catalog needs, kept beside the folder, so that a start
/// need not list its two thousand files again while neither the folder nor the catalog has changed. Adding, removing
/// or renaming a file in the folder sets the folder's change time, which no program can set back; since the file
/// system's clock is coarse, a change too close to the listing to be told apart from it is not remembered.
class CacheListing {
public:
    CacheListing(const std::filesystem::path& folder, std::filesystem::path catalog);

    /// Whether the folder and the catalog are as they were when remembered complete.
    bool IsUnchanged() const;
    /// Remembers the folder as complete for the catalog, as listed at `listedAt`, unless either changed since or just
    /// before it.
    void RememberComplete(std::chrono::system_clock::time_point listedAt) const;
    void Forget() const;

    /// Changes as close to a listing as this are taken for changes after it.
    static constexpr std::chrono::seconds MARGIN{2};

private:
    /// Both files' identities and times, or nothing when either is missing or changed after `before`.
    std::string Stamp(std::chrono::system_clock::time_point before) const;

    std::filesystem::path folder;
    std::filesystem::path catalog;
    std::filesystem::path remembered;
};
