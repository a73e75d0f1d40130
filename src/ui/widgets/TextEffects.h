#pragma once

#include "core/behaviours/MyBehaviour.h"
#include "engine/canvas/Forward.h"
#include "engine/tween/Tween.h"

namespace QuorvexGames::Valdrune {

enum class ModificationPosition { Start = 0, End = 1 };

/// Keeps a fixed text before or after whatever the label on its object is given.
class DynamicTextModifier final : public Component {
public:
    std::string modificationText;
    ModificationPosition position = ModificationPosition::End;

private:
    void OnFirstFrame() override;
    void Modify(Label& label);

    std::optional<std::string> _modifiedText;
};

/// A label in the world that rises, fades and destroys its object.
class PowerUpText final : public MyBehaviour {
public:
    float time = 2; ///< Seconds.
    float distance = 10;
    Vec3 offset;

    void Launch(Vec3 position, std::string value, Color color = Color::White());

private:
    Tween _fade;
};

} // namespace QuorvexGames::Valdrune
