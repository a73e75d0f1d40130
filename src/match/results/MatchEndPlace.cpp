/*
 * Stands a robot on its place after a match and writes texts in the world.
 */
#include "match/results/MatchEndPlace.h"

#include "combat/robot/Robot.h"
#include "engine/canvas/Label.h"
#include "engine/text/Markup.h"

namespace QuorvexGames::Valdrune {

MatchEndPlace::MatchEndPlace(Label& robotNickname) : _robotNickname(robotNickname) {}

void MatchEndPlace::SetRobot(Robot& robot) {
    robot.ClearForMatchEndView();
    robot.GetTransform().SetParent(&GetTransform());
    // Done after the parenting, so that the robot ends up on the place itself, wherever it was
    // before.
    robot.GetTransform().ResetLocal();
    // Escaped, so that markup in a nickname shows as plain characters.
    _robotNickname->SetText(Markup::Escape(robot._nickname));
}

void ScoreInfo::OnCreate() {
    _text = GetObject().GetComponentInChildren<Label>();
}

void ScoreInfo::SetText(std::string text) {
    _text->SetText(std::move(text));
}

} // namespace QuorvexGames::Valdrune
