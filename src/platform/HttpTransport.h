#pragma once

#include <memory>
#include <string>

#include "platform/Transport.h"

/// Reaches a backend over HTTP or HTTPS. Certificates are verified and redirects are not followed. The client is in a
/// module of its own, loaded by the first of these to be made (see engine/http/Http.h).
class HttpTransport : public Transport {
public:
    /// Throws `std::runtime_error` unless the address begins with http:// or https://, or when the client's module
    /// cannot be loaded.
    explicit HttpTransport(std::string address);
    ~HttpTransport() override;

    void Send(backend::Request request, OnAnswer onAnswer) override;
    void Pump() override;
    void Wait(std::chrono::milliseconds limit) override;

    /// The module's entry point that `http::OPEN_TRANSPORT` names: the caller owns what it makes.
    using Open = Transport* (*)(const std::string& address);

private:
    std::unique_ptr<Transport> client;
};
