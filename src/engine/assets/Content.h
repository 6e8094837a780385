#pragma once

#include <filesystem>
#include <map>
#include <memory_resource>
#include <optional>
#include <unordered_map>

#include "engine/assets/Asset.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/Download.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Record.h"
#include "engine/base/Singleton.h"

struct ContentOptions {
    /// The baked folder, with catalog.json in it, and the same read ahead in catalog.pack.
    std::filesystem::path dataFolder;
    /// Where downloads go. When empty, everything is read in place from the baked folder and nothing is downloaded.
    std::filesystem::path cacheFolder;
    /// A folder or an http(s) address; by default the baked folder's remote files.
    std::string host;
    /// Off downloads a few files in each frame, the same in every run.
    bool downloadsInBackground = true;

    /// The baked folder that lies beside the running program.
    static std::filesystem::path InstalledDataFolder();
};

/// A picture's full size, and how many copies of it lie beside its file, each half the size of the one before.
struct PictureLevels {
    Vec2i fullSize;
    int stored = 0;
};

/// The catalog, and everything that is loaded by address. A missing asset is logged as an error and loads as null.
class Content : public Singleton<Content> {
public:
    /// Throws ContentError when the catalog cannot be read.
    explicit Content(ContentOptions options);
    ~Content();

    /// Holds definitions/, layouts/ and backend/.
    const std::filesystem::path& DataFolder() const { return options.dataFolder; }
    bool Has(const std::string& address) const;
    bool IsSkeleton(const std::string& address) const;
    std::vector<std::string> Addresses() const;

    /// Loads at once. `AssetsHandler` does so on a later frame.
    template <class T>
    Asset<T> Load(const std::string& address);
    /// Valid for the whole run. An empty address gives null without an error.
    const Sprite* FindSprite(const std::string& address);
    /// The asset's file, checked against the catalog; fetched from the host when it is missing or damaged.
    std::optional<std::string> ReadBytes(const std::string& address);
    /// Does what `ReadBytes` does when it is called, on any thread and even after the catalog is gone.
    std::function<std::optional<std::string>()> ReaderOf(const std::string& address) const;
    /// Those of a sprite; none for any other asset, or a sprite whose file has no copies beside it.
    PictureLevels LevelsOf(const std::string& address) const;
    /// As `ReaderOf`, for the copy of a sprite's picture at a level from 1 to those stored; null when there is none.
    std::function<std::optional<std::string>()> LevelReaderOf(const std::string& address, int level) const;
    /// Forgets the loaded rigs that nothing refers to.
    void UnloadUnused();

    /// The bytes that are not in the cache yet.
    std::int64_t DownloadSize() const;
    /// Whatever stands where the cache folder must be and is no folder, which every download would fail to pass.
    std::optional<std::filesystem::path> CacheBlocker() const;
    /// Fetches them. Dropping the result cancels the download.
    std::shared_ptr<Download> StartDownload();
    void ClearCache();

    /// Runs `action` in the next frame, in the order asked.
    void Defer(Action action) { deferred.push_back(std::move(action)); }
    void Pump();

private:
    using Entry = CatalogEntry;
    using Texts = CatalogTexts;

    const Entry* FindEntry(const std::string& address, std::string_view type) const;
    std::vector<RemoteFile> MissingFiles() const;
    using Stored = CatalogFile;
    RemoteFile RemoteFileOf(const Stored& stored) const;
    /// Reads a file of an entry, in place or from the cache.
    std::function<std::optional<std::string>()> ReaderOf(const Entry& entry, const Stored& stored) const;

    ContentOptions options;
    /// Holds what `catalog` views.
    std::unique_ptr<Texts> texts;
    /// Holds the entries and their table in a few large blocks: an allocation for each of some two thousand would grow
    /// the heap a page at a time, each step a system call. The first block takes a catalog of that size.
    std::pmr::monotonic_buffer_resource entryMemory{size_t{1} << 20};
    CatalogEntries catalog;
    /// Those of every entry's levels.
    std::vector<std::int64_t> levelBytes;
    std::unordered_map<std::string, Asset<Sprite>> sprites;
    std::unordered_map<std::string, Asset<SkeletonData>> skeletons;
    std::vector<Action> deferred;
    std::weak_ptr<Download> download;
};

template <>
Asset<Sprite> Content::Load(const std::string& address);
template <>
Asset<SkeletonData> Content::Load(const std::string& address);
template <>
Asset<SoundClip> Content::Load(const std::string& address);
template <>
Asset<VideoClip> Content::Load(const std::string& address);
