#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Who plays on this device.
struct StoreAccount {
    std::string userId;  ///< The secret that logs in to the backend: never log or show it.
    std::string nickname;

    /// Reads the account kept in that folder, or makes a random one there that only its owner can read.
    /// Throws `std::runtime_error` when the file is damaged or cannot be written; it is never replaced.
    static StoreAccount LoadOrCreate(const std::filesystem::path& dataDir);
};

struct StoreProfile {
    struct Person {
        std::string nickname;
    };

    int status = 0;  ///< An HTTP status.
    std::vector<Person> people;
};

/// The store's sign-in, which on the desktop is a local account.
class StoreSignIn {
public:
    explicit StoreSignIn(StoreAccount account) : account(std::move(account)) {}

    /// Begins to sign in; the next `Pump` completes it.
    void Initialize() { isInitialized = true; }
    /// Nothing until the user is signed in.
    std::optional<std::string> UserId() const;
    /// Answers inside a later `Pump`: 401 before the sign-in, 404 for an account without a nickname.
    void RequestProfile(std::function<void(const StoreProfile&)> onProfile);

    void Pump();

private:
    StoreProfile Profile() const;

    StoreAccount account;
    bool isInitialized = false;
    bool isSignedIn = false;
    std::vector<std::function<void(const StoreProfile&)>> waiting;
};
