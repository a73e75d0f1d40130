/*
 * Collects the bushes of the arena when a match starts, then matches them with the robots on each
 * update. A check first clears what the last one wrote on the robots, then goes through the
 * bushes, and finally sets what is shown of each robot.
 */
#include "combat/scenery/CoverManager.h"

#include "combat/robot/Robot.h"
#include "combat/scenery/CoverArea.h"
#include "core/bus/EventManager.h"
#include "match/GameManager.h"
#include "match/arenas/Arena.h"
#include "match/arenas/LevelManager.h"

namespace QuorvexGames::Valdrune {

void CoverManager::OnCreated() {
    EventManager::Instance().AddSubscriber(this);
}

void CoverManager::Reaction(Message message, const Parameters&) {
    if (message != Message::GameStart)
        return;
    _covers.clear();
    if (const Arena* arena = LevelManager::Instance().Arena.Get())
        for (CoverArea* cover : arena->GetObject().GetComponentsInChildren<CoverArea>()) {
            _covers.emplace_back(cover);
            // The size is read after the insertion, so the numbers start at 1.
            cover->Init(int(_covers.size()));
        }
}

void CoverManager::CheckCovers() {
    const auto& robots = GameManager::Instance().CurrentRobots();
    for (const Ref<Robot>& robot : robots)
        robot->_currentCoverArea = nullptr;

    // Must come before the loop below, which uses the covers without checking them.
    std::erase_if(_covers, [](const Ref<CoverArea>& cover) { return !cover || !cover->IsActiveAndEnabled(); });
    for (const Ref<CoverArea>& cover : _covers) {
        bool isOpaque = true;
        for (const Ref<Robot>& robot : cover->CoveredRobots()) {
            robot->_currentCoverArea = cover;
            // One teammate of the player inside, or one robot that shot recently, is enough to
            // make the whole bush see-through.
            isOpaque = isOpaque && !robot->_playersTeammate && !robot->_shotRecently;
        }
        cover->SetVisibility(isOpaque);
    }

    // An enemy in a bush has its info hidden until it shoots. A teammate there keeps its info and
    // gets the marker instead, which also goes while it counts as having shot recently.
    for (const Ref<Robot>& robot : robots) {
        const bool isHidden = robot->_currentCoverArea && !robot->_shotRecently;
        robot->SetInfoVisibilityState(robot->_playersTeammate || !isHidden);
        robot->SetInvisibleStatusMarker(robot->_playersTeammate && isHidden);
    }
}

} // namespace QuorvexGames::Valdrune
