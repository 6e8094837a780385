/*
 * Owns one POSIX file descriptor, with -1 standing for none; a move leaves the source at -1, so
 * two owners never close the same one.
 */
#pragma once

#include <utility>

#include <unistd.h>

namespace backend {

/// A file descriptor, closed with its owner.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            Reset();
            fd = std::exchange(other.fd, -1);
        }
        return *this;
    }
    ~Descriptor() { Reset(); }

    int Get() const { return fd; }
    // Gives the descriptor up without closing it, which is then the caller's duty.
    int Release() { return std::exchange(fd, -1); }
    void Reset() {
        if (fd >= 0) close(std::exchange(fd, -1));
    }

private:
    int fd = -1;
};

}  // namespace backend
