/*
 * Loads or creates the local account, then plays the part of a store that answers late.
 * `Initialize` only notes the wish to sign in; `Pump` makes it take effect and then answers the
 * waiting profile requests.
 */
#include "platform/device/StoreSignIn.h"

#include <cstdlib>
#include <random>
#include <utility>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/base/Files.h"
#include "platform/RandomHex.h"

namespace {

namespace fs = std::filesystem;

constexpr char ACCOUNT_FILE[] = "account.json";
constexpr int USER_ID_BYTES = 24;

std::string NewAccountText() {
    // The nickname, from Runner1000 to Runner9999, need not be unique; the user id is the secret
    // and takes its 24 bytes from `RandomHex`.
    std::random_device random;
    const std::string nickname = "Runner" + std::to_string(std::uniform_int_distribution(1000, 9999)(random));
    return nlohmann::json{{"userId", RandomHex(USER_ID_BYTES)}, {"nickname", nickname}}.dump(4) + "\n";
}

/// The file is private from its first moment, appears whole or not at all, and never takes the place of another.
bool CreatePrivateFile(const fs::path& file, const std::string& text) {
    // The draft lies in the same folder because a hard link cannot cross file systems.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) {
        return false;
    }
    // A short write counts as a failure, and the data is flushed before the file gets its final
    // name.
    const bool isWritten = write(descriptor, text.data(), text.size()) == std::ssize(text) && fsync(descriptor) == 0;
    close(descriptor);
    // Unlike a rename, `link` fails if the name is taken. That counts as success: another run made
    // the account first, and the caller reads that one.
    const bool isInPlace = isWritten && (link(draft.c_str(), file.c_str()) == 0 || errno == EEXIST);
    unlink(draft.c_str());
    return isInPlace;
}

}  // namespace

StoreAccount StoreAccount::LoadOrCreate(const fs::path& dataDir) {
    const fs::path file = dataDir / ACCOUNT_FILE;
    fs::create_directories(dataDir);
    if (!fs::exists(file) && !CreatePrivateFile(file, NewAccountText())) {
        throw std::runtime_error("Cannot write the account file " + file.string());
    }
    // With exceptions off, bad text gives a discarded value that contains no keys, so a missing,
    // damaged or incomplete file ends in the same error below.
    const auto json = nlohmann::json::parse(ReadFile(file).value_or(""), nullptr, false);
    const auto text = [&json](const char* key) {
        return json.contains(key) && json[key].is_string() ? json[key].get<std::string>() : "";
    };
    if (text("userId").empty()) {
        throw std::runtime_error("The account file " + file.string() +
                                 " is unreadable or damaged. It was left as it is.");
    }
    return {text("userId"), text("nickname")};
}

std::optional<std::string> StoreSignIn::UserId() const {
    return isSignedIn ? std::optional(account.userId) : std::nullopt;
}

void StoreSignIn::RequestProfile(std::function<void(const StoreProfile&)> onProfile) {
    waiting.push_back(std::move(onProfile));
}

void StoreSignIn::Pump() {
    // Set before the requests are answered, so a profile asked for in the same frame as
    // `Initialize` does not get 401.
    isSignedIn = isInitialized;
    // The list is emptied first, so a callback may ask again and is answered in the next `Pump`.
    for (const auto& onProfile : std::exchange(waiting, {})) {
        onProfile(Profile());
    }
}

StoreProfile StoreSignIn::Profile() const {
    if (!isSignedIn) {
        return {401};
    }
    return account.nickname.empty() ? StoreProfile{404} : StoreProfile{200, {{account.nickname}}};
}
