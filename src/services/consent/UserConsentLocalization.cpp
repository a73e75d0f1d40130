/*
 * Picks the record that suits the device's language and prepares its texts for the popup.
 * SetLanguage has to come first: it stores the code that each getter then looks up again through
 * Current and Find. Special cases go by the code of the record found, not by the one asked for.
 * Line breaks are put in by hand for long link labels and for Arabic and Hebrew descriptions.
 */
#include "services/consent/UserConsentLocalization.h"

#include "core/text/Trim.h"
#include "engine/base/Log.h"
#include "engine/storage/DefineAsset.h"
#include "engine/text/Utf8.h"
#include "platform/OutsideServices.h"
#include "platform/device/Device.h"
#include "services/consent/UserConsentManager.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/replace.hpp>

DEFINE_ASSET(QuorvexGames::Common::Consent::UserConsentLocalization)

namespace QuorvexGames::Common::Consent {
namespace {

constexpr std::size_t LongLinkLabel = 18, LongCompanyName = 12; ///< Characters.

// Gives "pt" for "pt-br". Without a hyphen, find returns npos and the whole code is kept.
std::string_view LanguagePart(std::string_view iso) {
    return iso.substr(0, iso.find('-'));
}

// Breaks a long label at its last space: "Terms and Conditions" has 20 characters and becomes two
// lines, while "Privacy Policy" with 14 stays on one. Characters are counted after decoding, since
// bytes would make non-Latin labels look longer than they are.
std::string LinkLabel(std::string_view text) {
    std::string label(Trim(text));
    if (const std::size_t space = label.rfind(' '); space != label.npos && Utf8::Decode(label).size() >= LongLinkLabel)
        label[space] = '\n';
    return label;
}

/// The wording is fixed, and kept in the order in which it is seen, from left to right.
std::string HebrewDescription(const std::string& companyName) {
    constexpr std::string_view Lines[] = {
        "ינא ,וז היצקילפאב שומיש ידי לע",
        "שומישה יאנתל יתמכסה תא עיבמ",
        "רשאמו Quorvex Games לש",
        ".תויטרפה תוינידמ תא יתארקש",
    };
    std::string text;
    // Lines are reversed one by one, which restores the reading order within each and keeps their
    // order from top to bottom.
    for (const std::string_view line : Lines)
        text += (text.empty() ? "" : "\n") + TextRtlConverter::SwitchRTL(line);
    // The reversal also turned round the Latin name inside the text, so the search is for its
    // reversed form.
    return boost::replace_all_copy(text, TextRtlConverter::SwitchRTL("Quorvex Games"), companyName);
}

/// Breaks after the last word with the letter tah, after the company's name, and before the name when that is long. A
/// text that lacks one of these marks just goes without that break.
std::string BreakArabic(std::string text, const std::string& companyName) {
    // Swaps one byte for another, so positions found earlier, such as `name`, stay valid after a
    // break.
    const auto breakAt = [&](std::size_t space) {
        if (space != text.npos)
            text[space] = '\n';
    };
    // If the letter is missing, rfind gives npos, the search from there also gives npos, and no
    // break is made.
    breakAt(text.find(' ', text.rfind("ط")));
    if (const std::size_t name = text.find(companyName); name != text.npos) {
        breakAt(text.find(' ', name + companyName.size()));
        if (Utf8::Decode(companyName).size() >= LongCompanyName)
            breakAt(text.rfind(' ', name));
    }
    return text;
}

} // namespace

std::string TextRtlConverter::SwitchRTL(std::string_view input) {
    // Works on decoded characters, as reversing the bytes would destroy multi-byte ones.
    std::u32string characters = Utf8::Decode(input);
    std::ranges::reverse(characters);
    return Utf8::Encode(characters);
}

std::string UserConsentLocalization::GetLanguageIso() {
    const Platform::Locale locale = Platform::Outside().Device.GetLocale();
    const std::string language = locale.Language == "he" ? "iw" : locale.Language; // The records use the older code.
    // Country "IL" with language "he" gives "iw-il". An empty country leaves "en-", which Find can
    // still match by language.
    const std::string code = boost::to_lower_copy(language + "-" + locale.Country);
    UserConsentManager::Log("Lang ISO " + code);
    return code;
}

void UserConsentLocalization::SetLanguage(std::string_view languageIso) {
    currentLanguage = boost::to_lower_copy(std::string(languageIso));
    if (Find())
        return;
    UserConsentManager::LogError(fmt::format("Can't find language with iso {}!", currentLanguage));
    currentLanguage = EnglishIso;
}

// Tries the full code over the whole list before the language alone, so that an exact record wins
// even when it stands behind a relative. With only "pt-BR" listed, "pt-pt" fails the first pass
// and gets that record in the second. The pointer leads into `localizations` and lasts only while
// that vector is unchanged.
const UserConsentLanguage* UserConsentLocalization::Find() const {
    for (const UserConsentLanguage& record : localizations)
        if (boost::to_lower_copy(record.languageIso) == currentLanguage)
            return &record;
    for (const UserConsentLanguage& record : localizations)
        if (LanguagePart(record.languageIso) == LanguagePart(currentLanguage))
            return &record;
    return nullptr;
}

const UserConsentLanguage& UserConsentLocalization::Current() const {
    if (const UserConsentLanguage* record = Find())
        return *record;
    Fail("The consent popup has no texts for \"{}\"", currentLanguage);
}

std::string UserConsentLocalization::GetGDPRHeaderLocalized() const {
    return std::string(Trim(Current().GDPRHeader));
}

std::string UserConsentLocalization::GetGDPRDescriptionLocalized(const std::string& companyName) const {
    const UserConsentLanguage& record = Current();
    // The fixed wording replaces the record's own description. A device set to "iw-us" gets here
    // too, through the "iw-IL" record.
    if (record.languageIso == UserConsentLanguage::HebrewIso)
        return HebrewDescription(companyName);
    // The name has to be in place before BreakArabic, which looks for it.
    const std::string text = boost::replace_all_copy(std::string(Trim(record.GDPRDescription)),
                                                     UserConsentLanguage::PlaceholderCompany, companyName);
    return record.languageIso == UserConsentLanguage::ArabicIso ? BreakArabic(text, companyName) : text;
}

std::string UserConsentLocalization::GetGDPRTermsButtonTextLocalized() const {
    return LinkLabel(Current().GDPRTermsButton);
}

std::string UserConsentLocalization::GetGDPRPrivacyButtonTextLocalized() const {
    return LinkLabel(Current().GDPRPrivacyButton);
}

std::string UserConsentLocalization::GetAcceptText() const {
    return std::string(Trim(Current().GDPRAcceptButton));
}

bool UserConsentLocalization::GetIsThai() const {
    return Current().languageIso == UserConsentLanguage::ThaiIso;
}

bool UserConsentLocalization::IsOverflowRequired() const {
    const std::string& iso = Current().languageIso;
    return iso == UserConsentLanguage::ArabicIso || iso == UserConsentLanguage::HebrewIso;
}

} // namespace QuorvexGames::Common::Consent
