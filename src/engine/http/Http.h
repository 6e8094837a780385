#pragma once

#include <atomic>
#include <cstddef>
#include <string>

/// The HTTP client is a module of its own, which `modules::EntryPoint` loads the first time that something asks for it:
/// libcurl and what it brings (TLS, Kerberos, LDAP, SSH and more) cost every start some milliseconds, and only a remote
/// backend and a download use them. These are the names and the types of its entry points.
namespace http {

/// Fetches the address into `body`, giving up beyond `limit` bytes or once `isCancelled` is set. False if it fails.
using Get = bool (*)(const std::string& url, std::size_t limit, const std::atomic<bool>* isCancelled,
                     std::string& body);
inline constexpr char GET[] = "ghostgrid_http_get";
/// Opens a transport to the backend at an address that begins with http:// or https://: see platform/HttpTransport.h.
inline constexpr char OPEN_TRANSPORT[] = "ghostgrid_open_http_transport";

}  // namespace http
