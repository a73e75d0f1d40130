#include "services/feedback/FeedbackPool.h"

#include "engine/render/Display.h"

#include "engine/base/Time.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/camera/Camera.h"

namespace QuorvexGames::Valdrune {
void FeedbackAnchor::Pin(FeedbackSpace space, Vec3 position) {
    _space = space;
    _position = position;
    _isPlaced = false;
    _waitingSince.reset();
    _animation = {};
    _travel.reset();
    _reach = 1;
    Renew();
    Follow();
}

void FeedbackAnchor::Renew() {
    _since = Time::Now();
    // One that gave way has left its place, which newer texts may have taken since.
    if (_givingWaySince)
        _isPlaced = false;
    _givingWaySince.reset();
}

void FeedbackAnchor::Animate(Tween animation, Vec2 start, Vec2 travel) {
    _animation = std::move(animation);
    _start = start;
    _travel = travel;
    if (_waitingSince)
        _animation.Pause();
}

bool FeedbackAnchor::CanGiveWay() const {
    return GivesWay && !_givingWaySince && Time::Now() - _since >= ReadSeconds;
}

void FeedbackAnchor::GiveWay(bool atOnce) {
    if (_givingWaySince)
        return;
    const Label* label = GetObject().GetComponentInChildren<Label>();
    _givingWaySince = Time::Now();
    _givingWayAlpha = atOnce ? 0 : label ? label->Color.A : 1;
}

// It stays until its animation ends, unseen, so that a further quick hit still adds to its number and shows it again.
void FeedbackAnchor::Fade() {
    // Most of the way at once, so that the newer text reads clearly over it, and then softly.
    const float left = std::max(1 - float(Time::Now() - *_givingWaySince) / GiveWaySeconds, 0.0f);
    if (Label* label = GetObject().GetComponentInChildren<Label>())
        label->Color = label->Color.WithAlpha(std::min(label->Color.A, _givingWayAlpha * left * left));
}

void FeedbackAnchor::Follow() {
    constexpr Vec3 OutOfSight{-10000, -10000, 0};
    Vec3 point = _position;
    if (_space == FeedbackSpace::World) {
        const Camera* camera = Camera::Main();
        point = camera ? camera->WorldToScreenPoint(_position) : OutOfSight;
        if (point.z <= 0)
            point = OutOfSight;
    }
    GetTransform().SetPosition({point.x, point.y, 0});
}

void FeedbackAnchor::OnLateUpdate() {
    auto* pool = KeepsOff ? GetTransform().Parent()->GetObject().GetComponent<FeedbackPool>() : nullptr;
    // A text stays where it took its place, over the camera's moves and shakes, and is gone at once where an
    // announcement or a row of the kill feed comes over it: it never shows under one, nor hops to make room.
    if (_isPlaced) {
        const auto comesOver = [](const Rect& course, std::span<const Rect> areas) {
            return std::ranges::any_of(areas, [&](const Rect& area) { return course.Overlaps(area); });
        };
        if (!_givingWaySince && pool)
            if (const std::optional<Rect> course = Course();
                course && (comesOver(*course, pool->PassingAreas()) || comesOver(*course, pool->ArrivingAreas())))
                GiveWay(true);
        if (_givingWaySince)
            Fade();
        return;
    }
    Follow();
    if (!pool)
        return;
    if (!pool->KeepOff) {
        _isPlaced = true;
        return;
    }
    Place(*pool);
}

void FeedbackAnchor::Place(FeedbackPool& pool) {
    const std::span<const Rect> areas = pool.KeptOff();
    const std::span<const Rect> firm = areas.first(pool.FirmAreas());
    const bool isPassing = !pool.PassingAreas().empty();
    const Vec3 place = GetTransform().Position();
    Rect text;
    // Clear of the plates and the older texts, or else of the plates and the older texts that have yet to be read,
    // which those under it give way to, or else of the plates alone.
    // Within the screen, below the widgets along its top, where the pool says it is.
    const Rect within = pool.Within ? pool.Within() : Rect{};
    // Where its whole way is not clear near there, it rises less, or not at all.
    const auto clearOf = [&](std::span<const Rect> those, float mostLines = MostLines) {
        for (const float reach : {1.0f, 0.5f, 0.0f})
            if (_reach = reach; const std::optional<Vec2> offset = ClearOf(those, Vec2(place), within, text, mostLines))
                return offset;
        _reach = 1;
        return std::optional<Vec2>();
    };
    std::optional<Vec2> offset = clearOf(areas);
    if (!offset) {
        std::vector<Rect> unread(firm.begin(), firm.end());
        for (std::size_t i = firm.size(); i < areas.size(); ++i)
            if (const FeedbackAnchor* other = pool.KeptBy(i); !other || !other->CanGiveWay())
                unread.push_back(areas[i]);
        if (unread.size() < areas.size())
            offset = clearOf(unread);
    }
    if (!offset)
        offset = clearOf(firm);
    // A widget of the screen is never covered: over a large one, the text goes as far as it takes to its edge. Beside
    // an announcement it rather waits, unseen and its animation held, until the announcement has gone.
    if (!offset && isPassing) {
        if (!_waitingSince) {
            _waitingSince = Time::Now();
            _animation.Pause();
        } else if (Time::Now() - *_waitingSince > LongestWait) {
            _animation.Kill();
            return GetObject().SetActive(false);
        }
        if (Label* label = GetObject().GetComponentInChildren<Label>())
            label->Color = label->Color.WithAlpha(0);
        return;
    }
    if (!offset)
        offset = clearOf(firm, FarthestLines);
    const Vec2 move = offset.value_or(Vec2(0));
    GetTransform().SetPosition(place + Vec3(move, 0));
    _isPlaced = true;
    if (std::exchange(_waitingSince, std::nullopt))
        _animation.Play();
    if (text.Min.x >= text.Max.x)
        return;
    const Rect placed{text.Min + move, text.Max + move};
    for (std::size_t i = firm.size(); i < areas.size(); ++i)
        if (FeedbackAnchor* other = pool.KeptBy(i); other && other->CanGiveWay() && placed.Overlaps(areas[i]))
            other->GiveWay();
    pool.Keep(placed, *this);
}

std::optional<Rect> FeedbackAnchor::Course() const {
    const auto course = _isPlaced ? CourseAt(Vec2(GetTransform().Position())) : std::nullopt;
    return course ? std::optional(course->first) : std::nullopt;
}

std::optional<std::pair<Rect, Vec2>> FeedbackAnchor::CourseAt(Vec2 place) const {
    Label* label = GetObject().GetComponentInChildren<Label>();
    if (!label || label->Text().empty())
        return std::nullopt;
    // Where the text is with the anchor at that place, as large as it is drawn, and no smaller than it grows to
    // while it pops in: a text placed beside one still growing would be covered by it a moment later.
    RectTransform& rect = label->GetRect();
    const Rect box = rect.WorldRect();
    const float popScale = std::max(label->GetTransform().LocalScale().x, 0.01f);
    const float parentPerUnit = box.Width() / std::max(rect.LocalRect().Width(), 1.0f) / popScale;
    const Vec2 half = label->TextSize() * (parentPerUnit * std::max(popScale, 1.0f) / 2);
    const Vec2 center = box.Center() - Vec2(GetTransform().Position()) + place;
    // And as far as its animation takes it: a place clear now is clear all the way.
    const Vec2 ahead = _travel ? (_start + *_travel * _reach - rect.AnchoredPosition()) * parentPerUnit : Vec2(0);
    const Rect now{center - half, center + half};
    return std::pair(Rect{glm::min(now.Min, now.Min + ahead), glm::max(now.Max, now.Max + ahead)}, half);
}

std::optional<Vec2> FeedbackAnchor::ClearOf(std::span<const Rect> areas, Vec2 place, const Rect& within, Rect& text,
                                            float mostLines) const {
    constexpr float Margin = 4;   // Screen pixels.
    constexpr float Rising = 2;   // How much further a way up counts: a number belongs below a plate.
    constexpr float Aside = 1.5f; // Likewise for a way to the side.
    text = {};
    const auto course = CourseAt(place);
    if (!course)
        return Vec2(0);
    text = course->first;
    const Vec2 half = course->second;
    // First into the screen, where it fits: a number beside an edge moves in rather than be cut. One played beyond it
    // belongs to a robot out of sight, and stays there.
    const Rect stage = Display::Stage();
    const bool isBounded = within.Min.x < within.Max.x && within.Min.y < within.Max.y && place.x >= stage.Min.x &&
                           place.x <= stage.Max.x && place.y >= stage.Min.y && place.y <= stage.Max.y;
    const auto into = [&](float low, float high, float min, float max) {
        return max - min > high - low - 2 * Margin
                   ? 0.0f
                   : std::max(0.0f, low + Margin - min) + std::min(0.0f, high - Margin - max);
    };
    const Vec2 inward = isBounded ? Vec2(into(within.Min.x, within.Max.x, text.Min.x, text.Max.x),
                                         into(within.Min.y, within.Max.y, text.Min.y, text.Max.y))
                                  : Vec2(0);
    const Rect placed = text;
    text = {text.Min + inward, text.Max + inward};
    const auto found = [&](std::optional<Vec2> offset) {
        text = placed;
        return offset ? std::optional(*offset + inward) : std::nullopt;
    };
    const auto inside = [&](Vec2 offset) {
        return !isBounded || (text.Min.x + offset.x >= within.Min.x && text.Max.x + offset.x <= within.Max.x &&
                              text.Min.y + offset.y >= within.Min.y && text.Max.y + offset.y <= within.Max.y);
    };
    const auto overlaps = [&](Vec2 offset, const Rect& area) {
        return text.Min.x + offset.x < area.Max.x && area.Min.x < text.Max.x + offset.x &&
               text.Min.y + offset.y < area.Max.y && area.Min.y < text.Max.y + offset.y;
    };
    const auto isClear = [&](Vec2 offset) {
        return (inside(offset) || !inside(Vec2(0))) &&
               std::ranges::none_of(areas, [&](const Rect& area) { return overlaps(offset, area); });
    };
    if (isClear(Vec2(0)))
        return found(Vec2(0));
    // The moves from `from` to just below, above or beside an area, with how much each counts.
    const auto movesPast = [&](Vec2 from, const Rect& area) {
        return std::array{std::pair(Vec2(0, area.Min.y - Margin - text.Max.y - from.y), 1.0f),
                          std::pair(Vec2(0, area.Max.y + Margin - text.Min.y - from.y), Rising),
                          std::pair(Vec2(area.Min.x - Margin - text.Max.x - from.x, 0), Aside),
                          std::pair(Vec2(area.Max.x + Margin - text.Min.x - from.x, 0), Aside)};
    };
    // Just below, above or beside one of them, whichever is nearest and clear of them all.
    std::optional<Vec2> best;
    float bestCost = mostLines * 2 * half.y;
    for (const Rect& area : areas)
        for (const auto [offset, cost] : movesPast(Vec2(0), area))
            if (const float length = glm::length(offset) * cost; length < bestCost && isClear(offset)) {
                best = offset;
                bestCost = length;
            }
    if (best)
        return found(best);
    // In a crowd, a place past one of them is often under another: a second move past that one finds a gap.
    for (const Rect& area : areas)
        for (const auto [first, firstCost] : movesPast(Vec2(0), area)) {
            const float firstLength = glm::length(first) * firstCost;
            if (firstLength >= bestCost)
                continue;
            for (const Rect& other : areas)
                if (overlaps(first, other))
                    for (const auto [second, cost] : movesPast(first, other))
                        if (const float length = firstLength + glm::length(second) * cost;
                            length < bestCost && isClear(first + second)) {
                            best = first + second;
                            bestCost = length;
                        }
        }
    return found(best);
}

std::span<const Rect> FeedbackPool::KeptOff() {
    if (_keptOffFrame != Time::Frame() + 1) {
        _keptOffFrame = Time::Frame() + 1;
        _keptOff.clear();
        _keptBy.clear();
        _arriving.clear();
        if (Arriving)
            std::ranges::copy(Arriving(), std::back_inserter(_arriving));
        if (KeepOff)
            std::ranges::copy(KeepOff(), std::back_inserter(_keptOff));
        const std::size_t kept = _keptOff.size();
        if (Passing)
            std::ranges::copy(Passing(), std::back_inserter(_keptOff));
        _passingAreas = _keptOff.size() - kept;
        _firmAreas = _keptOff.size();
        // The texts that stand keep the rest of their way, and newer ones come after them this frame.
        for (Transform* child : GetTransform().Children())
            if (auto* text =
                    child->GetObject().IsActiveSelf() ? child->GetObject().GetComponent<FeedbackAnchor>() : nullptr;
                text && text->KeepsOff && !text->IsGivingWay())
                if (const std::optional<Rect> course = text->Course()) {
                    _keptOff.push_back(*course);
                    _keptBy.emplace_back(*text);
                }
    }
    return _keptOff;
}

void FeedbackPool::Keep(const Rect& area, FeedbackAnchor& text) {
    KeptOff();
    _keptOff.push_back(area);
    _keptBy.emplace_back(text);
}

FeedbackAnchor* FeedbackPool::KeptBy(std::size_t index) const {
    return index >= _firmAreas && index - _firmAreas < _keptBy.size() ? _keptBy[index - _firmAreas].Get() : nullptr;
}

GameObject& FeedbackPool::Take(const std::string& kind, const Builder& build, Vec3 position) {
    const auto& children = GetTransform().Children();
    const auto free = std::ranges::find_if(children, [&](const Transform* child) {
        return !child->GetObject().IsActiveSelf() && child->GetObject().Name == kind;
    });
    const auto buildAnchored = [&](GameObject& root) {
        RectTransform::Of(root);
        root.AddComponent<FeedbackAnchor>();
        build(root);
    };
    GameObject& effect =
        free != children.end() ? (*free)->GetObject() : Instantiate(kind, buildAnchored, &GetTransform());
    effect.GetTransform().SetAsLastSibling();
    effect.SetActive(true);
    effect.RequireComponent<FeedbackAnchor>().Pin(_space, position);
    return effect;
}

void FeedbackPool::DeactivateAll() {
    for (Transform* child : GetTransform().Children())
        child->GetObject().SetActive(false);
}

void FeelMenuExitObjectPoolHandler::OnFirstFrame() {
    if (const GameObject* pool = GetObject().FindChild(_nameObjectPooler))
        _objectPool = pool->GetComponent<FeedbackPool>();
}

void FeelMenuExitObjectPoolHandler::Release() {
    if (_objectPool)
        _objectPool->DeactivateAll();
}

} // namespace QuorvexGames::Valdrune
