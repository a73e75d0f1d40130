/*
 * Ties a pooled widget to one robot from `Init` to `Release`, with `Unbind` as the place where
 * subclasses drop their own subscriptions.
 */
#include "combat/widgets/InfoView.h"

#include "combat/robot/Robot.h"

namespace QuorvexGames::Valdrune {

void InfoView::Init(Robot& robot) {
    _robot = robot;
    robot.Released.Subscribe(this, &InfoView::Release);
}

void InfoView::Release() {
    // `_robot` is emptied first, so a repeated call skips this block.
    if (Robot* robot = std::exchange(_robot, nullptr).Get()) {
        robot->Released.Unsubscribe(this);
        robot->HiddenOnMatchEnded.Unsubscribe(this);
        Unbind(*robot);
    }
    PoolableObject::Release();
}

void InfoView::HangUnder(Transform& anchor) {
    GetTransform().SetParent(&anchor, Keep::Local);
    GetTransform().ResetLocal();
}

void InfoView::HideOnMatchEnd() {
    // Reads `_robot`, so the base `Init` has to run first.
    _robot->HiddenOnMatchEnded.Subscribe(this, [this] { GetObject().SetActive(false); });
}

} // namespace QuorvexGames::Valdrune
