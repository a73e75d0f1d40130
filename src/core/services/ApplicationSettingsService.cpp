/*
 * Copies the configured frame rate, multitouch switch and sleep setting into the engine when the
 * service is initialised, then logs them.
 */
#include "core/services/ApplicationSettingsService.h"

#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/desktop/Application.h"
#include "engine/input/Input.h"
#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigApplicationSettings)

namespace QuorvexGames::Valdrune {

void ApplicationSettingsService::Initialize() {
    // These values serve only the log line. With `_screenNeverSleep` true, the call below gets
    // false and the log shows -1; otherwise it gets true and shows -2.
    constexpr int NeverSleep = -1, SystemSetting = -2;
    const ConfigApplicationSettings& config = _configApplicationSettings;
    Runtime::Instance().TargetFrameRate = config._targetFrameRate;
    Input::Instance().MultiTouchEnabled = config._multiTouchEnabled;
    Application::SetScreenMaySleep(!config._screenNeverSleep);
    Log::Info("Target frame rate: {}; multitouch: {}; sleep timeout: {}", config._targetFrameRate,
              config._multiTouchEnabled ? "True" : "False", config._screenNeverSleep ? NeverSleep : SystemSetting);
}

} // namespace QuorvexGames::Valdrune
