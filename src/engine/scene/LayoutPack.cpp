/*
 * Joins a folder's files into one text and splits such a text again without copying. The byte
 * count before each text lets it hold line breaks of its own, while a path must be free of them
 * and not empty.
 */
#include "engine/scene/LayoutPack.h"

#include <charconv>

namespace LayoutPack {

std::string Write(const Files& files) {
    std::string pack(FIRST_LINE);
    for (const auto& [path, text] : files) {
        pack.append(path).append(1, '\n').append(std::to_string(text.size())).append(1, '\n');
        pack.append(text).append(1, '\n');
    }
    return pack;
}

std::optional<std::vector<std::pair<std::string_view, std::string_view>>> Read(std::string_view pack) {
    if (!pack.starts_with(FIRST_LINE)) return std::nullopt;
    std::vector<std::pair<std::string_view, std::string_view>> files;
    std::string_view rest = pack.substr(FIRST_LINE.size());
    while (!rest.empty()) {
        const size_t pathEnd = rest.find('\n');
        if (pathEnd == 0 || pathEnd == rest.npos) return std::nullopt;
        const std::string_view path = rest.substr(0, pathEnd);
        rest.remove_prefix(pathEnd + 1);
        size_t bytes = 0;
        const auto [stop, error] = std::from_chars(rest.data(), rest.data() + rest.size(), bytes);
        if (error != std::errc() || stop == rest.data() || stop == rest.data() + rest.size() || *stop != '\n') {
            return std::nullopt;
        }
        rest.remove_prefix(static_cast<size_t>(stop - rest.data()) + 1);
        // The text must be followed by its closing line break, so a count equal to what remains is
        // already too large; checking that first also keeps the index in range. An empty text is
        // valid, with a count of 0.
        if (bytes >= rest.size() || rest[bytes] != '\n') return std::nullopt;
        files.emplace_back(path, rest.substr(0, bytes));
        rest.remove_prefix(bytes + 1);
    }
    return files;
}

}  // namespace LayoutPack
