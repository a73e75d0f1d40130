#pragma once

#include "platform/consent/ConsentPlatform.h"
#include "platform/device/LocalDevice.h"

#include <map>

namespace QuorvexGames::Platform {

/// One language of assets/consent/layer.json.
struct ConsentLayerTexts {
    std::string Title, Text, AcceptAll, DenyAll, Save;
    std::map<ConsentService, std::string> Services;
    bool RightToLeft = false;

    RECORD(ConsentLayerTexts, (), Title, Text, AcceptAll, DenyAll, Save, Services, RightToLeft)
};

/// What the layer's view shows, and where it hands in the player's answer, once.
struct ConsentQuestion {
    ConsentLayerTexts Texts;
    std::vector<ServiceConsent> Consents; ///< As they stand.
    std::function<void(ConsentInteraction, std::vector<ServiceConsent> chosen)> Answer;
};

/// Keeps its record in the data folder, and wants consent collected until there is one.
class LocalConsentPlatform final : public IConsentPlatform, public Object {
public:
    std::function<void(const ConsentQuestion&)> ShowLayer;
    Answer Answers = Answer::Succeed;
    bool KnowsLocation = true;

    explicit LocalConsentPlatform(const IDevice& device) : _device(device) {}

    void Configure(ConsentOptions options) override { _options = std::move(options); }
    void Initialize(std::function<void(const ConsentStatus&)> onReady,
                    std::function<void(const std::string&)> onError) override;
    bool IsInitialized() const override { return _isInitialized; }
    void ShowFirstLayer(std::function<void(const ConsentResponse&)> onDismissed) override;

private:
    /// Answers whether the record holds an answer for every service.
    bool ReadRecord();
    void Record(ConsentInteraction interaction, std::vector<ServiceConsent> chosen);

    const IDevice& _device;
    ConsentOptions _options;
    std::vector<ServiceConsent> _consents;
    bool _isInitialized = false;
};

} // namespace QuorvexGames::Platform
