#pragma once

/// The engine's commonest names, for headers that only refer to them.
namespace QuorvexGames::Engine {

class Collider;
class Component;
class GameObject;
class Object;
class Transform;

template <class T = void>
class Task;

} // namespace QuorvexGames::Engine

/// All of our code sees the engine's names unqualified.
namespace QuorvexGames {
using namespace Engine;
}
