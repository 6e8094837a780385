#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/Files.h"
#include "bake/Json.h"

namespace bake {

/// One entry of the catalog, with its file.
struct Asset {
    std::string address;
    Json details;           ///< "type" and whatever else the catalog says about this type.
    std::string extension;  ///< With its dot; empty for an asset that has no file.
    std::string bytes;
    /// A second file beside it: a picture's reduced copies. Empty for none.
    std::string levels;
};

using Assets = std::vector<Asset>;

/// An exclusive lock on a file, held between threads and between processes.
class FileLock {
public:
    explicit FileLock(const fs::path& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int descriptor;
};

/// Baked assets, kept under the hash of their inputs and shared by every checkout on the machine.
class Cache {
public:
    explicit Cache(fs::path root) : folder(std::move(root)) {}

    /// The assets made from `inputs`. Of several bakers that need them at once, one makes them and the others wait.
    Assets Get(const std::string& inputs, const std::function<Assets()>& make) const;

private:
    fs::path folder;
};

}  // namespace bake
