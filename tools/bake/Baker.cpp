#include "bake/Baker.h"

#include <sstream>

#include "bake/Data.h"
#include "bake/Pipeline.h"
#include "bake/art/Art.h"
#include "bake/sound/Sound.h"

namespace bake {
namespace {

/// Each step looks through its part of the content and queues a task for every piece of work.
constexpr void (*STEPS[])(Pipeline&) = {QueueSound, QueueArt, QueueText, QueueData};

/// Changes whenever a file of the folder or the baker itself is touched, without reading any of them.
std::string Fingerprint(const fs::path& folder) {
    std::ostringstream listing;
    const auto add = [&](const fs::path& file) {
        listing << file << fs::file_size(file) << ' ' << fs::last_write_time(file).time_since_epoch().count();
    };
    add("/proc/self/exe");
    for (const fs::path& file : ListFiles(folder)) {
        if (!file.filename().string().starts_with('.')) add(file);
    }
    return Sha256(listing.str());
}

}  // namespace

std::vector<std::string> Bake(const fs::path& source, const fs::path& out, const fs::path& cache) {
    if (!fs::is_directory(source)) return {source.string() + ": no such folder"};
    const FileLock lock(out / ".lock");
    const fs::path stamp = out / ".stamp";
    // The sources are noted before they are read, so that one saved during the bake is baked by the next.
    const std::string sources = Fingerprint(source);
    if (fs::exists(stamp) && ReadFile(stamp) == sources + Fingerprint(out)) return {};
    fs::remove(stamp);

    Pipeline pipeline(source, out, cache);
    for (const auto step : STEPS) step(pipeline);
    std::vector<std::string> errors = pipeline.Run();
    if (errors.empty()) WriteFile(stamp, sources + Fingerprint(out));
    return errors;
}

}  // namespace bake
