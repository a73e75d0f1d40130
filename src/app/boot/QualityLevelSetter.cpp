#include "app/boot/QualityLevelSetter.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::QualityLevelConfig)

namespace QuorvexGames::Valdrune {

void QualityLevelSetter::SetQualityLevelOnStart(int memoryMegabytes) {
    const auto& rows = Resources::Load<QualityLevelConfig>("QualityLevelConfig").qualityQualityLevelData;
    const auto row =
        std::ranges::find_if(rows, [&](const auto& data) { return data.MaxMemorySize >= memoryMegabytes; });
    Renderer& renderer = Renderer::Instance();
    if (row != rows.end())
        renderer.SetQualityLevel(row->QualityLevel);
    Log::Info("Quality Level: {}, System Memory Size: {}", renderer.QualityLevel(), memoryMegabytes);
}

} // namespace QuorvexGames::Valdrune
