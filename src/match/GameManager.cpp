#include "match/GameManager.h"

#include "core/bus/EventManager.h"
#include "core/services/ServicesProcessor.h"
#include "engine/base/Time.h"
#include "match/team/TeamMatchConfigManager.h"

namespace QuorvexGames::Valdrune {

GameManager::GameManager() : _teamRules(std::make_unique<TeamMatchConfigManager>()) {}

GameManager::~GameManager() = default;

void GameManager::OnCreated() {
    FallbackHost = this;
    EventManager::Instance().AddSubscriber(this);
    GetObject().AddComponent<ServicesProcessor>();
}

void GameManager::Reaction(Message message, const Parameters&) {
    CurrentGameState = message;
    switch (message) {
    case Message::PlayerFail: EventManager::Instance().Event(Message::GameOver); break;
    case Message::Pause: Time::SetScale(0); break;
    case Message::Unpause: Time::SetScale(1); break;
    default: break;
    }
}

} // namespace QuorvexGames::Valdrune
