/*
 * Sums up the cache folder and the catalog as a text of their `stat` fields, kept in a file beside
 * the folder. An empty stamp stands for "cannot tell": it is neither written nor taken as a match.
 */
#include "engine/assets/CacheListing.h"

#include <sys/stat.h>

#include "engine/base/Files.h"
#include "engine/base/Format.h"

namespace {

constexpr std::string_view HEADER = "cache listing 1\n";

std::chrono::system_clock::time_point TimeOf(const timespec& time) {
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec)));
}

}  // namespace

// A folder given as "cache/" has no file name, so its parent path "cache" is used; otherwise
// ".listed" would land inside the folder and change it.
CacheListing::CacheListing(const std::filesystem::path& folder, std::filesystem::path catalog)
    : folder(folder.has_filename() ? folder : folder.parent_path()),
      catalog(std::move(catalog)),
      remembered(this->folder.string() + ".listed") {}

std::string CacheListing::Stamp(std::chrono::system_clock::time_point before) const {
    std::string stamp(HEADER);
    for (const std::filesystem::path* path : {&folder, &catalog}) {
        struct stat status {};
        if (stat(path->c_str(), &status) != 0 || TimeOf(status.st_ctim) >= before) return "";
        stamp += Format("{} {} {} {}.{} {}.{}\n", status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec,
                        status.st_mtim.tv_nsec, status.st_ctim.tv_sec, status.st_ctim.tv_nsec);
    }
    return stamp;
}

bool CacheListing::IsUnchanged() const {
    // With the latest possible time as the limit, the stamp is empty only when `stat` fails.
    const std::string stamp = Stamp(std::chrono::system_clock::time_point::max());
    return !stamp.empty() && ReadFile(remembered) == stamp;
}

void CacheListing::RememberComplete(std::chrono::system_clock::time_point listedAt) const {
    // A listing at second 10 is remembered only if both last changed before second 8.
    if (const std::string stamp = Stamp(listedAt - MARGIN); !stamp.empty()) WriteFileAtomically(remembered, stamp);
}

void CacheListing::Forget() const {
    std::error_code error;
    std::filesystem::remove(remembered, error);
}
