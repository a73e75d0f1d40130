#pragma once

#include "combat/Forward.h"
#include "core/behaviours/SceneSingleton.h"
#include "core/bus/Message.h"

namespace QuorvexGames::Valdrune {

/// Works out on every frame who is in which bush, and what the player may see of them.
class CoverManager final : public SceneSingleton<CoverManager>, public ISubscriber {
public:
    void Reaction(Message message, const Parameters& parameters) override;

private:
    void OnCreated() override;
    void OnUpdate() override { CheckCovers(); }
    void CheckCovers();

    std::vector<Ref<CoverArea>> _covers;
};

} // namespace QuorvexGames::Valdrune
