/*
 * Builds and fills one row of a result table. Build makes the widgets for a kind of row, with
 * medal icons in team rows alone. Show then writes a line into them and chooses colours, fonts and
 * decoration by whether the line is the player's and whether it has won. Medals are set apart from
 * that by SetMedal, and Show leaves them as they are.
 */
#include "match/results/MatchEndRobotInfo.h"

#include "data/config/ConfigSettings.h"
#include "engine/text/Markup.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune {

namespace {

// Measured from the right edge, the cups take 0 to 136, the third column 142 to 282, deaths 284 to
// 396 and kills 396 to 508. Widening one means moving the middles below.
constexpr float PlaceWidth = 96, CupsWidth = 136, ColumnWidth = 112;
/// Of the columns' middles, from the right edge: kills, deaths and the third.
constexpr float Columns[] = {-452, -340, -212};
constexpr int DecoratedPlaces = 3;

// Takes the outline alone from the preset, so the label's size and face stay.
void Finish(Label& label, const FontPreset& preset) {
    label.Style.Outline = preset.Outline;
    label.Style.OutlineColor = preset.OutlineColor;
}

} // namespace

Image& MatchEndRobotInfo::BuildHeader(GameObject& root, Kind kind) {
    const auto icon = [&](const char* sprite, float x) {
        return Ui::Icon(root, sprite, 64).CenterAt(Anchor::Right, x);
    };
    icon("skull", Columns[1]);
    icon(kind == Kind::DeathMatch ? "damage" : "mode_team", Columns[2]);
    icon("cup", -CupsWidth / 2);
    return *icon("target", Columns[0]);
}

MatchEndRobotInfo& MatchEndRobotInfo::Build(GameObject& root, Kind kind) {
    auto& row = root.AddComponent<MatchEndRobotInfo>();
    row._defaultBgColor = kind == Kind::Foe      ? Color::Hex(0x6E2A48)
                          : kind == Kind::Friend ? Color::Hex(0x28478F)
                                                 : Theme::Raised;
    row._defaultBgEndColor = Theme::Darker(row._defaultBgColor, 0.3f);
    row._notToChangeColorForNegativeCups = kind == Kind::Foe;

    const Sprite shape = Theme::Rounded(22);
    row._bg = Ui::Shape(root, shape).Stretch();
    row._bgUserIcon = Ui::Shape(root, shape).Size(PlaceWidth, Height).At(Anchor::Left);
    row._bgCup = Ui::Shape(root, shape).Size(CupsWidth, Height).At(Anchor::Right);
    row._frameSelected = Ui::Shape(root, Theme::RoundedOutline(25, 6), Theme::Main).Stretch(Insets::All(-3));
    row._numberPlaceObject = Ui::Icon(row._bgUserIcon, {}, 84);
    row._textPlace = Ui::Heading(row._bgUserIcon, {}, 48).Stretch().Named("Place");

    const TextStyle style{.Face = Font::Bold, .MinSize = 30};
    const bool hasMedals = kind != Kind::DeathMatch;
    // The right inset is 56 + 452 = 508, the left edge of the kills column. In a team row 40 are
    // kept free below the name for the medals.
    row._textNickname = Ui::Text(root, {}, style)
                            .Left()
                            .Stretch({PlaceWidth + 20, 0, ColumnWidth / 2 - Columns[0], hasMedals ? 40.0f : 0})
                            .Named("Nickname");
    const auto column = [&](int index, const char* name) {
        return Ui::Text(root, {}, style)
            .Size(index == 2 ? 140 : ColumnWidth, Height)
            .CenterAt(Anchor::Right, Columns[index])
            .Named(name);
    };
    row._textKills = column(0, "Kills");
    row._textDeath = column(1, "Deaths");
    row._textThird = column(2, hasMedals ? "Assists" : "Damage");
    row._textCups = Ui::Text(row._bgCup, {}, style).Stretch().Named("Cups");

    if (hasMedals) {
        using enum MedalTypes;
        const auto medals =
            Ui::Row(root, 4).Aligned(Anchor::Left).Size(260, 44).At(Anchor::BottomLeft, PlaceWidth + 16, 3);
        // Hidden until SetMedal gives a sprite; the order here is their order in the row.
        for (const MedalTypes type : {Mvp, Kills, Damage, KillStreak, Deaths})
            row._medals[type] = Ui::Icon(medals, {}, 44).Hidden();
    }
    return row;
}

// Sets colours, sizes and the frame in either case, so a row can be reused for another robot
// without keeping the player's look.
void MatchEndRobotInfo::Show(const Line& line) {
    const ConfigSettings& settings = ConfigSettings::Instance();
    GetObject().SetActive(true);
    _textNickname->SetText(Markup::Escape(line.Nickname));
    _textKills->SetText(std::to_string(line.Kills));
    _textDeath->SetText(std::to_string(line.Deaths));
    _textThird->SetText(std::to_string(line.Third));

    const Color ink = line.IsPlayer ? settings._robotRatingPlayerColor : settings._robotRatingDefaultColor;
    for (const auto& label : {_textNickname, _textKills, _textDeath, _textThird, _textCups}) {
        label->Color = ink.WithAlpha(settings.GetColorAlpha(line.IsPlayer).A);
        label->Style.Size = settings.GetFontSizeByPlayerStatus(line.IsPlayer);
        Finish(*label, settings.GetFontMaterialPresetByPlayerStatus(line.IsPlayer));
    }
    _bg->Color = line.IsPlayer ? settings._playerBgColor : _defaultBgColor;
    _bgUserIcon->Color = line.IsPlayer ? settings._playerBgUserIconColor : _defaultBgEndColor;
    _bgCup->Color = line.IsPlayer ? settings._playerBgCup : _defaultBgEndColor;
    _frameSelected->SetActive(line.IsPlayer);
    // Has to follow the loop, which gives the cups the common ink that this replaces with their
    // own colour.
    SetCups(line.Cups);
    SetPlace(line);
}

void MatchEndRobotInfo::SetCups(int cups) {
    // 12 reads as +12, while 0 and -5 stay as they are, the minus coming from the number itself.
    _textCups->SetText(cups > 0 ? fmt::format("+{}", cups) : std::to_string(cups));
    _textCups->Color = ConfigSettings::Instance().GetColorByCupsAmount(cups, _notToChangeColorForNegativeCups);
}

void MatchEndRobotInfo::SetPlace(const Line& line) {
    const ConfigSettings& settings = ConfigSettings::Instance();
    const auto& presets = settings._fontMaterialPresetsOfPlaces;
    _textPlace->SetText(std::to_string(line.Place));
    // Places must count from 1: with three presets, place 3 takes presets[2] and place 4 falls
    // back to the common preset, as does a line that has not won.
    Finish(*_textPlace, line.HasWon && line.Place <= int(presets.size())
                            ? presets[line.Place - 1]
                            : settings.GetFontMaterialPresetByPlayerStatus(line.IsPlayer));

    // Places 1 to 3 of a winner get the sprites place_1 to place_3. This limit is independent of
    // how many font presets there are.
    const bool isDecorated = line.HasWon && line.Place <= DecoratedPlaces;
    _numberPlaceObject->GetObject().SetActive(isDecorated);
    if (isDecorated)
        _numberPlaceObject->Sprite = fmt::format("place_{}", line.Place);
}

void MatchEndRobotInfo::SetMedal(MedalTypes type, const Sprite& sprite) {
    // The type must be one that Build made an icon for; a deathmatch row has none.
    Image& medal = *_medals.at(type);
    medal.Sprite = sprite;
    medal.GetObject().SetActive(bool(sprite));
}

} // namespace QuorvexGames::Valdrune
