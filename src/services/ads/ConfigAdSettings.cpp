/*
 * Registers the ad settings as an asset and picks the ad ids out of its list, for Android only.
 */
#include "services/ads/ConfigAdSettings.h"

#include "engine/base/Log.h"
#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Common::Ads::ConfigAdSettings)

namespace QuorvexGames::Common::Ads {

const AdIds* ConfigAdSettings::GetAdIdsForCurrentPlatform() const {
    constexpr RuntimePlatform Current = RuntimePlatform::Android;
    const auto entry = std::ranges::find(platformAdIds, Current, &AdPlatformIds::Platform);
    // The first matching entry wins. AdManager keeps the pointer, which leads into this vector, so
    // the list must not change afterwards.
    if (entry != platformAdIds.end())
        return &entry->AdIds;
    Log::Warning("AdIds not found for {}", EnumName(Current));
    return nullptr;
}

} // namespace QuorvexGames::Common::Ads
