#include "engine/base/Files.h"

#include <fstream>

#include <unistd.h>

#include "engine/base/Format.h"

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path partial = Format("{}.{}.part", path.string(), gettid());
    std::ofstream file(partial, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    if (file) std::filesystem::rename(partial, path, error);
    if (file && !error) return true;
    std::filesystem::remove(partial, error);
    return false;
}
