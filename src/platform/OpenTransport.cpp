/*
 * Chooses the backend: a URL takes precedence, and the folders and seed then go unused; otherwise
 * the service runs inside the game, on a thread unless the options ask for determinism.
 */
#include "platform/OpenTransport.h"

#include "platform/EmbeddedTransport.h"
#include "platform/HttpTransport.h"

namespace {

/// Enough for the pages that one player's requests read again and again.
constexpr std::size_t PLAYERS_CACHE_KIBIBYTES = 512;

}  // namespace

std::unique_ptr<Transport> OpenTransport(const BackendOptions& options, const WallClock& clock) {
    if (!options.url.empty()) {
        return std::make_unique<HttpTransport>(options.url);
    }
    const backend::ServiceOptions service{.contentDir = options.contentDir,
                                          .dataDir = options.dataDir,
                                          .seed = options.seed,
                                          .hasRivals = true,
                                          .cacheKibibytes = PLAYERS_CACHE_KIBIBYTES,
                                          .readsContentWhenAsked = true};
    // The worker copies `service`, so this local may end here, but it keeps only a reference to
    // `clock`.
    return std::make_unique<EmbeddedTransport>(service, clock, !options.deterministic);
}
