/*
 * Passes every call to a client that the HTTP module makes for a checked address.
 */
#include "platform/HttpTransport.h"

#include <stdexcept>

#include "engine/base/Modules.h"
#include "engine/http/Http.h"

namespace {

std::string Checked(std::string address) {
    // The comparison is case-sensitive, so an upper-case scheme is refused.
    if (!address.starts_with("http://") && !address.starts_with("https://")) {
        throw std::runtime_error("The backend's address must begin with http:// or https://");
    }
    // Only one slash is removed; an address that ends in two keeps the other.
    if (address.ends_with('/')) {
        address.pop_back();
    }
    return address;
}

}  // namespace

HttpTransport::HttpTransport(std::string address)
    : client(modules::Entry<Open>(modules::HTTP, http::OPEN_TRANSPORT)(Checked(std::move(address)))) {}

HttpTransport::~HttpTransport() = default;

void HttpTransport::Send(backend::Request request, OnAnswer onAnswer) {
    client->Send(std::move(request), std::move(onAnswer));
}

void HttpTransport::Pump() {
    client->Pump();
}

void HttpTransport::Wait(std::chrono::milliseconds limit) {
    client->Wait(limit);
}
