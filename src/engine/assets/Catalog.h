#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"

/// One file of an asset.
struct CatalogFile {
    /// The file is NAME followed by SUFFIX.
    std::string_view name;
    std::string_view suffix;
    std::int64_t bytes = 0;
    std::string_view sha256;

    bool IsEmpty() const { return name.empty(); }
    std::string File() const;
    /// A file is cached under its hash, so a hash that is anything else could name a place outside the cache.
    bool HasSafeName() const;
};

/// One asset of the catalog.
struct CatalogEntry {
    std::string_view type;
    CatalogFile stored;
    bool isPackaged = false;
    Vec2 size;
    Insets slice;
    bool isHollow = false;
    float seconds = 0;
    VideoClip video;
    /// A picture's size in pixels, and the file of its reduced copies, ADDRESS.levels, with the bytes of each, the
    /// finest first, at `firstLevel` of the catalog's `levelBytes`.
    Vec2i pixels;
    CatalogFile levels;
    std::uint32_t firstLevel = 0;
    std::uint32_t levelCount = 0;

    bool HasSafeNames() const { return stored.HasSafeName() && levels.HasSafeName(); }
};

/// Every text of the catalog's entries, which the entries view, so that reading some two thousand entries makes no
/// text of its own for each.
class CatalogTexts {
public:
    /// Room for texts of `capacity` bytes in all, kept one after another.
    explicit CatalogTexts(size_t capacity) { texts.reserve(capacity); }
    /// Holds `whole`, which the entries view in place.
    explicit CatalogTexts(std::string&& whole) : texts(std::move(whole)) {}

    std::string_view Keep(std::string_view text);
    std::string_view All() const { return texts; }

private:
    std::string texts;
};

using CatalogEntries = std::pmr::unordered_map<std::string_view, CatalogEntry>;

/// The catalog as the baker writes it, catalog.json, and the same read into its entries ahead, catalog.pack, which a
/// start reads without parsing any JSON. The JSON is what tools read, and what a start reads when the pack is missing,
/// damaged, or made from a catalog.json of another size. The pack is a first line, then a header that holds the
/// JSON's size and a CRC-32 of what follows it, then fixed records of the entries, the bytes of their levels, the
/// spans of the videos' frames, and the texts that they all view, in the byte order of the machine that baked it.
namespace CatalogForm {

inline constexpr std::string_view FIRST_LINE = "ghostgrid catalog 1\n";

/// Reads a catalog.json's text into the entries, whose texts it makes. Throws ContentError, which names `path`.
void ReadJson(const std::string& path, const std::string& json, std::unique_ptr<CatalogTexts>& texts,
              CatalogEntries& entries, std::vector<std::int64_t>& levelBytes);
/// The pack of a catalog.json's text, read as `ReadJson` reads it. Throws ContentError.
std::string Pack(const std::string& json);
/// Reads a pack made from a catalog.json of `jsonBytes` bytes. False, with nothing read, when it is none, is
/// damaged, or was made from another.
bool ReadPack(std::string pack, std::uint64_t jsonBytes, std::unique_ptr<CatalogTexts>& texts, CatalogEntries& entries,
              std::vector<std::int64_t>& levelBytes);

}  // namespace CatalogForm
