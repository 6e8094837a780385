/*
 * Finds functions in shared libraries that are opened on first use, with their handles kept in a
 * map by file name.
 */
#include "engine/base/Modules.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include <dlfcn.h>

namespace modules {

namespace {

void* Module(const char* module) {
    static std::mutex mutex;
    static std::map<std::string, void*, std::less<>> loaded;
    // Held during the load too, so that two threads cannot both open a module. A failed load
    // throws before anything is stored, and the next call tries again.
    const std::lock_guard lock(mutex);
    if (const auto found = loaded.find(module); found != loaded.end()) return found->second;
    // For a program at /opt/game/bin/run this gives /opt/game/lib/ghostgrid/ and the module's
    // name.
    const std::filesystem::path file =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib/ghostgrid" / module;
    void* const opened = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!opened) throw std::runtime_error(std::string("cannot load ") + module + ": " + dlerror());
    return loaded.emplace(module, opened).first->second;
}

}  // namespace

void* EntryPoint(const char* module, const char* name) {
    void* const entry = dlsym(Module(module), name);
    if (!entry) throw std::runtime_error(std::string(module) + " has no " + name);
    return entry;
}

}  // namespace modules
