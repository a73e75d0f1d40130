/*
 * Keeps the player's answer for each service in a JSON file and asks through a layer that the game
 * supplies. Initialize reads the file into `_consents` and reports whether an answer is still
 * wanted; ShowFirstLayer shows those consents, and Record replaces them in memory and on disk.
 * Configure has to supply a settings id before the frame in which Initialize answers, or that ends
 * in an error.
 */
#include "platform/consent/LocalConsentPlatform.h"

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Serialize.h"

namespace QuorvexGames::Platform {
namespace {

constexpr std::string_view RecordFile = "consent_record.json";

} // namespace

void LocalConsentPlatform::Initialize(std::function<void(const ConsentStatus&)> onReady,
                                      std::function<void(const std::string&)> onError) {
    Run(After(NextFrame(), [=, this] {
        if (Answers == Answer::Never)
            return;
        if (Answers == Answer::Fail || _options.SettingsId.empty())
            return onError("The consent settings could not be loaded");
        const bool isAnswered = ReadRecord();
        ConsentStatus status{.ShouldCollectConsent = !isAnswered, .Consents = _consents, .IsBannerRequired = true};
        if (KnowsLocation)
            status.Location = ConsentLocation{_device.GetLocale().Country};
        _isInitialized = true;
        onReady(status);
    }));
}

void LocalConsentPlatform::ShowFirstLayer(std::function<void(const ConsentResponse&)> onDismissed) {
    const auto texts = LoadRecord<std::map<std::string, ConsentLayerTexts>>("consent/layer.json");
    // `ShowLayer` must be set by now, since calling an empty std::function throws.
    ShowLayer({InLanguage(texts, _device.GetLocale()), _consents,
               [this, onDismissed](ConsentInteraction interaction, std::vector<ServiceConsent> chosen) {
                   // Comes before the callback, so that the response carries the consents as
                   // recorded, with an accept-all or deny-all already applied.
                   Record(interaction, std::move(chosen));
                   onDismissed({interaction, _consents, _options.SettingsId});
               }});
}

bool LocalConsentPlatform::ReadRecord() {
    std::vector<ServiceConsent> stored;
    try {
        DataFolder::Instance().Load(RecordFile, [&](std::string_view text) { FromJson(stored, text, RecordFile); });
    } catch (const std::runtime_error& error) {
        Log::Warning("The consent record is lost: {}", error.what());
        // Parsing may have filled part of the list before it threw; a half-read record must not
        // count as an answer.
        stored.clear();
    }
    bool isComplete = true;
    _consents.clear();
    // Goes by the enumeration, not by the file, so `_consents` gets one entry for each service in
    // a fixed order. With only Ads and Social stored, the other three are added as refused and the
    // result is false, so consent is collected again.
    for (const Enumerator& enumerator : Enumerators<ConsentService>()) {
        const auto service = ConsentService(enumerator.Value);
        const auto answer = std::ranges::find(stored, service, &ServiceConsent::Service);
        isComplete &= answer != stored.end();
        _consents.push_back({service, answer != stored.end() && answer->IsGranted});
    }
    return isComplete;
}

void LocalConsentPlatform::Record(ConsentInteraction interaction, std::vector<ServiceConsent> chosen) {
    _consents = std::move(chosen);
    // Accept-all and deny-all override the flags handed in; only a `Chosen` answer keeps them. The
    // list itself is taken as it comes, and a service left out of it would be asked for again at
    // the next start.
    if (interaction != ConsentInteraction::Chosen)
        for (ServiceConsent& consent : _consents)
            consent.IsGranted = interaction == ConsentInteraction::AcceptAll;
    DataFolder::Instance().Replace(RecordFile, ToJson(_consents));
}

} // namespace QuorvexGames::Platform
