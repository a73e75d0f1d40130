/*
 * Builds, ticks and destroys the objects of the scene. `Construct` holds back hooks while objects
 * are being made and then activates them together. A component that starts running waits in one
 * list for its first frame and then joins the tick lists, whose entries go stale by themselves
 * when it stops. Destruction is gathered in the doomed lists and done in `DestroyDoomed`, which
 * calls all hooks before it frees anything. `EndFrame` does this first and then advances a pending
 * scene change.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Log.h"
#include "engine/base/Profiler.h"
#include "engine/base/Time.h"

namespace QuorvexGames::Engine {

namespace {

constexpr float HeldProgress = 0.9f;

// An object that is switched off is skipped with all below it, so testing each object's own switch
// also covers its ancestors.
GameObject* FindActive(const std::vector<Transform*>& among, std::string_view name) {
    for (const Transform* transform : among) {
        GameObject& object = transform->GetObject();
        if (!object.IsActiveSelf())
            continue;
        if (object.Name == name)
            return &object;
        if (GameObject* found = FindActive(transform->Children(), name))
            return found;
    }
    return nullptr;
}

} // namespace

Scene::Scene() {
    LayerNames[Layers::Default] = "Default";
    LayerNames[Layers::UI] = "UI";
}

Scene::~Scene() {
    DestroyAll();
}

int Scene::AddScene(Action build) {
    _scenes.push_back(std::move(build));
    return int(_scenes.size()) - 1;
}

void Scene::Load(int index) {
    // Copied, as `build` may add scenes and so move the stored ones.
    const Action build = _scenes.at(index);
    for (Transform* root : _roots)
        if (!root->_object._survives)
            root->_object.Destroy();
    // The old objects are gone before the new ones are built, so the new scene finds only the
    // roots that survive.
    DestroyDoomed();
    Construct(build);
}

// The index is checked here so that a bad one fails at the call and not at the end of a later
// frame. A new request takes the place of a pending one.
std::shared_ptr<SceneLoad> Scene::LoadAsync(int index) {
    if (index < 0 || index >= int(_scenes.size()))
        Fail("There is no scene {}", index);
    _loadIndex = index;
    return _load = std::make_shared<SceneLoad>();
}

void Scene::Construct(const Action& build) {
    // Marks where this call's objects begin. If an outer build has made 3 objects and a nested one
    // fails after 2 more, `first` is 3 and only those 2 are destroyed. They are still under
    // construction, so their creation hooks never run.
    const std::size_t first = _underConstruction.size();
    ++_constructionDepth;
    try {
        build();
    } catch (...) {
        --_constructionDepth;
        for (; _underConstruction.size() > first; _underConstruction.pop_back())
            _underConstruction.back()->Destroy();
        throw;
    }
    // A nested call leaves its objects to the outermost one, which activates them all together.
    if (--_constructionDepth > 0)
        return;

    // The list is emptied before any hook runs, so a hook that constructs something starts with a
    // fresh one.
    const auto built = std::exchange(_underConstruction, {});
    for (const auto& object : built)
        object->_underConstruction = false;
    std::vector<Component*> affected;
    // An object whose parent is still inactive stays off and is reached again through that parent.
    // One already switched on returns early, so no component is listed twice.
    for (const auto& object : built)
        object->PropagateActive(affected);
    GameObject::CatchUp(affected);
}

GameObject* Scene::Find(std::string_view name) const {
    return FindActive(_roots, name);
}

void Scene::Visit(Inactive inactive, const std::function<void(Component&)>& visit) const {
    for (const Transform* root : _roots)
        if (inactive == Inactive::Include || root->_object._activeSelf)
            root->_object.VisitBelow(inactive, visit);
}

// The number catches a component that stopped and started again: an entry made in run 3 is stale
// in run 4, though the component is running, so it is not called twice in one pass.
Component* Scene::Entry::Get() const {
    return Target && Target->_running && Target->_run == Run ? Target : nullptr;
}

void Scene::Enlist(Component& component) {
    if (component._hadFirstFrame)
        JoinTicks(component);
    else
        _awaitingFirstFrame.push_back({&component, component._run});
}

void Scene::JoinTicks(Component& component) {
    for (int tick = 0; tick < Component::TickCount; ++tick)
        if (component._wantsTick[tick])
            _ticking[tick].push_back({&component, component._run});
}

void Scene::RunFirstFrames() {
    // By index, since a first frame may enable components that join the end of this list; they get
    // their turn in the same pass.
    for (std::size_t i = 0; i < _awaitingFirstFrame.size(); ++i) {
        if (Component* component = _awaitingFirstFrame[i].Get()) {
            // Set before the hook, so that a component switched off and on within `OnFirstFrame`
            // goes straight to the tick lists instead of waiting again.
            component->_hadFirstFrame = true;
            JoinTicks(*component);
            Guarded([&] { component->OnFirstFrame(); });
        }
    }
    _awaitingFirstFrame.clear();
}

void Scene::RunTick(Component::Tick tick, void (Component::*hook)()) {
    PROFILE_SCOPE("Scene.Tick");
    auto& entries = _ticking[tick];
    // The count is fixed at the start: with 5 entries, a sixth added by a hook is first called in
    // the next pass. Entries are removed only after the loop, so the indices hold.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i)
        if (Component* component = entries[i].Get())
            Guarded([&] { (component->*hook)(); });
    DropStale(tick);
}

void Scene::DropStale(Component::Tick tick) {
    std::erase_if(_ticking[tick], [tick](const Entry& entry) {
        const Component* component = entry.Get();
        return !component || !component->_wantsTick[tick];
    });
}

// Only empties, since a pass may be walking a list.
void Scene::EmptyStale() {
    const auto empty = [](std::vector<Entry>& entries) {
        for (Entry& entry : entries)
            if (!entry.Get())
                entry.Target = nullptr;
    };
    for (auto& entries : _ticking)
        empty(entries);
    empty(_awaitingFirstFrame);
}

void Scene::Broadcast(const std::function<void(Component&)>& call) {
    // Works on a list gathered beforehand, so the hooks may change the tree. Objects still under
    // construction are in it too, and `_created` keeps them out.
    for (Component* component : FindAll<Component>())
        if (component->_created)
            Guarded([&] { call(*component); });
}

void Scene::NotifyFocus(bool hasFocus) {
    Broadcast([=](Component& component) { component.OnApplicationFocus(hasFocus); });
    Broadcast([=](Component& component) { component.OnApplicationPause(!hasFocus); });
}

void Scene::NotifyQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::EndFrame() {
    DestroyDoomed();
    if (Time::Scale() == 0) // No physics step comes to tidy its list.
        DropStale(Component::PhysicsTick);
    if (!_load)
        return;
    // A change takes at least two frame ends: the first lifts the progress from 0 to 0.9, and a
    // later one loads the scene if activation is allowed.
    if (_load->Progress < HeldProgress) {
        _load->Progress = HeldProgress;
    } else if (_load->AllowActivation) {
        // Taken out before loading, so that a new `LoadAsync` made while the scene is built is
        // kept for a later frame.
        const auto load = std::exchange(_load, nullptr);
        Load(_loadIndex);
        *load = {.Progress = 1, .IsDone = true};
    }
}

void Scene::Retire(Component& component) {
    // Set first, which makes `RefreshRunning` see the component as stopped and call `OnDisable`
    // before `OnDestroy`. It also makes a second call do nothing, as when a component is listed
    // both by itself and through its object.
    if (std::exchange(component._destroyed, true))
        return;
    component.RefreshRunning();
    if (component._created)
        Guarded([&] { component.OnDestroy(); });
    component.StopTasks();
}

// Hooks may doom more objects, or move objects into and out of doomed ones, so they run until nothing doomed is left
// to call. Only then is anything freed.
void Scene::DestroyDoomed() {
    for (bool settled = false; !settled;) {
        std::vector<Component*> doomed;
        for (const auto& object : _doomedObjects)
            if (object)
                object->VisitBelow(Inactive::Include, [&](Component& component) { doomed.push_back(&component); });
        std::erase_if(_doomedComponents, [](const auto& component) { return !component; });
        for (const auto& component : _doomedComponents)
            doomed.push_back(&*component);
        // Leaves only what is new since the last round. If the `OnDestroy` of A dooms B, the
        // second round handles B alone and the third finds nothing and ends the loop.
        std::erase_if(doomed, [](const Component* component) { return component->_destroyed; });
        settled = doomed.empty();

        // The whole round is disabled before the first `OnDestroy` runs.
        for (Component* component : doomed)
            component->SetEnabled(false);
        for (Component* component : doomed)
            Retire(*component);
    }

    if (!_doomedComponents.empty() || !_doomedObjects.empty())
        EmptyStale();
    // Single components go before whole objects, while the object that holds each of them still
    // exists.
    for (const auto& component : std::exchange(_doomedComponents, {})) {
        auto& components = component->_object->_components;
        const auto place = std::ranges::find(components, component.Get(), &std::unique_ptr<Component>::get);
        if (component->_marked)
            component->GetTransform().AddMarks(-1);
        const auto removed = std::move(*place);
        components.erase(place);
    }
    // A doomed object may already have gone along with a doomed ancestor, which leaves its
    // reference empty.
    for (const auto& object : std::exchange(_doomedObjects, {}))
        if (object)
            Delete(*object);
}

void Scene::Delete(GameObject& object) {
    // Each child takes itself out of this list as it is deleted, so the loop takes the last one
    // until none is left.
    while (!object._transform._children.empty())
        Delete(object._transform._children.back()->_object);
    if (Transform* parent = object._transform._parent)
        parent->AddMarks(-std::int64_t(object._transform._marks));
    object._transform.Unlist();
    std::erase(object._transform.Siblings(), &object._transform);
    delete &object;
}

void Scene::DestroyAll() {
    // Hooks may create new roots while the old ones are destroyed, so this repeats until none
    // remain. Roots kept across scenes go as well.
    while (!_roots.empty()) {
        for (Transform* root : _roots)
            root->_object.Destroy();
        DestroyDoomed();
    }
}

} // namespace QuorvexGames::Engine
