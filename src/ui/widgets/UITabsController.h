#pragma once

#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

class ThemedButton;

/// A strip of tabs inside a window, each with its content.
class UITabsController final : public Component {
public:
    std::vector<Ref<ThemedButton>> _tabs;
    std::vector<Ref<GameObject>> _contents;
    Event<int> TabChanged;

    /// For layouts; the button is a `Ui::Tab`.
    void Add(ThemedButton& tab, GameObject& content);

    /// Wires the buttons and selects the first tab.
    void Init();
    void SetTab(int id);
    int CurrentId() const { return _currentId; }

private:
    int _currentId = -1;
};

} // namespace QuorvexGames::Valdrune
