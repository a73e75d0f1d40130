#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Single.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"

namespace QuorvexGames::Engine {

class TextField;

/// Hands each frame's input to what it is meant for: touches to the canvases first and then to 3D colliders, keys and
/// text to the focused text field.
class EventSystem final : public Single<EventSystem> {
public:
    Ref<TextField> Focused;

    /// The object with a collider that a finger at `position` would reach if no canvas were in the way, or null.
    GameObject* ColliderAt(Vec2 position) const;

private:
    friend class Runtime;

    /// A finger that went down on a canvas.
    struct Contact {
        PointerEvent Event;
        Ref<GameObject> Hit, Pressed, Dragged;
        float PixelsPerUnit = 1;
    };

    EventSystem() = default;
    void Dispatch();
    void Handle(const TouchInput& touch);
    void Handle(const KeyInput& key);
    void Handle(const WheelInput& wheel);
    void Handle(const TextInput& text);
    void Press(const TouchInput& touch);
    void Move(Contact& contact, Vec2 position);
    void Release(const Contact& contact, bool mayClick);
    void DispatchToColliders();
    void Hover(GameObject* object);

    std::vector<Contact> _contacts;
    Ref<GameObject> _pressedCollider, _hoveredCollider;
    bool _isPointerInWorld = false; ///< The first finger went down on no canvas.
    bool _wasPointerCancelled = false;
};

} // namespace QuorvexGames::Engine
