#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/assets/CacheListing.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// A cache folder of two files and its catalog.
class CacheListingTest : public testing::Test {
protected:
    CacheListingTest() {
        WriteFileAtomically(cache / "a", "1");
        WriteFileAtomically(cache / "b", "2");
        WriteFileAtomically(catalog, "{}");
    }
    ~CacheListingTest() override { fs::remove_all(folder); }

    /// As if listed well after every change so far, which a start a while after the last download is.
    static std::chrono::system_clock::time_point Later() { return std::chrono::system_clock::now() + 2 * MARGIN; }

    static constexpr auto MARGIN = CacheListing::MARGIN;
    const fs::path folder = fs::temp_directory_path() / Format("ghostgrid-listing-{}", getpid());
    const fs::path cache = folder / "cache";
    const fs::path catalog = folder / "catalog.json";
};

TEST_F(CacheListingTest, HoldsUntilTheFolderOrTheCatalogChanges) {
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a file removed", [&] { fs::remove(cache / "a"); }},
        {"a file added", [&] { WriteFileAtomically(cache / "c", "3"); }},
        {"a file renamed", [&] { fs::rename(cache / "a", cache / "c"); }},
        {"the folder made again", [&] { fs::remove_all(cache), fs::create_directory(cache); }},
        {"the catalog written again", [&] { WriteFileAtomically(catalog, "[]"); }},
        {"the catalog changed in place", [&] { fs::last_write_time(catalog, fs::last_write_time(catalog)); }},
        {"the catalog removed", [&] { fs::remove(catalog); }},
    };
    for (const auto& [change, make] : changes) {
        WriteFileAtomically(cache / "a", "1");
        WriteFileAtomically(catalog, "{}");
        const CacheListing listing(cache, catalog);
        EXPECT_FALSE(listing.IsUnchanged()) << change;
        listing.RememberComplete(Later());
        EXPECT_TRUE(listing.IsUnchanged()) << change;
        // A file damaged in place is for the reader's check against its hash to find, not the listing.
        std::ofstream(cache / "a", std::ios::binary | std::ios::in) << "!";
        EXPECT_TRUE(listing.IsUnchanged()) << change;
        make();
        EXPECT_FALSE(listing.IsUnchanged()) << change;
        listing.Forget();
    }
}

// A change that the file system's coarse clock may stamp with the listing's own time is taken for one after it.
TEST_F(CacheListingTest, RemembersNothingChangedCloseToTheListing) {
    const CacheListing listing(cache, catalog);
    listing.RememberComplete(std::chrono::system_clock::now());
    EXPECT_FALSE(listing.IsUnchanged());
    EXPECT_FALSE(fs::exists(folder / "cache.listed"));

    listing.RememberComplete(Later());
    ASSERT_TRUE(listing.IsUnchanged());
    // Kept beside the folder, so that writing it leaves the folder as it was; with a separator at the end too.
    EXPECT_TRUE(CacheListing(cache / "", catalog).IsUnchanged());
    WriteFileAtomically(folder / "cache.listed", "cache listing 1\n");
    EXPECT_FALSE(listing.IsUnchanged());
    fs::remove_all(cache);
    listing.RememberComplete(Later());
    EXPECT_FALSE(listing.IsUnchanged());
}

}  // namespace
