#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

class FeedbackPlayer;
enum class AnnouncerTypes;

/// A banner for each of the player's feats, each an object whose feedback animates it from start to end.
class AnnouncersView final : public Component {
public:
    OrderedMap<AnnouncerTypes, Ref<FeedbackPlayer>> Banners;
    /// A banner is about to show: one is queued, and nothing holds it back.
    bool IsDue = false;

    static constexpr float EntryScale = 2.2f; ///< A banner pops in from this much larger than it stays.

    static AnnouncersView& Build(GameObject& root);
    /// Where a banner shows while one plays or is due, in screen pixels, as large as it is drawn: one that is due as
    /// large as it comes in, and one that plays as large as it is now, which only shrinks until it goes. The floating
    /// texts keep off it, so that a word of the same moment as an announcement takes a place beside it from the start.
    std::optional<Rect> ShownArea() const;
};

class AnnouncersViewModel {
public:
    explicit AnnouncersViewModel(AnnouncersView& announcersView) : _announcersView(announcersView) {}

    /// Replaces the banner on the screen. Throws for a type without one.
    void ShowAnnouncer(AnnouncerTypes type);
    void DisableView();
    void SetDue(bool isDue);
    bool IsKillStreakViewActive() const;

private:
    Ref<AnnouncersView> _announcersView;
};

} // namespace QuorvexGames::Valdrune
