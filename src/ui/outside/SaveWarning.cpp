#include "ui/outside/SaveWarning.h"

#include "core/text/LocalizationExtensions.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Canvases.h"
#include "engine/render/Display.h"
#include "engine/storage/DataFolder.h"
#include "ui/outside/Overlays.h"
#include "ui/theme/Kit.h"

#include <cctype>

namespace QuorvexGames::Valdrune {

using namespace Ui;
using LocalizationExtensions::Localize;

namespace {

constexpr float LineHeight = 64;
constexpr float Margin = 12;       ///< Between the line and what it stands beside; canvas units.
constexpr float SearchStep = 8;    ///< How far down each try goes; canvas units.
constexpr float LowestPlace = 900; ///< Below the top of the canvas, for the line's top; canvas units.

/// The counter of cash, gems or points that it is or is part of, if any.
GameObject* CounterOf(GameObject* object) {
    while (object && object->Tag != CounterTag)
        object = object->Parent();
    return object;
}

std::string Message(const DataFolder& folder) {
    switch (folder.Health()) {
    case SaveHealth::Works: return {};
    case SaveHealth::DiskFull: return Localize("save.failing.disk_full");
    case SaveHealth::FolderGone: return Localize("save.failing.folder_gone");
    case SaveHealth::Fails: break;
    }
    std::string reason = folder.FailureReason();
    if (!reason.empty())
        reason[0] = char(std::tolower(static_cast<unsigned char>(reason[0])));
    return Localize("save.failing.other", {reason});
}

} // namespace

SaveWarning& SaveWarning::Build(GameObject& root) {
    root.KeepAcrossScenes();
    RectTransform::Of(root);
    auto& warning = root.AddComponent<SaveWarning>();
    GameObject& line = root.CreateChild("SaveWarning");
    line.AddComponent<Canvas>().SetSortingOrder(Overlays::SaveWarningOrder);
    auto& group = line.AddComponent<CanvasGroup>();
    group.Interactable = group.BlocksRaycasts = false;
    RectTransform::Of(line).Stretch();

    const auto pill = Icon(line, Theme::PillShape(Theme::Ink)).Named("Pill").Size(LineHeight, LineHeight);
    pill->Color = Color::White().WithAlpha(0.88f);
    const auto text = Text(pill, {}, Theme::Prose(32)).FitWidth(1000).FitHeight().CenterAt(Anchor::Center);
    RectTransform &pillRect = pill.GetRect(), &textRect = text.GetRect();
    // A long reason, such as the name of a file that cannot be read, takes a second line, and the pill grows with it.
    textRect.Resized.Subscribe(&pillRect, [&pillRect, &textRect] {
        const float height = std::max(LineHeight, textRect.Size().y + 2 * Margin);
        pillRect.SetSize({textRect.Size().x + 44 + (height - LineHeight), height});
    });
    pill.At(Anchor::Top, 0, -Margin);

    warning._line = line;
    warning._pill = pill;
    warning._text = text;
    line.SetActive(false);
    return warning;
}

void SaveWarning::OnCreate() {
    DataFolder::Instance().HealthChanged.Subscribe(this, &SaveWarning::Refresh);
    Refresh();
}

void SaveWarning::Refresh() {
    const std::string message = Message(DataFolder::Instance());
    _line->SetActive(!message.empty());
    if (message.empty())
        return;
    _text->SetText(message);
    _sincePlaced = PlaceEvery;
    _down.reset();
}

void SaveWarning::OnUpdate() {
    if (!_line->IsActiveSelf())
        return;
    _sincePlaced += Time::RealDelta();
    if (_sincePlaced >= PlaceEvery) {
        _sincePlaced = 0;
        Place();
    }
}

void SaveWarning::Place() {
    Canvases& canvases = Canvases::Instance();
    RectTransform& pill = _pill->GetRect();
    pill.Place(Anchor::Top, {0, -Margin}, pill.Size());
    canvases.UpdateLayout();
    const std::optional<Rect> top = canvases.VisibleArea(_pill->GetObject());
    if (!top || top->Height() <= 0)
        return;

    // A control that takes the whole screen, such as the joystick or the dim behind a popup, shows nothing to hide.
    // The counters of cash and gems stay in sight too, greyed or dimmed behind a popup, as the player reads there what
    // the failing saves may cost.
    const Vec2 screen(Display::ScreenSize());
    const auto isWhole = [&](const Rect& area) { return area.Width() * area.Height() >= screen.x * screen.y / 2; };
    std::vector<Rect> pressable, texts;
    std::vector<GameObject*> counters;
    for (const ScreenItem& item : canvases.Describe()) {
        if (GameObject* counter = CounterOf(item.Object); counter && std::ranges::count(counters, counter) == 0) {
            counters.push_back(counter);
            if (const std::optional<Rect> area = canvases.VisibleArea(*counter))
                pressable.push_back(*area);
        }
        if (item.IsPressable && !isWhole(item.Area))
            pressable.push_back(item.Area);
        else if (!item.Text.empty() && item.Object != &_text->GetObject())
            texts.push_back(item.Area);
    }
    // Screen pixels are y up. The line keeps a little room around it.
    const float scale = top->Height() / pill.Size().y, room = Margin * scale;
    const auto areaAt = [&](float down) {
        return Rect{{top->Min.x - room, top->Min.y - (down + Margin) * scale},
                    {top->Max.x + room, top->Max.y - down * scale + room}};
    };
    const auto isClear = [&](float down, const std::vector<Rect>& others) {
        const Rect area = areaAt(down);
        return std::ranges::none_of(others, [&](const Rect& other) { return other.Overlaps(area); });
    };
    const auto firstClear = [&](float lowest, auto isFree) -> std::optional<float> {
        for (float down = 0; down <= lowest; down += SearchStep)
            if (isFree(down))
                return down;
        return std::nullopt;
    };
    // Where no place near the top hides nothing, it goes as low as it must.
    const float lowest =
        std::max(LowestPlace, RectTransform::Of(*_line).LocalRect().Height() - pill.Size().y - 2 * Margin);

    // It moves only when the screen changes, or what can be pressed comes under it, and then to a place that hides no
    // text either if it can: texts that move, such as name plates, do not make it move. When no place is free, it
    // stays at the top.
    if (!_down || pressable != std::exchange(_pressable, pressable) || !isClear(*_down, pressable))
        _down = firstClear(LowestPlace, [&](float down) {
                    return isClear(down, pressable) && isClear(down, texts);
                }).value_or(firstClear(lowest, [&](float down) { return isClear(down, pressable); }).value_or(0));
    pill.Place(Anchor::Top, {0, -Margin - *_down}, pill.Size());
}

} // namespace QuorvexGames::Valdrune
