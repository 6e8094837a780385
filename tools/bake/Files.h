#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// A mistake in the content that already says where it is: "file:line: message".
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& place, const std::string& message) : std::runtime_error(place + ": " + message) {}
};

/// Runs `work`, blaming `place()` for any failure that does not yet say where it happened.
template <class Place, class Work>
auto Blame(const Place& place, const Work& work) {
    try {
        return work();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        throw ContentError(place(), error.what());
    }
}

/// A text file in memory, which can name a place in itself.
struct SourceFile {
    explicit SourceFile(fs::path file);

    /// "file:line" for a byte offset.
    std::string Place(size_t offset) const;
    /// "file:line" for the first occurrence of a snippet, or the first line.
    std::string PlaceOf(std::string_view snippet) const;

    fs::path path;
    std::string text;
};

std::string ReadFile(const fs::path& path);
/// Writes through a temporary file and creates the folders, so that a reader never sees half of it.
void WriteFile(const fs::path& path, std::string_view bytes);
/// Every file under a folder, sorted; only those with `extension` (".svg") if given. A missing folder has none.
std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension = {});
/// The path of `file` under `root`, without its extension.
std::string AddressOf(const fs::path& file, const fs::path& root);
std::string Sha256(std::string_view bytes);

/// The trimmed, non-empty pieces between separators. Separators inside brackets or quotes do not count.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

}  // namespace bake
