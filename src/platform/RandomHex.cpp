/*
 * Prints system randomness as two digits a byte, so 24 bytes give 48 digits.
 */
#include "platform/RandomHex.h"

#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

std::string RandomHex(int bytes) {
    std::vector<unsigned char> random(bytes);
    // More than 256 bytes at once fail here.
    if (getentropy(random.data(), random.size()) != 0) {
        throw std::system_error(errno, std::generic_category(), "The system has no secure random numbers");
    }
    return fmt::format("{:02x}", fmt::join(random, ""));
}
