#include "progression/achievements/AchievementsView.h"

#include "core/pools/PoolableObject.h"
#include "data/config/ConfigManager.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvases.h"
#include "engine/text/Markup.h"
#include "engine/tween/Animator.h"
#include "progression/achievements/ConfigAchievements.h"
#include "services/feedback/FeedbackPlayer.h"
#include "ui/theme/Kit.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

namespace {

constexpr float Touch = 0.01f; // Rectangles that only meet at an edge leave each other be.

/// What passes over a screen for a moment, as a marker of earnings or a row of the kill feed, comes from a pool.
bool IsPassing(const GameObject& object) {
    return object.GetComponentInParent<Common::Pools::PoolableObject>() != nullptr;
}

/// Whether the two share more than an edge.
bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 shared = glm::min(a.Max, b.Max) - glm::max(a.Min, b.Min);
    return shared.x > Touch && shared.y > Touch;
}

bool IsWithin(const GameObject* object, const GameObject& root) {
    while (object && object != &root)
        object = object->Parent();
    return object != nullptr;
}

} // namespace

AchievementsItemView& AchievementsItemView::Build(GameObject& root) {
    constexpr float Left = 190, EndWidth = 220, Right = EndWidth + 48;
    auto& row = root.AddComponent<AchievementsItemView>();
    RectTransform::Of(root).SetHeight(216);
    row.Frame = Ui::Panel(root);
    const auto content = Ui::Group(root, "Content").Stretch({0, 4, 0, 16});
    const auto plate = Ui::Icon(content, Theme::Disc(), 148).CenterAt(Anchor::Left, 98);
    row.Icon = Ui::Icon(plate.Colored(Theme::Ink.WithAlpha(0.35f)), {}, 116);

    const auto words = Ui::Column(content, 2).Filling().Stretch({Left, 0, Right, 0});
    row.Name = Ui::Heading(words, {}, 46).Left().Named("Name");
    row.Description = Ui::Text(words, {}, Theme::Prose(30)).Height(48).Left().Named("Description");
    row.Slider = Ui::Bar(words, Theme::Main).Height(50);
    row.ProgressAmount = Ui::Heading(row.Slider, {}, 34).Stretch({0, 0, 0, 2}).Named("Progress");

    const auto end = Ui::Group(content, "End").Size(EndWidth, 150).At(Anchor::Right, -26);
    const auto claimable = Ui::Group(end, "Claimable");
    row.ClaimState = claimable;
    const auto claim = Ui::PriceButton(claimable, "gems", "achievements.claim").Stretch().Named("Claim");
    row.GetRewardButton = claim;
    Ui::Pulse(claim.GetObject());

    const auto locked = Ui::Well(end).Stretch(Insets::Symmetric(20, 0));
    row.LockedState = locked;
    row.LockedRewardIcon = Ui::Icon(locked, {}, 76).CenterAt(Anchor::Center, 0, 24);
    row.LockedReward = Ui::Heading(locked, {}, 42).DockBottom({8, 0, 8, 8}).Named("Reward");
    row.CompleteState = Ui::Icon(end, {}, 116);
    return row;
}

AchievementIntroducePanel& AchievementIntroducePanel::Build(GameObject& root, float seconds) {
    constexpr float SlideSeconds = 0.3f;
    auto& panel = root.AddComponent<AchievementIntroducePanel>();
    root.AddComponent<Canvas>().SetSortingOrder(SortingOrder);

    const auto banner = Ui::Panel(root, Theme::Darker(Theme::Premium, 0.2f)).Size(FullWidth, Height).At(Anchor::Top);
    banner.Named("Banner");
    const auto medal = Ui::Space(banner, 0).CenterAt(Anchor::Left, 90, 4);
    Ui::Rays(medal, 220);
    Ui::Icon(medal, "achievements", 124);
    const auto words = Ui::Column(banner, -6).Filling().Stretch({180, 4, 30, 16});
    panel.Title = Ui::Heading(words, {}, 52).Left().Colored(Theme::Main).Named("Title");
    panel.Description = Ui::Text(words, {}, Theme::Outlined).Left().Named("Description");
    // The compact form of a long description: the title leads it, on two lines that fill the words' room.
    TextStyle twoLines = Theme::Outlined;
    twoLines.Wrap = true;
    panel._line = Ui::Text(words, {}, twoLines).Left().Named("Line").Hidden();
    RectTransform::Of(*panel._line).SetIgnoresLayout(true);
    RectTransform::Of(*panel._line).Stretch();

    panel._banner = banner.GetRect();
    panel._words = words.GetRect();
    panel._medal = medal->GetTransform();
    panel._fade = banner.GetObject().AddComponent<CanvasGroup>();
    const auto slide = [&panel, edge = SlideSeconds / seconds](float t) {
        panel.Pose(Evaluate(Ease::OutBack, Clamp01(std::min(t, 1 - t) / edge)), t > 1 - edge);
    };
    const auto chime = [&player = root.AddComponent<FeedbackPlayer>().AddSound("unlock")] { player.Play(); };
    panel.Pose(0, false);
    panel.Animator = root.AddComponent<Engine::Animator>();
    panel.Animator->AddState("Hidden", {.Pose = [&panel](float) { panel.Pose(0, false); }})
        .AddState("Shown", {.Length = seconds, .Pose = slide, .Events = {{0, chime}}})
        .OnBool(ShowFlag, true, "Shown", "Hidden")
        .OnBool(ShowFlag, false, "Hidden", "Shown");
    return panel;
}

void AchievementIntroducePanel::KeepClearOf(RectTransform& widget, bool eachChild, float margin) {
    _keptClear.push_back({widget, eachChild, {}, {}, margin});
}

void AchievementIntroducePanel::KeepClearOf(std::function<std::span<const Ref<RectTransform>>()> widgets,
                                            float margin) {
    _keptClear.push_back({{}, false, std::move(widgets), {}, margin});
}

void AchievementIntroducePanel::KeepClearOfAreas(std::function<std::vector<Rect>()> areas) {
    _keptClear.push_back({{}, false, {}, std::move(areas), 0});
}

void AchievementIntroducePanel::KeepClearOfWritingIn(std::function<GameObject*()> window) {
    _writingIn = std::move(window);
}

void AchievementIntroducePanel::StandBackWhile(std::function<bool()> holds) {
    _standsBackWhile.push_back(std::move(holds));
}

void AchievementIntroducePanel::ComeInOnlyWhile(std::function<bool()> holds) {
    _comesInOnlyWhile.push_back(std::move(holds));
}

void AchievementIntroducePanel::MakeRoomWith(std::function<bool(const std::optional<Rect>&)> makeRoom) {
    _makesRoom.push_back(std::move(makeRoom));
}

bool AchievementIntroducePanel::MakeRoom(const std::optional<Rect>& area) {
    if (!area && !std::exchange(_hasRoom, false))
        return true;
    _hasRoom = area.has_value();
    bool made = true;
    for (const auto& makeRoom : _makesRoom)
        made = makeRoom(area) && made;
    return made;
}

bool AchievementIntroducePanel::StandsBack() const {
    if (std::ranges::any_of(_standsBackWhile, [](const std::function<bool()>& holds) { return holds(); }))
        return true;
    // Behind an ad, or whatever else hides the whole screen, it would play unseen.
    const std::vector<ShownGraphic> shown = Canvases::Instance().Shown(false);
    const int order = GetObject().GetComponent<Canvas>()->SortingOrder();
    return !shown.empty() && shown.front().CoversScreen() && shown.front().SortingOrder > order;
}

bool AchievementIntroducePanel::MayComeIn() const {
    return std::ranges::all_of(_comesInOnlyWhile, [](const std::function<bool()>& holds) { return holds(); });
}

GameObject* AchievementIntroducePanel::WritingWindow() const {
    GameObject* window = _writingIn ? _writingIn() : nullptr;
    return window && window->IsActiveInHierarchy() ? window : nullptr;
}

std::vector<Rect> AchievementIntroducePanel::Areas(std::span<const ScreenItem> items, bool swollen) const {
    const RectTransform& screen = RectTransform::Of(GetObject());
    const Rect bounds = screen.LocalRect();
    std::vector<Rect> areas;
    const auto push = [&](Rect shown, float margin = 0) {
        const Rect area{screen.ScreenToLocal(shown.Min), screen.ScreenToLocal(shown.Max)};
        const Vec2 swell = (swollen ? area.Size() * Swell : Vec2(0)) + margin;
        areas.push_back({area.Min - swell, area.Max + swell});
    };
    const auto add = [&](GameObject& object, float margin = 0) {
        if (IsPassing(object))
            return;
        if (const auto shown = Canvases::Instance().VisibleArea(object))
            push(*shown, margin);
    };
    // Whatever the player may press, greyed or not, but for the areas that take touches all over a screen; and the
    // titles, badges and bubbles, whole.
    const float screenArea = bounds.Width() * bounds.Height();
    for (const ScreenItem& item : items) {
        if (IsWithin(item.Object, GetObject()) || IsPassing(*item.Object))
            continue;
        if (item.IsControl && item.IsReached) {
            const Rect area{screen.ScreenToLocal(item.Area.Min), screen.ScreenToLocal(item.Area.Max)};
            if (area.Width() * area.Height() < screenArea * LargestControl)
                push(item.Area);
        } else if (!item.IsControl) {
            GameObject* parent = item.Object->Parent();
            if (item.Object->Tag == Ui::NoticeTag)
                add(*item.Object);
            else if (parent && parent->Tag == Ui::NoticeTag)
                add(*parent);
        }
    }
    for (const Kept& kept : _keptClear) {
        if (kept.Areas)
            for (const Rect& area : kept.Areas())
                push(area);
        if (kept.Widgets)
            for (const Ref<RectTransform>& widget : kept.Widgets())
                if (widget)
                    add(widget->GetObject(), kept.Margin);
        if (!kept.Widget)
            continue;
        if (!kept.EachChild)
            add(kept.Widget->GetObject(), kept.Margin);
        else
            for (const Transform* child : kept.Widget->GetTransform().Children())
                add(child->GetObject(), kept.Margin);
    }
    return areas;
}

std::vector<Rect> AchievementIntroducePanel::WrittenAreas(std::span<const ScreenItem> items) const {
    std::vector<Rect> areas;
    GameObject* window = WritingWindow();
    if (!window)
        return areas;
    const RectTransform& screen = RectTransform::Of(GetObject());
    const Rect bounds = screen.LocalRect();
    const auto add = [&](Rect shown) {
        const Rect area{screen.ScreenToLocal(shown.Min), screen.ScreenToLocal(shown.Max)};
        if (area.Width() * area.Height() < bounds.Width() * bounds.Height() * LargestControl)
            areas.push_back(area);
    };
    // The words where they are drawn, rather than all the room that their labels leave them, and neither those nor the
    // icons that a panel covers, such as the far end of a list.
    std::vector<ShownGraphic> graphics = Canvases::Instance().Shown(false);
    std::erase_if(graphics,
                  [this](const ShownGraphic& shown) { return IsWithin(&shown.Target->GetObject(), GetObject()); });
    for (const ScreenItem& item : items)
        if (Label* label = item.IsControl || !IsWithin(item.Object, *window) || IsPassing(*item.Object)
                               ? nullptr
                               : item.Object->GetComponent<Label>()) {
            const RectTransform& rect = label->GetRect();
            const Rect own = rect.LocalRect(), drawn = rect.WorldRect(), text = label->TextRect();
            if (own.Width() <= 0 || own.Height() <= 0)
                continue;
            const auto place = [&](Vec2 point) { return drawn.Min + (point - own.Min) / own.Size() * drawn.Size(); };
            const Rect shown{glm::max(place(text.Min), item.Area.Min), glm::min(place(text.Max), item.Area.Max)};
            if (shown.Width() > 0 && shown.Height() > 0 && !Canvases::IsCovered(*label, shown.Center(), graphics))
                add(shown);
        }
    for (Image* icon : window->GetComponentsInChildren<Image>())
        if (icon->GetObject().Name == "Icon" && !IsPassing(icon->GetObject()))
            if (const auto shown = Canvases::Instance().VisibleArea(icon->GetObject());
                shown && !Canvases::IsCovered(*icon, shown->Center(), graphics))
                add(*shown);
    return areas;
}

float AchievementIntroducePanel::HalfWidthBeside(std::span<const Rect> areas, float top, float height,
                                                 float gap) const {
    const float middle = RectTransform::Of(GetObject()).LocalRect().Center().x, bottom = top - height;
    float half = FullWidth / 2;
    for (const Rect& area : areas)
        if (area.Min.y < top + gap - Touch && area.Max.y > bottom - gap + Touch)
            half = std::min(half, area.Max.x <= middle   ? middle - area.Max.x - gap
                                  : area.Min.x >= middle ? area.Min.x - middle - gap
                                                         : 0.0f);
    return half;
}

std::optional<AchievementIntroducePanel::Place>
AchievementIntroducePanel::FindPlace(std::span<const Rect> areas, std::span<const Rect> written) const {
    const Rect bounds = RectTransform::Of(GetObject()).LocalRect();
    const auto clearanceAt = [&bounds](float top) { return std::max(0.0f, bounds.Max.y - Inset - top); };
    // From the top down: the screen's top, just below each widget or writing, and with its lower edge just below a
    // writing, which a narrower banner may leave beside it.
    std::vector<float> clearances{0};
    for (const std::span<const Rect> each : {areas, written})
        for (const Rect& area : each)
            clearances.push_back(clearanceAt(area.Min.y - Gap));
    for (const Rect& area : written)
        for (const float height : {Height, CompactHeight})
            clearances.push_back(clearanceAt(area.Min.y - Gap + height));
    std::ranges::sort(clearances);
    for (const float clearance : clearances) {
        const float top = bounds.Max.y - Inset - clearance;
        if (top - CompactHeight < bounds.Min.y)
            break;
        for (const float height : {Height, CompactHeight}) {
            const float half = HalfWidthBeside(areas, top, height);
            if (top - height < bounds.Min.y || 2 * half < LeastWidth)
                continue;
            // Words and icons may reach into its rims as deep as the gap that it leaves to what can be pressed: its own
            // words keep off the rims, and the edges of a word's box or an icon's corners are mostly bare.
            if (const float clear = std::min(half, HalfWidthBeside(written, top, height, -Gap));
                2 * clear >= LeastWidth)
                return Place{clearance, 2 * clear, height};
        }
    }
    // None is clear, as on a window full of writing: it waits out of sight for one with room.
    return std::nullopt;
}

Rect AchievementIntroducePanel::AreaOf(const Place& place) const {
    const Rect bounds = RectTransform::Of(GetObject()).LocalRect();
    const float top = bounds.Max.y - Inset - place.Clearance, middle = bounds.Center().x;
    return {{middle - place.Width / 2, top - place.Height}, {middle + place.Width / 2, top}};
}

bool AchievementIntroducePanel::IsClear(const Place& place, std::span<const Rect> areas,
                                        std::span<const Rect> written) const {
    const Rect area = AreaOf(place);
    // As `FindPlace` judges it: words and icons may reach into its rims.
    return std::ranges::none_of(areas, std::bind_front(Overlap, area)) &&
           2 * HalfWidthBeside(written, area.Max.y, place.Height, -Gap) >= place.Width - Touch;
}

void AchievementIntroducePanel::Look() {
    if (_lookedAt >= 0 && Time::RealNow() < _lookedAt + LookEvery)
        return;
    _lookedAt = Time::RealNow();
    // A player who goes from window to window sees none of them for long: it comes in on one that has been in front,
    // with nothing animating, for a moment.
    if (StandsBack() || !MayComeIn() || _lookedAt < _frontSince + ComeInAfter) {
        _lastLooked.reset();
        return;
    }
    const std::vector<ScreenItem> items = Canvases::Instance().Describe();
    std::vector<Rect> areas = Areas(items, true), written = WrittenAreas(items);
    GameObject* window = WritingWindow();
    // Only what stands still shows where it will stay: a window that pops or slides in has not come to rest, nor a row
    // that grows, nor a list that scrolls. A pulse stays within the swell.
    const auto isStill = [](const Rect& now, const Rect& before) {
        const Vec2 room = glm::max(now.Size(), before.Size()) * Swell + 1.0f;
        return glm::all(glm::lessThanEqual(glm::abs(now.Min - before.Min), room)) &&
               glm::all(glm::lessThanEqual(glm::abs(now.Max - before.Max), room));
    };
    const bool isSettled = _lastLooked && window == _lookedOn && _lastLooked->size() == areas.size() &&
                           std::ranges::equal(areas, *_lastLooked, isStill) && written.size() == _lastWritten.size() &&
                           std::ranges::equal(written, _lastWritten, isStill);
    if (isSettled) {
        _place = FindPlace(areas, written);
        _placedOn = window;
        _isJudging = false;
    }
    _lastLooked = std::move(areas);
    _lastWritten = std::move(written);
    _lookedOn = window;
}

bool AchievementIntroducePanel::KeepsPlace(bool isLeaving) {
    const std::vector<ScreenItem> items = Canvases::Instance().Describe();
    // Another window in front: the place is judged again on it, what it writes included, until it has come to rest.
    // The window that a banner came in on has been judged already.
    if (GameObject* window = WritingWindow(); window != _placedOn) {
        _placedOn = window;
        _isJudging = true;
        _restsSince = -1;
    }
    const std::vector<Rect> written = _isJudging ? WrittenAreas(items) : std::vector<Rect>();
    if (StandsBack() || !IsClear(*_place, Areas(items, false), written)) {
        // It never moves: where what it keeps clear of comes under it, it goes, and shows whole again later.
        if (!isLeaving || !_wasSeen)
            Withdraw();
        _place.reset();
        _banner->GetObject().SetActive(false);
        MakeRoom(std::nullopt);
        return false;
    }
    // Until the window has stood still for a look, as one that it comes in on.
    if (!MayComeIn())
        _restsSince = -1;
    else if (_restsSince < 0)
        _restsSince = Time::RealNow();
    else if (_isJudging && Time::RealNow() >= _restsSince + LookEvery)
        _isJudging = false;
    return true;
}

void AchievementIntroducePanel::OnLateUpdate() {
    if (GameObject* window = WritingWindow(); window != _front || !MayComeIn()) {
        _front = window;
        _frontSince = Time::RealNow();
    }
    // A window that opens or closes in this frame, after the banner was posed, is judged before the frame is drawn.
    if (_place && !_isWithdrawn && _banner->GetObject().IsActiveSelf())
        KeepsPlace(_isLeaving);
}

void AchievementIntroducePanel::Pose(float shown, bool isLeaving) {
    const auto hide = [this] {
        _banner->GetObject().SetActive(false);
        MakeRoom(std::nullopt);
    };
    _isLeaving = isLeaving;
    if (shown <= 0) { // Before its show, or after it.
        _place.reset();
        _lastLooked.reset();
        _lastWritten.clear();
        _lookedAt = -1;
        _isWithdrawn = _isJudging = _wasSeen = false;
        Wait(false);
        return hide();
    }
    if (_isWithdrawn)
        return hide();
    if (!_place) {
        // One on its way in waits for room; one whose place was taken on its way out has been seen whole, and one that
        // never found a place before its way out comes again.
        if (!isLeaving)
            Look();
        else if (!_wasSeen)
            return Withdraw();
        Wait(!_place && !isLeaving);
        if (!_place)
            return hide();
    } else if (!KeepsPlace(isLeaving)) {
        return;
    }
    // What would lie under it moves away first, and its time stands still meanwhile.
    const RectTransform& screen = RectTransform::Of(GetObject());
    const Rect local = screen.LocalRect(), world = screen.WorldRect(), area = AreaOf(*_place);
    const auto toScreen = [&](Vec2 point) { return world.Min + (point - local.Min) / local.Size() * world.Size(); };
    if (!MakeRoom(Rect{toScreen(area.Min), toScreen(area.Max)})) {
        _banner->GetObject().SetActive(false);
        return Wait(true);
    }
    Wait(false);
    _wasSeen = true;
    _banner->GetObject().SetActive(true);
    // Below a widget it fades in and out where it is, rather than pass over that widget.
    const bool fades = _place->Clearance > 0;
    _banner->SetWidth(_place->Width);
    // A compact one keeps its words' size, with less room around them, and a smaller medal.
    const float full = InverseLerp(CompactHeight, Height, _place->Height);
    _banner->SetHeight(_place->Height);
    _words->Stretch({180, Lerp(1, 4, full), 30, Lerp(5, 16, full)});
    _medal->SetLocalScale(Lerp(0.82f, 1, full));
    FitWords();
    _banner->SetAnchoredY(Lerp(Height + 60, -Inset - _place->Clearance, fades ? 1 : shown));
    _fade->Alpha = fades ? Clamp01(shown) : 1;
}

void AchievementIntroducePanel::FitWords() {
    const Vec2 size = _banner->Size();
    if (Title->Text() == _fittedTitle && Description->Text() == _fittedDescription && size == _fittedSize)
        return;
    _fittedTitle = Title->Text();
    _fittedDescription = Description->Text();
    _fittedSize = size;
    // One line below the title, as large as fits down to the smallest size.
    TextStyle& style = Description->Style;
    RectTransform& description = Description->GetRect();
    Title->GetObject().SetActive(true);
    Description->GetObject().SetActive(true);
    _line->GetObject().SetActive(false);
    style = _line->Style;
    style.Wrap = false;
    description.SetHeight(style.Size * style.LineHeight);
    _words->RebuildLayout();
    if (!Description->Overflows())
        return;
    // Or two lines of the smallest size, where the full height has room for them.
    if (size.y >= Height) {
        style.Wrap = true;
        style.Size = style.MinSize;
        description.SetHeight(2 * style.Size * style.LineHeight);
        _words->RebuildLayout();
        return;
    }
    // In the compact height, the title leads the words, which fill both lines.
    Title->GetObject().SetActive(false);
    Description->GetObject().SetActive(false);
    _line->GetObject().SetActive(true);
    _line->SetText(Markup::Colored(_fittedTitle, Theme::Main) + "  " + _fittedDescription);
}

void AchievementIntroducePanel::Withdraw() {
    _place.reset();
    _isWithdrawn = true;
    Wait(false);
    _banner->GetObject().SetActive(false);
    MakeRoom(std::nullopt);
    Animator->SetBool(ShowFlag, false);
    Withdrawn.Raise();
}

void AchievementIntroducePanel::Wait(bool waits) {
    if (std::exchange(_isWaiting, waits) == waits)
        return;
    Animator->Speed = waits ? 0 : 1;
    Waiting.Raise(waits);
}

AchievementsView& AchievementsView::Build(UIManager& ui, GameObject& buttonPlace) {
    GameObject& root = ui.AddChild("Achievements");
    auto& view = root.AddComponent<AchievementsView>();
    const auto screen = Ui::Screen(root, "achievements.title", Theme::Panel);
    view.AddCloseButton(*screen.Close);
    view.AchievementsScroll = Ui::ScrollList(screen.Body, 14);

    const auto open = Ui::OfferButton(buttonPlace, "achievements", "achievements.button").Named("OpenAchievements");
    view.OpenButton = open;
    const auto badge = Ui::Badge(open);
    view.Notification = badge;
    view.NotificationLabel = badge;
    Ui::Pulse(badge.GetObject(), 0.12f);

    view.IntroducePanel = AchievementIntroducePanel::Build(
        ui.AddChild("AchievementBanner"), ConfigManager::Master()._configAchievements->_achievementIntroduceDuration);
    return view;
}

} // namespace QuorvexGames::Valdrune
