#pragma once

#include "data/GameEnums.h"
#include "engine/base/OrderedMap.h"
#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Engine {
struct Sprite;
}

namespace QuorvexGames::Valdrune {

/// One row of a result table.
class MatchEndRobotInfo final : public Component {
public:
    enum class Kind { DeathMatch, Friend, Foe };

    struct Line {
        int Place;
        std::string Nickname;
        bool IsPlayer;
        bool HasWon; ///< Only then are the first places decorated.
        int Kills, Deaths;
        int Third; ///< The damage in a deathmatch, the assists in a team mode.
        int Cups;
    };

    static constexpr float Height = 96;

    static MatchEndRobotInfo& Build(GameObject& root, Kind kind);
    /// The icons over the table's columns; answers that of the score.
    static Image& BuildHeader(GameObject& root, Kind kind);

    void Show(const Line& line);
    /// In a team's row. No sprite hides it.
    void SetMedal(MedalTypes type, const Sprite& sprite);

private:
    void SetCups(int cups);
    void SetPlace(const Line& line);

    Ref<Label> _textPlace, _textNickname, _textKills, _textDeath, _textThird, _textCups;
    Ref<Image> _numberPlaceObject;
    Ref<GameObject> _frameSelected;
    OrderedMap<MedalTypes, Ref<Image>> _medals;
    Ref<Image> _bg, _bgUserIcon, _bgCup;
    Color _defaultBgColor, _defaultBgEndColor;
    bool _notToChangeColorForNegativeCups = false; ///< Red does not show on an enemy's row.
};

} // namespace QuorvexGames::Valdrune
