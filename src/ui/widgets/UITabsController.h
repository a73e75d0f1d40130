#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

/// A strip of tabs inside a window, each with its content. A tab shows that it is current through the flag "active_b"
/// of the animator on its button.
class UITabsController final : public Component {
public:
    std::vector<Ref<Button>> _tabs;
    std::vector<Ref<GameObject>> _contents;
    Event<int> TabChanged;

    /// Wires the buttons and selects the first tab.
    void Init();
    void SetTab(int id);
    int CurrentId() const { return _currentId; }

private:
    int _currentId = -1;
};

} // namespace QuorvexGames::Valdrune
