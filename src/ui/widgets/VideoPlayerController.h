#pragma once

#include "engine/canvas/Image.h"

namespace QuorvexGames::Valdrune {

/// A film as a sequence of pictures.
struct VideoClip {
    std::vector<Sprite> Frames;
    float FramesPerSecond = 12;
};

/// Plays a list of clips on images, a row at a time; the last row goes on looping.
class VideoPlayerController final : public Component {
public:
    float _delay = 0;       ///< Seconds before the first row.
    float _videoLength = 5; ///< Seconds of each row.
    std::vector<Ref<Image>> _videoPlayers;
    std::vector<std::vector<VideoClip>> _clips; ///< Each row has a clip for each player.

private:
    void OnUpdate() override;

    float _elapsed = 0;
};

} // namespace QuorvexGames::Valdrune
