#pragma once

#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune {

class FeedbackPlayer;

struct RateUsItemView {
    Ref<Engine::Button> Button;
    Ref<GameObject> Lit;
    Ref<FeedbackPlayer> FeedbacksContainer; ///< Pops the lit star in.
};

class RateUsView final : public Window {
public:
    std::vector<RateUsItemView> RateUsItemViews; ///< The first star first.

    RateUsView() : Window(WindowType::RateUs) {}
    static RateUsView& Build(GameObject& root);
};

} // namespace QuorvexGames::Valdrune
