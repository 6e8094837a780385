#pragma once

/// The HTTP client's entry point of that name (see engine/http/Http.h), its module loaded first if need be, from
/// lib/ghostgrid/ beside the program's bin/. Throws std::runtime_error if either cannot be found. Any thread may ask.
void* HttpEntryPoint(const char* name);

template <class Function>
Function HttpEntry(const char* name) {
    return reinterpret_cast<Function>(HttpEntryPoint(name));
}
