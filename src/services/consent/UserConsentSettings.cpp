/*
 * Defines the settings and step assets for storage, and checks a country against the configured
 * list.
 */
#include "services/consent/UserConsentSettings.h"

#include "engine/storage/DefineAsset.h"

#include <boost/algorithm/string/case_conv.hpp>

using namespace QuorvexGames::Common::Consent;

DEFINE_ASSET(UserConsentSettings)
DEFINE_ASSET(BaseStep, InitStep, CmpStep, GdprStep, SettingsCmpStep, AttStep, PrewarmedAttStep)
DEFINE_ASSET(InitStep)
DEFINE_ASSET(SettingsCmpStep)
DEFINE_ASSET(PrewarmedAttStep)

bool UserConsentSettings::IsCmpCountry(const std::string& locationCountryCode) const {
    // Only the argument is lower-cased, so the list must be too: "DE" finds "de".
    return std::ranges::count(supportedCountryCodes, boost::to_lower_copy(locationCountryCode)) > 0;
}
