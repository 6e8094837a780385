#include "engine/base/HttpModule.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include <dlfcn.h>

namespace {

/// Loaded once and kept for the rest of the run: what it made may live as long.
void* Module() {
    static void* const module = [] {
        const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
                                           "lib/ghostgrid/ghostgrid-http.so";
        void* const loaded = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!loaded) throw std::runtime_error("cannot load the HTTP client: " + std::string(dlerror()));
        return loaded;
    }();
    return module;
}

}  // namespace

void* HttpEntryPoint(const char* name) {
    void* const entry = dlsym(Module(), name);
    if (!entry) throw std::runtime_error(std::string("the HTTP client has no ") + name);
    return entry;
}
