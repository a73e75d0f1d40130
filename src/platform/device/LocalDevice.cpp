/*
 * Answers questions about the desktop from its environment: the locale from variables,
 * reachability from the network interfaces, and an installation id from the data folder. The id is
 * made or read at the first call of Id and then held in memory, so later calls do not touch the
 * file.
 */
#include "platform/device/LocalDevice.h"

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <random>

namespace QuorvexGames::Platform {
namespace {

constexpr std::string_view IdFile = DataFolder::InstallationIdName;
constexpr std::string_view IdShape = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";

/// Not from the game's generator: two installations with one seed must still differ.
std::string NewId() {
    std::random_device entropy;
    std::string id(IdShape);
    // Only the x places get a random digit. The hyphens, the 4 and the 8 stay, which gives the
    // form of a version 4 UUID.
    for (char& digit : id)
        if (digit == 'x')
            digit = "0123456789abcdef"[entropy() % 16];
    return id;
}

bool IsId(std::string_view text) {
    // std::ranges::equal also compares the lengths, so a cut-off id or one with a trailing newline
    // fails. Hex digits pass in either case. The character is unsigned because std::isxdigit is
    // undefined for negative values.
    return std::ranges::equal(
        text, IdShape, [](unsigned char c, char shape) { return shape == 'x' ? std::isxdigit(c) != 0 : c == shape; });
}

} // namespace

Locale Locale::Parse(std::string_view name) {
    // Cut before the comparison, so that "C.UTF-8" counts as "C". "sr_RS@latin" becomes "sr_RS"
    // and then "sr" and "RS"; "de" has no underscore and leaves the country empty.
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX")
        return {};
    const std::size_t split = name.find('_');
    return {std::string(name.substr(0, split)), split == name.npos ? "" : std::string(name.substr(split + 1))};
}

LocalDevice::LocalDevice() {
    // In the order of precedence that POSIX gives them. A variable that is set but empty is passed
    // over, and the first one with text decides, even if it is "C".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* name = std::getenv(variable); name && *name) {
            CurrentLocale = Locale::Parse(name);
            break;
        }
    }
}

bool LocalDevice::IsNetworkReachable() const {
    if (ForcedReachability)
        return *ForcedReachability;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool isReachable = false;
    // One running interface besides the loopback is enough.
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        isReachable |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    // The list was allocated by getifaddrs and has to be given back.
    freeifaddrs(interfaces);
    return isReachable;
}

const std::string& LocalIdentityProvider::Id() {
    if (!_id.empty())
        return _id;
    // Set before the file is touched, so that an exception below still leaves a usable id. A valid
    // stored id then takes its place; a missing or malformed one is overwritten with the new id.
    _id = NewId();
    try {
        const std::optional<std::string> stored = DataFolder::Instance().Read(IdFile);
        if (stored && IsId(*stored))
            _id = *stored;
        else
            DataFolder::Instance().Replace(IdFile, _id);
    } catch (const std::runtime_error& error) {
        Log::Warning("The installation id is not kept: {}", error.what());
    }
    return _id;
}

void LocalIdentityProvider::GetAppId(TextCallback onSuccess, TextCallback onError) {
    Run(After(NextFrame(), [=, this] {
        // With `Never`, neither callback is called.
        if (Answers == Answer::Succeed)
            onSuccess(Id());
        else if (Answers == Answer::Fail)
            onError("The provider is unavailable");
    }));
}

} // namespace QuorvexGames::Platform
