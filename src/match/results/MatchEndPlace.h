#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

class Robot;

/// A place in the world where a robot is put on show after a match, with its name.
class MatchEndPlace final : public Component {
public:
    explicit MatchEndPlace(Label& robotNickname);

    void SetRobot(Robot& robot);

private:
    Ref<Label> _robotNickname;
};

/// A text in the world, written to the label among its children.
class ScoreInfo final : public Component {
public:
    void SetText(std::string text);

private:
    void OnCreate() override;

    Ref<Label> _text;
};

} // namespace QuorvexGames::Valdrune
