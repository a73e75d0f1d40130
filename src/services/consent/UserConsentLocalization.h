#pragma once

#include "engine/storage/Resources.h"

namespace QuorvexGames::Common::Consent {

/// The consent popup's texts in one language, in their natural order.
struct UserConsentLanguage {
    static constexpr std::string_view PlaceholderCompany = "<companyname>";
    static constexpr std::string_view ArabicIso = "ar", ThaiIso = "th", HebrewIso = "iw-IL", HindiIso = "hi";

    std::string languageIso;
    std::string GDPRDescription, GDPRAcceptButton, GDPRHeader, GDPRTermsButton, GDPRPrivacyButton;

    RECORD(UserConsentLanguage, (), languageIso, GDPRDescription, GDPRAcceptButton, GDPRHeader, GDPRTermsButton,
           GDPRPrivacyButton)
};

/// Chooses the popup's language and breaks its texts into lines. Labels shape and order the scripts themselves.
class UserConsentLocalization final : public ConfigAsset {
public:
    static constexpr std::string_view EnglishIso = "en-US";

    std::vector<UserConsentLanguage> localizations;
    std::string currentLanguage;

    /// The device's language and country, such as "pt-br".
    static std::string GetLanguageIso();
    /// Falls back to English, with an error in the log, when no record suits.
    void SetLanguage(std::string_view languageIso);

    // These throw when there is no record for the language.
    std::string GetGDPRHeaderLocalized() const;
    std::string GetGDPRDescriptionLocalized(const std::string& companyName) const;
    std::string GetGDPRTermsButtonTextLocalized() const;
    std::string GetGDPRPrivacyButtonTextLocalized() const;
    std::string GetAcceptText() const;
    bool GetIsThai() const;
    /// Whether the description brings its own line breaks, and must not be wrapped.
    bool IsOverflowRequired() const;

private:
    const UserConsentLanguage* Find() const;
    const UserConsentLanguage& Current() const;

    RECORD(UserConsentLocalization, (), localizations)
};

namespace TextRtlConverter {

/// The characters in reverse order.
std::string SwitchRTL(std::string_view input);

} // namespace TextRtlConverter

} // namespace QuorvexGames::Common::Consent
