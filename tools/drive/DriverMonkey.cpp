#include "drive/Driver.h"

#include "engine/canvas/Canvases.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "hangar/merge/MergeDeskView.h"
#include "hangar/merge/MergeGridCell.h"
#include "hangar/merge/MergeManager.h"

namespace QuorvexGames::Drive {

using namespace Valdrune;

namespace {

constexpr int SecondFinger = 2;

constexpr const char* AwkwardTexts[] = {"",
                                        " ",
                                        "Rusty",
                                        "<b><color=",
                                        "{0}{",
                                        "\"\\",
                                        "שלום 🤖 ไทย",
                                        "\xff\xc3",
                                        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

/// The ways out are overlooked most of the time, or the monkey would never get far into a screen or a match.
float Appeal(const ScreenItem& control) {
    const std::string& name = control.Object->Name;
    if (name == "Leave")
        return 0.03f;
    return name == "Close" || name == "Dim" || name == "Open" || name == "OpenSettings" ? 0.3f : 1;
}

/// How many times more often than another control. A player buys part after part and income level after level, or the
/// desk would seldom fill and the cash seldom run short; and the offers that bounce on the desk draw the eye.
constexpr std::pair<std::string_view, int> Favourites[] = {{"BuyPart", 4}, {"UpgradeIncome", 4}};
constexpr int DeskOfferWeight = 6;

void Weigh(std::vector<ScreenItem>& controls) {
    for (const auto& [name, weight] : Favourites)
        if (const auto control =
                std::ranges::find(controls, name, [](const ScreenItem& item) { return item.Object->Name; });
            control != controls.end())
            controls.insert(controls.end(), weight - 1, ScreenItem(*control));
}

/// The cells and the sell area, while they show.
std::vector<Vec2> PlacesOnTheDesk() {
    std::vector<Vec2> places;
    if (const MergeManager* merge = MergeManager::TryInstance(); merge && merge->MergeInProgress) {
        for (const auto& cell : merge->Cells())
            places.insert(places.end(), cell->OfferItem() ? DeskOfferWeight : 1,
                          merge->Desk->ToScreen(cell->GetTransform()));
        places.push_back(merge->Desk->ToScreen(merge->Desk->_sellContainerView->GetTransform()));
    }
    return places;
}

} // namespace

void Driver::Monkey(int count) {
    const auto chance = [this](float share) { return _monkey.Value() < share; };
    const auto pick = [this](const auto& list) { return list[_monkey.Range(0, int(std::size(list)))]; };
    const auto anywhere = [this] {
        const Rect stage = Display::Stage();
        return stage.Min + stage.Size() * Vec2{_monkey.Value(), _monkey.Value()};
    };

    for (int touch = 0; touch < count; ++touch) {
        auto controls = Canvases::Instance().Describe();
        std::erase_if(controls, [&](const ScreenItem& item) { return !item.IsPressable || !chance(Appeal(item)); });
        Weigh(controls);
        const auto onControl = [&] { return controls.empty() ? anywhere() : pick(controls).Area.Center(); };
        const std::vector<Vec2> desk = PlacesOnTheDesk();

        // It goes down before the first finger or during its touch, and is lifted with it or after it.
        const std::optional<Vec2> second = chance(0.08f) ? std::optional(onControl()) : std::nullopt;
        const auto moveSecond = [&](TouchPhase phase) {
            if (second)
                Input::Queue(TouchInput{phase, *second, SecondFinger});
        };
        const bool isSecondFirst = chance(0.5f);
        if (isSecondFirst)
            moveSecond(TouchPhase::Began);

        Vec2 from = anywhere(), to = from;
        bool isOnTextField = false;
        if (!desk.empty() && chance(0.25f)) {
            from = pick(desk);
            to = chance(0.3f) ? Locate("RobotArea").value_or(to) : pick(desk);
        } else if (!controls.empty() && chance(0.75f)) {
            const ScreenItem control = pick(controls);
            isOnTextField = control.Object->GetComponent<TextField>() != nullptr;
            from = to = control.Area.Center();
        } else if (chance(0.6f)) {
            from = onControl();
        }

        Input::Queue(TouchInput{TouchPhase::Began, from});
        Step();
        if (!isSecondFirst)
            moveSecond(TouchPhase::Began);
        for (int frame = 1, frames = from == to ? 0 : 4; frame <= frames; ++frame) {
            Input::Queue(TouchInput{TouchPhase::Moved, Lerp(from, to, float(frame) / float(frames))});
            Step();
        }
        if (chance(0.005f))
            Away(_monkey.Range(0.0f, 60.0f));
        Step(chance(0.03f) ? 40 : _monkey.Range(0, 2));
        if (chance(0.5f))
            moveSecond(TouchPhase::Ended);
        Input::Queue(TouchInput{TouchPhase::Ended, to});
        Step();
        moveSecond(TouchPhase::Ended);
        if (isOnTextField)
            Type(pick(AwkwardTexts));
        Step(_monkey.Range(0, 12));
    }
}

} // namespace QuorvexGames::Drive
