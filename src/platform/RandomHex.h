#pragma once

#include <string>

/// That many unguessable bytes from the system, as hexadecimal digits.
std::string RandomHex(int bytes);
