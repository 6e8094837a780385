// A disk whose every sync takes longer, for measuring how many writes share one: loaded with LD_PRELOAD, it waits
// SLOW_SYNC_MS milliseconds (2 unless set) before each fsync and fdatasync, which it then makes as the system would.

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include <dlfcn.h>

namespace {

using Sync = int (*)(int);

void Wait() {
    static const long nanoseconds = [] {
        const char* set = std::getenv("SLOW_SYNC_MS");
        return (set ? std::atol(set) : 2) * 1'000'000L;
    }();
    timespec left{.tv_sec = nanoseconds / 1'000'000'000L, .tv_nsec = nanoseconds % 1'000'000'000L};
    while (clock_nanosleep(CLOCK_MONOTONIC, 0, &left, &left) == EINTR) {
    }
}

Sync Next(const char* name) {
    return reinterpret_cast<Sync>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int descriptor) {
    static const Sync next = Next("fsync");
    Wait();
    return next(descriptor);
}

extern "C" int fdatasync(int descriptor) {
    static const Sync next = Next("fdatasync");
    Wait();
    return next(descriptor);
}
