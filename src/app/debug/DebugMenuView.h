#pragma once

#include "engine/base/Log.h"
#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"

#include <deque>
namespace QuorvexGames::Valdrune {

class ThemedButton;

/// The last lines of the log, on the screen.
class DebugConsole final : public Component {
public:
    DebugConsole();
    static DebugConsole& Build(GameObject& root);

private:
    static constexpr size_t Capacity = 100;

    void OnUpdate() override;

    std::deque<std::pair<LogLevel, std::string>> _lines;
    bool _isStale = true;
    Ref<Label> _text;
    LogListener _listener;
};

/// Opens the menu at every fifth press.
class DebugButton final : public Component {
public:
    int pressTarget = 5;
    Event<> Completed;

    void Count();

private:
    int pressCount = 0;
};

/// A scrolling list of sections, which `DebugManager` fills with its commands.
class DebugMenuView final : public Component {
public:
    Ref<GameObject> container;
    Ref<DebugButton> Opener;
    Ref<Button> debugWindowButton; ///< Reopens the menu while the interface is hidden.
    Ref<Label> VersionText;
    Ref<DebugConsole> Console;

    static DebugMenuView& Build(GameObject& root);

    /// The buttons that follow go into it.
    void AddSection(std::string title, int columns = 3);
    ThemedButton& AddButton(std::string caption, Action action);
    /// A row of its own, with a button that hands over what has been typed.
    TextField& AddField(std::string caption, std::function<void(const std::string&)> apply);
    /// A row of its own, for a view that sizes itself.
    GameObject& AddRow();

private:
    Ref<GameObject> _list, _section;
};

} // namespace QuorvexGames::Valdrune
