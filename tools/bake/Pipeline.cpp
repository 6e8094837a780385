/*
 * Queued tasks run on a pool of worker threads, and what they publish is gathered into an output
 * folder and a catalog. `Queue` fills the task list before `Run` starts. Inside a task, `Produce`
 * goes through the cache to `Publish`, which adds a catalog entry and hands the bytes to `Write`.
 * The workers share the catalog, the written paths and the errors under one mutex. After the last
 * task, `Run` writes the catalog, deletes files that were not written this time and packs the
 * layouts.
 */
#include "bake/Pipeline.h"

#include <algorithm>
#include <atomic>
#include <sstream>
#include <thread>

#include "engine/assets/Catalog.h"
#include "engine/scene/LayoutPack.h"

namespace bake {
namespace {

std::vector<std::string> ReadPrefixes(const fs::path& file) {
    std::vector<std::string> prefixes;
    // A missing list counts as an empty one, so no address matches it.
    std::istringstream lines(fs::exists(file) ? ReadFile(file) : "");
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] != '#') prefixes.push_back(line);
    }
    return prefixes;
}

bool HasPrefix(const std::vector<std::string>& prefixes, const std::string& address) {
    return std::ranges::any_of(prefixes, [&](const std::string& prefix) { return address.starts_with(prefix); });
}

// Normalising comes first, so "a/../b" passes as "b" while "a/../../b" becomes "../b" and is
// refused.
bool StaysInside(const fs::path& path) {
    return !path.empty() && path.is_relative() && *path.lexically_normal().begin() != "..";
}

}  // namespace

Pipeline::Pipeline(fs::path sourceFolder, fs::path outFolder, const fs::path& cacheFolder)
    : source(std::move(sourceFolder)),
      out(std::move(outFolder)),
      cache(cacheFolder),
      packagedPrefixes(ReadPrefixes(source / "packaged.txt")),
      levelledPrefixes(ReadPrefixes(source / "levelled.txt")) {}

// Takes no lock, so it must not be called from a running task: growing the vector could move the
// tasks that workers are reading.
void Pipeline::Queue(std::string place, std::function<void()> task) {
    tasks.push_back({std::move(place), std::move(task)});
}

void Pipeline::Produce(const std::string& inputs, const std::function<Assets()>& make) {
    for (const Asset& asset : cache.Get(inputs, make)) Publish(asset);
}

void Pipeline::Publish(const Asset& asset) {
    if (!StaysInside(asset.address)) throw std::runtime_error("'" + asset.address + "' is not a valid address");
    const bool packaged = IsPackaged(asset.address);
    const std::string file = asset.address + asset.extension;
    Json entry = asset.details;
    entry["packaged"] = packaged;
    if (!asset.extension.empty()) {
        entry.update({{"file", file}, {"bytes", asset.bytes.size()}, {"sha256", Sha256(asset.bytes)}});
    }
    const std::string levels = asset.address + ".levels";
    if (!asset.levels.empty()) {
        // The details must already hold "levels" as a string; the hash is added to it after a
        // space.
        entry["levels"] = entry["levels"].get<std::string>() + ' ' + Sha256(asset.levels);
    }
    // The address is claimed before anything is written, so the second maker of an address throws
    // without touching the first one's files.
    if (const std::scoped_lock lock(mutex); !catalog.emplace(asset.address, std::move(entry)).second) {
        throw std::runtime_error("the address '" + asset.address + "' is made twice");
    }
    const fs::path folder = packaged ? "packaged" : "remote";
    if (!asset.extension.empty()) Write(folder / file, asset.bytes);
    if (!asset.levels.empty()) Write(folder / levels, asset.levels);
}

void Pipeline::Write(const fs::path& relative, std::string_view bytes) {
    const fs::path path = out / relative;
    if (!fs::exists(path) || ReadFile(path) != bytes) WriteFile(path, bytes);
    // Recorded even when the file was already up to date, or `RemoveStaleFiles` would delete it.
    const std::scoped_lock lock(mutex);
    written.insert(path);
}

std::vector<std::string> Pipeline::Run() {
    RunTasks();
    const std::string json = Json{{"assets", Json::object_t(catalog.begin(), catalog.end())}}.dump();
    Write("catalog.json", json);
    // The same read ahead, which a start reads without parsing.
    Write("catalog.pack", CatalogForm::Pack(json));
    RemoveStaleFiles();
    WriteLayoutPack();
    // The set has sorted the messages and dropped repeats, so the result does not depend on which
    // worker failed first.
    return {errors.begin(), errors.end()};
}

void Pipeline::RunTasks() {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < tasks.size(); i = next++) {
            try {
                Blame([&] { return tasks[i].place; }, tasks[i].run);
            } catch (const ContentError& error) {
                const std::scoped_lock lock(mutex);
                errors.insert(error.what());
            }
        }
    };
    // `hardware_concurrency` may return 0 when the count is unknown, hence the minimum of one
    // worker.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    // Leaving the function destroys `workers` first, which joins each thread while `next` and
    // `work` still exist. `Run` may therefore read the members without a lock afterwards.
    for (std::jthread& worker : workers) worker = std::jthread(work);
}

// The layouts as written, in one file that a start reads at once.
void Pipeline::WriteLayoutPack() {
    // Reads the folder itself, so this must follow `RemoveStaleFiles`, or deleted layouts would
    // still be packed.
    LayoutPack::Files files;
    for (const fs::path& file : ListFiles(out / "layouts", ".xml")) {
        files.emplace_back(file.lexically_relative(out / "layouts").generic_string(), ReadFile(file));
    }
    Write("layouts.pack", LayoutPack::Write(files));
}

void Pipeline::RemoveStaleFiles() const {
    for (const char* folder : {"packaged", "remote", "layouts", "definitions", "backend"}) {
        for (const fs::path& file : ListFiles(out / folder)) {
            if (!written.contains(file)) fs::remove(file);
        }
    }
}

bool Pipeline::IsPackaged(const std::string& address) const {
    return HasPrefix(packagedPrefixes, address);
}

bool Pipeline::IsLevelled(const std::string& address) const {
    return HasPrefix(levelledPrefixes, address);
}

}  // namespace bake
