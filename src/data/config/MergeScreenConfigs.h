#pragma once

#include "core/behaviours/SingletonAsset.h"
#include "engine/base/Math.h"
#include "engine/scene/Template.h"

namespace QuorvexGames::Valdrune {

struct MergeCameraPositionsData {
    std::string _ratio; ///< Height to width, such as "16:9".
    Vec3 _cameraPosition;

    float Aspect() const;
    void Validate() const { Aspect(); }

    RECORD(MergeCameraPositionsData, (), _ratio, _cameraPosition)
};

/// Where the merge screen's camera stands on screens of different shapes.
class ConfigMergeCameraPosition final : public ConfigAsset {
public:
    MergeCameraPositionsData _defaultCameraPositionData; ///< For when the list is empty.
    std::vector<MergeCameraPositionsData> _mergeCameraPositionsDatas;

    /// That of the first entry whose shape is nearest to the screen's.
    Vec3 GetCameraPosition(IVec2 screenSize) const;

    RECORD(ConfigMergeCameraPosition, (), _defaultCameraPositionData, _mergeCameraPositionsDatas)
};

/// The scenery that scrolls behind the merge screen's robot.
class MergeMenuViewConfig final : public SingletonAsset<MergeMenuViewConfig> {
public:
    float SpeedUpDuration = 0; ///< Seconds.
    float EnvironmentCreatingBorder = 0;
    float BackgroundCreatingBorder = 0;
    Vec3 EnvironmentSpawnPosition;
    Vec3 BackgroundSpawnPosition;
    float EnvironmentDestroyBorder = 0;
    float BackgroundDestroyBorder = 0;
    Template<> StatsPointer;

    RECORD(MergeMenuViewConfig, (), SpeedUpDuration, EnvironmentCreatingBorder, BackgroundCreatingBorder,
           EnvironmentSpawnPosition, BackgroundSpawnPosition, EnvironmentDestroyBorder, BackgroundDestroyBorder,
           StatsPointer)
};

} // namespace QuorvexGames::Valdrune
