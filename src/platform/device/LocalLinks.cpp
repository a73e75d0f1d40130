/*
 * Opens a link either as a page inside the game or in the desktop's browser, chosen by how the
 * address begins. Browse starts the browser as a child process and waits for it across frames, so
 * the game runs on.
 */
#include "platform/device/LocalLinks.h"

#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/storage/Serialize.h"
#include "platform/device/LocalDevice.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace QuorvexGames::Platform {

void LocalLinks::Open(const std::string& address) {
    constexpr std::string_view PageScheme = "page:";
    // "page:terms" loads pages/terms.json. A slash would lead into another folder, so "page:a/b"
    // falls through to the warning.
    if (address.starts_with(PageScheme) && address.find('/') == address.npos) {
        const auto pages =
            LoadRecord<std::map<std::string, Page>>(fmt::format("pages/{}.json", address.substr(PageScheme.size())));
        if (ShowPage)
            ShowPage(InLanguage(pages, _device.GetLocale()));
    } else if (address.starts_with("https://") || address.starts_with("http://")) {
        if (!Runtime::Instance().Options.Headless)
            Run(Browse(address));
    } else {
        Log::Warning("Cannot open the address \"{}\"", address);
        return;
    }
    // Raised for every accepted address, even if no page view is set or the game is headless.
    Opened.Raise(address);
}

Task<> LocalLinks::Browse(std::string address) {
    std::string opener = "xdg-open";
    // The address is an argument of its own and no shell reads it, so its special characters need
    // no quoting.
    char* const arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        Log::Warning("No browser could be started for {}", address);
        co_return;
    }
    // With WNOHANG, waitpid returns 0 while the child runs. Asking until it has ended also reaps
    // it, so no zombie is left.
    while (waitpid(child, nullptr, WNOHANG) == 0)
        co_await DelayRealTime(1);
}

} // namespace QuorvexGames::Platform
