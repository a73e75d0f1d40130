#pragma once

#include "engine/base/Event.h"
#include "platform/device/Device.h"

namespace QuorvexGames::Platform {

/// A short text to read and close.
struct Page {
    std::string Title, Text;
    std::string Close = "Close"; ///< The button's label.

    RECORD(Page, (), Title, Text, Close)
};

/// "page:NAME" shows assets/pages/NAME.json, a `Page` for each language, inside the game. A web address goes to the
/// desktop's browser, unless the game runs without a window. Anything else is refused.
class LocalLinks final : public ILinks, public Object {
public:
    std::function<void(const Page&)> ShowPage;
    Event<const std::string&> Opened;

    explicit LocalLinks(const IDevice& device) : _device(device) {}

    void Open(const std::string& address) override;

private:
    Task<> Browse(std::string address);

    const IDevice& _device;
};

} // namespace QuorvexGames::Platform
