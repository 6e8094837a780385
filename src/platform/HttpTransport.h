#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/Transport.h"

/// Reaches a backend over HTTP or HTTPS. Certificates are verified and redirects are not followed.
class HttpTransport : public Transport {
public:
    /// Throws `std::runtime_error` unless the address begins with http:// or https://.
    explicit HttpTransport(std::string address);
    ~HttpTransport() override;

    void Send(backend::Request request, OnAnswer onAnswer) override;
    void Pump() override;
    void Wait(std::chrono::milliseconds limit) override;

private:
    class Transfer;

    bool FinishOneTransfer();

    std::string url;
    void* multi = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> transfers;
};
