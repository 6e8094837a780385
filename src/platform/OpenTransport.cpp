#include "platform/OpenTransport.h"

#include "platform/EmbeddedTransport.h"
#include "platform/HttpTransport.h"

std::unique_ptr<Transport> OpenTransport(const BackendOptions& options, const WallClock& clock) {
    if (!options.url.empty()) {
        return std::make_unique<HttpTransport>(options.url);
    }
    const backend::ServiceOptions service{
        .contentDir = options.contentDir, .dataDir = options.dataDir, .seed = options.seed, .hasRivals = true};
    return std::make_unique<EmbeddedTransport>(service, clock, !options.deterministic);
}
