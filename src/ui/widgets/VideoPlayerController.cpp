/*
 * Picks a picture for each image from the elapsed time alone, so no playback position is stored.
 */
#include "ui/widgets/VideoPlayerController.h"

#include "engine/base/Time.h"

namespace QuorvexGames::Valdrune {

void VideoPlayerController::OnUpdate() {
    const float time = (_elapsed += Time::Delta()) - _delay;
    if (time < 0 || _clips.empty() || _videoLength <= 0)
        return;
    const std::size_t row = std::min(std::size_t(time / _videoLength), _clips.size() - 1);
    for (std::size_t player = 0; player < _videoPlayers.size(); ++player) {
        const VideoClip& clip = _clips[row].at(player);
        // Counts from the row's own start. With two rows of 5 seconds, 12 seconds is 7 into the
        // last row: frame 84 at 12 per second, or 24 of 60.
        const auto frame = std::size_t(std::max(0.0f, time - float(row) * _videoLength) * clip.FramesPerSecond);
        if (!clip.Frames.empty())
            _videoPlayers[player]->Sprite = clip.Frames[frame % clip.Frames.size()];
    }
}

} // namespace QuorvexGames::Valdrune
