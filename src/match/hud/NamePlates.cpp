/*
 * Lays out the robots' plates anew in each late update. It projects each plate in front of the
 * camera to screen pixels, measures what shows in it from cached rows, sorts the plates by rank
 * and places them one by one against those already placed. The results go into the plates'
 * transforms, opacity and canvas order, and the next frame reads from the transforms how far a
 * plate has glided. Lifts and shifts are in screen pixels, row measurements and transforms in
 * canvas units, and `Unit` converts between them. The floating texts read the finished areas
 * through callbacks handed over once.
 */
#include "match/hud/NamePlates.h"

#include "combat/robot/Robot.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/camera/Camera.h"
#include "match/GameManager.h"
#include "services/feedback/FeelManager.h"

namespace QuorvexGames::Valdrune {

namespace {

/// Whether a widget hangs on that row and shows.
bool Shows(const Transform& row) {
    if (!row.GetObject().IsActiveInHierarchy())
        return false;
    return std::ranges::any_of(row.Children(),
                               [](const Transform* child) { return child->GetObject().IsActiveInHierarchy(); });
}

/// Whether it announces when it is shown or hidden, as an enabled rectangle does.
bool Announces(const Transform& transform) {
    const RectTransform* rect = RectTransform::Find(transform);
    return rect && rect->IsEnabled();
}

} // namespace

// The raw pointers kept by `Find` may be followed only while this holds. The stored `Top` is
// compared and never followed. Rows with `IsKept` false never pass, so they are found again in
// each frame.
bool NamePlates::Rows::IsCurrent(const Robot& robot, const Transform& top) const {
    return IsKept && Owner == &robot && Top == &top && top.ShapeVersion() == Shape && Outermost &&
           Outermost->LayoutVersion() == Layout;
}

void NamePlates::Rows::Find(Robot& robot, const Transform& top) {
    Owner = robot;
    Top = &top;
    Shape = top.ShapeVersion();
    const Transform& plate = robot._plate->GetTransform();
    Sorted = plate.Parent()->GetObject().GetComponent<Canvas>();
    Canvas* holder = Sorted ? Sorted.Get() : plate.GetObject().GetComponentInParent<Canvas>();
    Outermost = holder ? &holder->RootCanvas() : nullptr;
    Layout = Outermost ? Outermost->LayoutVersion() : 0;
    // Without a canvas there is no layout version to compare, so nothing can be kept; the steps
    // below can only clear this, never set it again.
    IsKept = bool(Outermost);
    Shown.clear();
    Names.clear();
    Texts.clear();
    Path.clear();
    for (const Transform* row : {&*robot._anchorHealthBar, &*robot._anchorAmmoInfo, &*robot._anchorNickname,
                                 &*robot._anchorFragMarker, &*robot._anchorBatteryInfo}) {
        // Checked before hidden rows are skipped: a row or child switched on later must change the
        // layout version too, or the cached rows would miss it.
        IsKept = IsKept && Announces(*row) &&
                 std::ranges::all_of(row->Children(), [](const Transform* child) { return Announces(*child); });
        if (!Shows(*row))
            continue;
        for (const Transform* child : row->Children())
            if (Label* label = child->GetObject().GetComponent<Label>();
                label && child->GetObject().IsActiveInHierarchy())
                Names.push_back(label);
        std::vector<const Transform*> trail;
        for (const Transform* child : row->Children())
            if (child->GetObject().IsActiveSelf()) {
                // The trail starts at the row's child and not at the row, whose own position `Box`
                // adds last.
                trail.assign(1, child);
                AddDeeperTexts(trail);
            }
        // The ends are running totals, so a row's entries start where the row before stopped. With
        // no name in the first row and one in the second, `NamesEnd` is 0 and then 1.
        Shown.push_back({row, &RectTransform::Of(*row), std::uint32_t(Names.size()), std::uint32_t(Texts.size())});
    }
}

void NamePlates::Rows::AddDeeperTexts(std::vector<const Transform*>& trail) {
    for (const Transform* child : trail.back()->Children()) {
        GameObject& object = child->GetObject();
        if (!object.IsActiveSelf())
            continue;
        // The trail holds the way down to this child while its subtree is searched, and the pop
        // below restores it for the next sibling. Each text copies the whole trail, so texts under
        // one parent do not share links in `Path`.
        trail.push_back(child);
        if (Label* label = object.GetComponent<Label>()) {
            const RectTransform& rect = RectTransform::Of(object);
            IsKept = IsKept && rect.IsEnabled();
            Path.insert(Path.end(), trail.begin(), trail.end());
            Texts.push_back({label, &rect, std::uint32_t(Path.size())});
        }
        AddDeeperTexts(trail);
        trail.pop_back();
    }
}

// A row's rectangle around the plate's origin; a name is as wide as its text. A text deeper in the row, such as the
// health over its bar, adds where its letters reach.
std::optional<Rect> NamePlates::Rows::Box() const {
    std::optional<Rect> plate;
    // These run on across the rows without a reset, to match the running ends that `Find` stored.
    std::uint32_t name = 0, text = 0, step = 0;
    for (const Row& row : Shown) {
        Rect box = row.Rect->LocalRect();
        for (; name < row.NamesEnd; ++name) {
            // A name 120 wide gives sides at -60 and 60 in place of the rectangle's own; the
            // height stays.
            const float half = Names[name]->TextSize().x / 2;
            box.Min.x = -half;
            box.Max.x = half;
        }
        for (; text < row.TextsEnd; ++text) {
            const Text& deeper = Texts[text];
            // Moves on to this text's end before the check for an empty one, so that a skipped
            // text does not shift the next one's path. With ends of 2 and 5, the second text has
            // links 2 to 4.
            const std::uint32_t first = std::exchange(step, deeper.PathEnd);
            if (deeper.Label->Text().empty())
                continue;
            Vec2 at = Vec2(Path[first]->LocalPosition());
            for (std::uint32_t link = first + 1; link < step; ++link)
                at = at + Vec2(Path[link]->LocalPosition());
            const Vec2 center = at + deeper.Rect->LocalRect().Center(), half = deeper.Label->TextSize() / 2.0f;
            box = {glm::min(box.Min, center - half), glm::max(box.Max, center + half)};
        }
        const Vec2 offset = Vec2(row.Anchor->LocalPosition());
        const Rect placed{box.Min + offset, box.Max + offset};
        plate = plate ? Rect{glm::min(plate->Min, placed.Min), glm::max(plate->Max, placed.Max)} : placed;
    }
    return plate;
}

// Takes the lift as an argument so that `Arrange` can test the resting place, at 0, whatever
// `Lift` holds. It measures at full scale, unlike `AsShown`.
Rect NamePlates::Plate::OnScreen(float lift) const {
    const Vec2 offset(Shift, lift);
    return {Origin + Box.Min * Unit + offset, Origin + Box.Max * Unit + offset};
}

Rect NamePlates::Plate::AsShown() const {
    const float unit = Unit * ShownScale;
    return {Origin + Box.Min * unit + Shown, Origin + Box.Max * unit + Shown};
}

void NamePlates::Plate::KeepWithin(const Rect& screen, float robotX) {
    // Only over a robot on the screen: one beyond its side keeps its plate there too.
    const Rect box = OnScreen(0);
    // The plate is narrower than the screen here, so at most one of the two terms is not zero. On
    // a screen from 0 to 1920, a box from -30 to 170 gets a shift of 30, and one from 1800 to 2000
    // gets -80.
    if (robotX >= screen.Min.x && robotX <= screen.Max.x && box.Max.x - box.Min.x < screen.Max.x - screen.Min.x)
        Shift = std::max(0.0f, screen.Min.x - box.Min.x) + std::min(0.0f, screen.Max.x - box.Max.x);
}

void NamePlates::KeepClearOf(RectTransform& widget) {
    _widgets.emplace_back(widget);
}

void NamePlates::KeepTextsOff(std::function<std::optional<Rect>()> area) {
    // Called unchecked whenever the texts ask, so it must hold a function.
    _textsOnlyKeepOff.push_back(std::move(area));
}

void NamePlates::KeepTextsOffFeed(std::function<void(std::vector<Rect>& rows, Rect& next)> feed) {
    // There is one feed: a later call replaces it, and an empty function turns it off.
    _feed = std::move(feed);
}

void NamePlates::KeepBelow(RectTransform& widget) {
    _ceilings.emplace_back(widget);
}

void NamePlates::OnLateUpdate() {
    // The plates are those of the last arrangement, and the rest is found as the texts ask, so that an announcement or
    // a row of the kill feed that came in this frame counts.
    if (!_isKeptOff)
        if (FeelManager* feel = FeelManager::TryInstance()) {
            // Each callback tests this reference before it touches the component. The spans they
            // return view member vectors, which a later question refills.
            const Ref<NamePlates> self(*this);
            feel->KeepBattleTextsOff(
                [self] {
                    if (!self)
                        return std::span<const Rect>();
                    self->_textsAsked = self->_textAreas;
                    self->_feedRows.clear();
                    if (Rect next; self->_feed) {
                        self->_feed(self->_feedRows, next);
                        std::ranges::copy(self->_feedRows, std::back_inserter(self->_textsAsked));
                        if (next.Width() > 0 && next.Height() > 0)
                            self->_textsAsked.push_back(next);
                    }
                    return std::span<const Rect>(self->_textsAsked);
                },
                [self] { return self ? self->_screen : Rect{}; },
                [self] {
                    if (!self)
                        return std::span<const Rect>();
                    self->_passingAsked.clear();
                    for (const auto& area : self->_textsOnlyKeepOff)
                        if (const std::optional<Rect> shown = area())
                            self->_passingAsked.push_back(*shown);
                    return std::span<const Rect>(self->_passingAsked);
                },
                [self] {
                    if (!self)
                        return std::span<const Rect>();
                    self->_feedRows.clear();
                    if (Rect next; self->_feed)
                        self->_feed(self->_feedRows, next);
                    return std::span<const Rect>(self->_feedRows);
                });
            // Set only once the manager was there; until then each frame tries again.
            _isKeptOff = true;
        }
    const Camera* camera = Camera::Main();
    _plates.clear();
    if (!camera || !GameManager::TryInstance())
        return;

    _screen = camera->PixelRect();
    // Each ceiling that shows lowers the top edge to its own bottom, so the lowest one decides.
    for (const Ref<RectTransform>& widget : _ceilings)
        if (widget && widget->GetObject().IsActiveInHierarchy())
            if (const Rect area = widget->WorldRect(); area.Min.x < area.Max.x && area.Min.y < area.Max.y)
                _screen.Max.y = std::min(_screen.Max.y, area.Min.y);
    _widgetAreas.clear();
    for (const Ref<RectTransform>& widget : _widgets)
        if (widget && widget->GetObject().IsActiveInHierarchy())
            if (const Rect area = widget->WorldRect(); area.Min.x < area.Max.x && area.Min.y < area.Max.y)
                _widgetAreas.push_back(area);

    const Vec3 up = camera->GetTransform().Up();
    const std::vector<Ref<Robot>>& robots = GameManager::Instance().CurrentRobots();
    // Entries match the robots by index. If robots change places, `IsCurrent` sees another owner
    // and the rows are found again.
    _rows.resize(robots.size());
    for (std::size_t index = 0; index < robots.size(); ++index) {
        const Ref<Robot>& robot = robots[index];
        if (!robot || !robot->_plate || !robot->_plate->GetObject().IsActiveInHierarchy())
            continue;
        const Transform& canvas = *robot->_plate->GetTransform().Parent();
        const Vec3 origin = canvas.Position();
        const Vec3 screen = camera->WorldToScreenPoint(origin);
        if (screen.z <= 0)
            continue;
        Rows& rows = _rows[index];
        if (const Transform& top = robot->_plate->GetTransform().Root(); !rows.IsCurrent(*robot, top))
            rows.Find(*robot, top);
        Plate plate{.Owner = robot.Get(), .Sorted = rows.Sorted.Get(), .Origin = Vec2(screen), .Depth = screen.z};
        // Measures 100 canvas units along the camera's up axis, so that a tilt of the canvas does
        // not shorten them. If the two points lie 50 pixels apart, `Unit` is 0.5.
        const Vec3 above = camera->WorldToScreenPoint(origin + up * canvas.Scale().y * 100.0f);
        plate.Unit = glm::length(Vec2(above) - plate.Origin) / 100;
        const Transform& placed = robot->_plate->GetTransform();
        // The plates are built anew in each frame, so the glide goes on from the pose that `Apply`
        // left in the transform, turned into pixels at this frame's unit. The division there must
        // stay the inverse of this.
        plate.Shown = Vec2(placed.LocalPosition()) * plate.Unit;
        plate.ShownScale = placed.LocalScale().x;

        // Only what shows takes room: a dead robot, or one hidden in the bushes, has none.
        if (const std::optional<Rect> box = rows.Box()) {
            plate.Box = *box;
            plate.KeepWithin(camera->PixelRect(), camera->WorldToScreenPoint(robot->GetTransform().Position()).x);
            _plates.push_back(plate);
        }
    }
    Arrange();
    _areas.clear();
    for (const Plate& plate : _plates) {
        Apply(plate);
        // Faint and hidden plates are left out, so they do not keep the texts away.
        if (plate.IsSolid())
            _areas.push_back(plate.AsShown());
    }
    _textAreas = _areas;
    std::ranges::copy(_widgetAreas, std::back_inserter(_textAreas));
}

void NamePlates::Arrange() {
    // In order, those of a kind as they came: each goes after those before it that come first or alike. There are a
    // few plates at most, which this sorts in place and with little code.
    const auto order = [](const Plate& plate) { return std::pair(!plate.Owner->IsPlayerRobot, plate.Depth); };
    // An insertion sort: the plates before this one are in order, and the rotation puts it after
    // its equals among them. False sorts before true, so the player's robot leads.
    for (auto plate = _plates.begin(); plate != _plates.end(); ++plate)
        std::rotate(std::ranges::upper_bound(_plates.begin(), plate, order(*plate), {}, order), plate, plate + 1);
    // `Glide` stands in the loop's step so that it also runs after `continue`, and before the next
    // plate is placed: later plates compare themselves with `AsShown`, which depends on what it
    // sets.
    for (auto plate = _plates.begin(); plate != _plates.end(); Glide(plate++)) {
        if (const Rect box = plate->OnScreen(0); IsCut(box) || IsUnderWidget(box)) {
            plate->IsHidden = true;
            plate->IsCut = IsCut(box);
            continue;
        }
        // Clear of the earlier plates where they are drawn, which may be on their way yet.
        const auto firstCovered = [&] {
            return std::find_if(_plates.begin(), plate, [&](const Plate& other) {
                return other.IsSolid() && plate->OnScreen(plate->Lift).Overlaps(other.AsShown());
            });
        };
        // Each rise clears a plate for good, as the lift only grows.
        for (auto covered = firstCovered(); covered != plate; covered = firstCovered()) {
            // Puts the bottom one gap above the covered plate's top as drawn. With that top at
            // 500, a unit of 0.5, a gap of 6 and a resting bottom at 460, the lift is 500 + 3 -
            // 460 = 43 pixels; a `MaxLift` of 220 allows 110.
            plate->Lift = covered->AsShown().Max.y + Gap * plate->Unit - plate->OnScreen(0).Min.y;
            if (const Rect lifted = plate->OnScreen(plate->Lift);
                plate->Lift > MaxLift * plate->Unit || IsCut(lifted) || IsUnderWidget(lifted)) {
                plate->Lift = 0;
                plate->IsFaint = true;
                break;
            }
        }
    }
}

void NamePlates::Glide(std::vector<Plate>::iterator plate) {
    // At a pace of 12, a frame of 1/60 second covers a fifth of the way left. From 1/12 second on,
    // the limit of 1 lands on the goal instead of passing it.
    const float step = std::min(1.0f, Time::Delta() * Pace);
    const Vec2 place(plate->Shift, plate->Lift);
    const float scale = plate->IsFaint ? FaintScale : 1.0f;
    plate->Shown = glm::mix(plate->Shown, place, step);
    plate->ShownScale = glm::mix(plate->ShownScale, scale, step);
    // Its place is within the screen's sides, and so is the plate on its way there: pushed in along a side by its
    // robot, it would otherwise trail beyond it.
    if (!plate->IsHidden) {
        const Rect shown = plate->AsShown();
        if (shown.Max.x - shown.Min.x <= _screen.Max.x - _screen.Min.x)
            plate->Shown.x += std::max(0.0f, _screen.Min.x - shown.Min.x) + std::min(0.0f, _screen.Max.x - shown.Max.x);
    }
    // Half the gap, so that a plate resting a whole gap above another does not count as touching
    // it.
    const float margin = Gap * plate->Unit / 2;
    plate->Touches = std::any_of(_plates.begin(), plate, [&](const Plate& other) {
        const Rect area = other.AsShown();
        return other.IsSolid() && plate->AsShown().Overlaps(Rect{area.Min - margin, area.Max + margin});
    });
    // A plate on its way goes to its place at once; one that fades, behind the others, fades at once.
    if (plate->Touches && plate->IsSolid()) {
        plate->Shown = place;
        plate->ShownScale = scale;
    }
}

bool NamePlates::IsCut(const Rect& box) const {
    // The comparisons are strict, so a box that ends exactly on an edge is whole.
    return box.Min.x < _screen.Min.x || box.Min.y < _screen.Min.y || box.Max.x > _screen.Max.x ||
           box.Max.y > _screen.Max.y;
}

bool NamePlates::IsUnderWidget(const Rect& box) const {
    return std::ranges::any_of(_widgetAreas, [&](const Rect& area) { return box.Overlaps(area); });
}

void NamePlates::Apply(const Plate& plate) const {
    Transform& transform = plate.Owner->_plate->GetTransform();
    CanvasGroup& group = *plate.Owner->_plate;
    const float step = plate.Touches || plate.IsCut ? 1 : std::min(1.0f, Time::Delta() * Pace);
    // Turns pixels back into canvas units; a unit of 0 cannot be divided by, so the plate goes to
    // its origin.
    transform.SetLocalPosition(plate.Unit > 0 ? Vec3(plate.Shown, 0) / plate.Unit : Vec3(0));
    transform.SetLocalScale(plate.ShownScale);
    group.Alpha = glm::mix(group.Alpha, plate.IsHidden ? 0.0f : plate.IsFaint ? FaintAlpha : 1.0f, step);
    // The player's plate over all others, and a faint one under them.
    if (Canvas* canvas = plate.Sorted)
        canvas->SetSortingOrder(plate.Owner->IsPlayerRobot ? 1 : plate.IsFaint ? -1 : 0);
}

} // namespace QuorvexGames::Valdrune
