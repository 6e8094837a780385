/*
 * Reads whole files into strings and replaces files in one step. Both readers only open the file,
 * one by path and one relative to a folder, and hand the descriptor to a shared helper that owns
 * it from then on.
 */
#include "engine/base/Files.h"

#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Format.h"

namespace {

// Takes over `file` and closes it; a negative descriptor from a failed open gives nothing.
// Anything but a regular file, such as a folder, is refused.
std::optional<std::string> ReadOpened(int file) {
    if (file < 0) return std::nullopt;
    std::optional<std::string> bytes;
    if (struct stat status{}; fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        bytes.emplace();
        // Reserving first lets the resize keep the padding in the same allocation.
        bytes->reserve(static_cast<size_t>(status.st_size) + READ_PADDING);
        bytes->resize(static_cast<size_t>(status.st_size));
        size_t done = 0;
        while (done < bytes->size()) {
            const ssize_t got = read(file, bytes->data() + done, bytes->size() - done);
            if (got < 0 && errno == EINTR) continue;
            // A read of 0 means that the file shrank after `fstat`; the short result is dropped
            // below.
            if (got <= 0) break;
            done += static_cast<size_t>(got);
        }
        if (done < bytes->size()) bytes.reset();
    }
    close(file);
    return bytes;
}

}  // namespace

// Plain system calls: a start reads some three hundred files, and a stream costs more to open than a small one to read.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    return ReadOpened(open(path.c_str(), O_RDONLY | O_CLOEXEC));
}

std::optional<std::string> ReadFileAt(int folder, const char* relativePath) {
    return ReadOpened(openat(folder, relativePath, O_RDONLY | O_CLOEXEC));
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // The thread's id keeps two threads that write the same path out of each other's partial file.
    const std::filesystem::path partial = Format("{}.{}.part", path.string(), gettid());
    std::ofstream file(partial, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    // Closing flushes, so only now does the stream's state tell whether every byte was written. A
    // rename that succeeds also clears an error left by creating the folders.
    if (file) std::filesystem::rename(partial, path, error);
    if (file && !error) return true;
    std::filesystem::remove(partial, error);
    return false;
}
