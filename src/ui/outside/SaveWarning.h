#pragma once

#include "core/behaviours/MyBehaviour.h"
#include "engine/base/Math.h"
#include "engine/canvas/Forward.h"

#include <optional>
#include <vector>

namespace QuorvexGames::Valdrune {

/// One passive line over every screen while the data folder cannot save: what is wrong, gone as soon as a commit
/// lands. It takes no touches, and stands at the highest place where it hides nothing that can be pressed and no
/// counter of cash or gems (`Ui::CounterTag`), nor any text where it can.
class SaveWarning final : public MyBehaviour {
public:
    static SaveWarning& Build(GameObject& root);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    /// Seconds of real time between two searches for a free place, while the line shows.
    static constexpr float PlaceEvery = 0.5f;

    void Refresh();
    void Place();

    Ref<GameObject> _line;
    Ref<Image> _pill;
    Ref<Label> _text;
    float _sincePlaced = PlaceEvery;
    std::optional<float> _down;   ///< Its place below the top of the canvas; canvas units.
    std::vector<Rect> _pressable; ///< What could be pressed, and the counters, when it was last placed; screen pixels.
};

} // namespace QuorvexGames::Valdrune
