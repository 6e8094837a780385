/*
 * Reads, writes, lists, hashes and splits what the bake works on. SourceFile keeps a whole file in
 * memory so that an error can be traced to a line by counting newlines. File errors are thrown as
 * exceptions, but a missing folder simply lists as empty. ListFiles sorts its result, which lets
 * callers build stable output and fingerprints from it.
 */
#include "bake/Files.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include <openssl/sha.h>

namespace bake {

// `path` is declared before `text` and so is set first, which lets ReadFile use it after the move.
SourceFile::SourceFile(fs::path file) : path(std::move(file)), text(ReadFile(path)) {}

std::string SourceFile::Place(size_t offset) const {
    const std::string_view before = std::string_view(text).substr(0, offset);
    return path.string() + ":" + std::to_string(1 + std::ranges::count(before, '\n'));
}

std::string SourceFile::PlaceOf(std::string_view snippet) const {
    // The search sees the raw file, so a snippet that is written with JSON escapes there is not
    // found.
    const size_t offset = text.find(snippet);
    return Place(offset == std::string::npos ? 0 : offset);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The partial file lies in the same folder, so the rename stays within one file system. Its
    // name is fixed, so two writers of one path must take turns.
    const fs::path partial = path.string() + ".partial";
    std::ofstream file(partial, std::ios::binary);
    file << bytes;
    // Closing flushes the buffer, so the check has to come after it to notice a full disk.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    fs::rename(partial, path);
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no defined order.
    std::ranges::sort(files);
    return files;
}

std::string AddressOf(const fs::path& file, const fs::path& root) {
    // Only the last extension goes: "art/a.b.svg" under "art" becomes "a.b".
    return file.lexically_relative(root).replace_extension().generic_string();
}

std::string Sha256(std::string_view bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    std::string hex;
    // The high half comes first: byte 175 gives 10 and 15, so "af".
    for (const unsigned char byte : digest) hex += {DIGITS[byte / 16], DIGITS[byte % 16]};
    return hex;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    constexpr std::string_view BLANKS = " \t\r\n";
    std::vector<std::string> pieces;
    size_t start = 0;
    const auto cut = [&](size_t end) {
        const std::string_view piece = text.substr(start, end - start);
        // A blank piece is dropped, so "a;;b" gives two pieces.
        if (const size_t first = piece.find_first_not_of(BLANKS); first != std::string_view::npos) {
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(BLANKS) + 1 - first));
        }
        start = end + 1;
    };
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\'') quoted = !quoted;
        // Brackets inside quotes do not change the depth. Split at commas, "a, f(b, c), 'd,e'"
        // gives a, f(b, c) and 'd,e'.
        if (quoted) continue;
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        if (depth == 0 && separators.find(c) != std::string_view::npos) cut(i);
    }
    // No separator follows the last piece, so it is cut here.
    cut(text.size());
    return pieces;
}

}  // namespace bake
