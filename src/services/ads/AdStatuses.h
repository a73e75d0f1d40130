#pragma once

#include "engine/storage/Record.h"

namespace QuorvexGames::Common::Ads {

enum class AdStatuses {
    None = 0,
    NotAvailable = 10,
    Failed = 20,  ///< To display.
    Success = 30, ///< An ad was ready when it was asked for.
    Start = 40,
    Canceled = 50, ///< A rewarded ad was closed before its reward.
    Watched = 60,
    Clicked = 70, ///< Watched and clicked.
};
ENUM_NAMES(AdStatuses, None, NotAvailable, Failed, Success, Start, Canceled, Watched, Clicked)

inline bool HasWatched(AdStatuses status) {
    return status >= AdStatuses::Watched;
}

} // namespace QuorvexGames::Common::Ads
