/*
 * Plays quiet matches and reads back where the texts over robots, the damage numbers and the kill
 * words are drawn and how strongly, to hold them to rules of what may cover what. The helpers turn
 * drawn graphics into screen rectangles; the tests warp robots, play feedback events, step the
 * game and compare those rectangles. Where a spot on the screen matters, it is cast down to the
 * ground at the player's height, so it holds for the camera as it stands at that moment. Counts of
 * frames or sightings back many of the checks, since a loop that finds nothing would pass.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Label.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "match/announcers/AnnouncersView.h"
#include "match/announcers/ConfigKillStreakAnnouncer.h"
#include "match/hud/GameplayWindow.h"
#include "match/hud/KillInfo.h"
#include "match/modes/KillInfoModel.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsParameters.h"
#include "services/feedback/FeedbackPlayer.h"
#include "services/feedback/FeedbackPool.h"
#include "services/feedback/FeelManager.h"
#include "support/game/BoostersTest.h"
#include "support/game/MatchTest.h"
#include "ui/outside/HouseAdView.h"

#include <glm/ext/matrix_transform.hpp>
#include <map>
#include <random>

namespace QuorvexGames::Testing {
namespace {

/// A text over a robot as a player sees it: where its letters are on the screen, and how strongly they show.
struct SeenText {
    const Canvas* Plate = nullptr; ///< Each robot has one.
    std::string Text;
    Rect Area;
    float Alpha = 0;
};

/// Drawn the way the canvas renderer draws a canvas that faces the camera.
std::vector<SeenText> TextsOverRobots() {
    const Camera& camera = *Camera::Main();
    std::vector<SeenText> seen;
    for (const ShownGraphic& item : Canvases::Instance().Shown(true)) {
        auto* label = dynamic_cast<Label*>(item.Target);
        if (!label || label->Text().empty())
            continue;
        const Transform& canvas = item.Root->GetTransform();
        // The canvas's own rotation is left out: the plane takes its position and scale but the
        // camera's rotation, so the text faces the camera here whatever the canvas's transform
        // says.
        const Mat4 plane = glm::translate(Mat4(1), canvas.Position()) *
                           glm::scale(glm::mat4_cast(camera.GetTransform().Rotation()), canvas.Scale());
        const Mat4 toWorld = plane * item.ToCanvas(label->GetTransform());
        // The letters are taken as centred in the label's rectangle and measured by the text
        // itself, since a rectangle can be wider than what is written in it and would then report
        // overlaps that nobody sees.
        const Vec2 center = RectTransform::Of(*label).LocalRect().Center(), half = label->TextSize() / 2.0f;
        // Starts inside out, so that the first corner sets both ends. All four corners are needed,
        // as a projected or turned rectangle is not bounded by two opposite ones.
        Rect area{Vec2(1e9f), Vec2(-1e9f)};
        for (const Vec2 corner : {center - half, center + half, Vec2(center.x - half.x, center.y + half.y),
                                  Vec2(center.x + half.x, center.y - half.y)}) {
            const Vec2 screen = Vec2(camera.WorldToScreenPoint(Vec3(toWorld * glm::vec4(corner, 0, 1))));
            area = {glm::min(area.Min, screen), glm::max(area.Max, screen)};
        }
        seen.push_back({item.Root, label->Text(), area, item.Alpha});
    }
    return seen;
}

/// Where the damage numbers that can be read are, in screen pixels, as large as they are drawn.
std::vector<Rect> NumbersShown() {
    std::vector<Rect> areas;
    // The alpha limit leaves out numbers that are fading away, so a test that compares these areas
    // does not object to something passing over them.
    for (Label* label : Scene::Instance().FindAll<Label>())
        if (label->GetObject().Parent()->Name == "FloatingText" && label->GetObject().IsActiveInHierarchy() &&
            label->Color.A > 0.6f) {
            const Rect box = label->GetRect().WorldRect();
            // The ratio of the drawn width to the local width carries the canvas's scale and that
            // of the pop animation. A rectangle 200 units wide drawn 300 pixels wide gives 300 /
            // 200 / 2 = 0.75, so a text 80 units wide reaches 60 pixels to each side of the
            // middle.
            const Vec2 half = label->TextSize() * (box.Width() / label->GetRect().LocalRect().Width() / 2);
            areas.push_back({box.Center() - half, box.Center() + half});
        }
    return areas;
}

/// Where the battle screen's own widgets show, in screen pixels.
std::vector<std::pair<std::string, Rect>> ScreenWidgets() {
    std::vector<std::pair<std::string, Rect>> widgets;
    const GameObject* boosters = Scene::Instance().Find("BoosterButtons");
    for (const char* name : {"Leave", "Clock", "Rating", "Slot1", "Slot2"}) {
        const bool isSlot = name[0] == 'S';
        // The slots are looked up below the booster buttons rather than in the whole scene.
        // Without that object they count as not shown, which fails the expectation below but lets
        // the other widgets still be gathered.
        GameObject* widget = isSlot ? (boosters ? boosters->FindChild(name) : nullptr) : Scene::Instance().Find(name);
        const std::optional<Rect> area = widget ? Canvases::Instance().VisibleArea(*widget) : std::nullopt;
        EXPECT_TRUE(area) << name << " does not show";
        if (area)
            widgets.emplace_back(name, *area);
    }
    return widgets;
}

} // namespace

TEST_F(MatchTest, NamesAndHealthStayReadableWhereRobotsCrowd) {
    EnterQuietMatch(GameMode::DeathMatch);
    // The four bots stand on the corners of a patch 5 by 4 units: bot 3 is at 3 % 2 * 5 = 5 across
    // and 3 / 2 * 4 = 4 deep, by whole division.
    const Vec3 spot = Me().Position() + Vec3(0, 0, 25);
    for (int bot = 0; bot < 4; ++bot)
        Foe(bot).Agent().Warp(spot + Vec3(float(bot % 2) * 5, 0, float(bot / 2) * 4));
    Game.Wait(1);

    const std::vector<SeenText> crowd = TextsOverRobots();
    int clear = 0;
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        clear += crowd[i].Alpha > 0.9f;
        // Only texts of different plates are compared, as a name and the health below it belong
        // together. A pair counts only when both are nearly opaque, since a plate that has faded
        // to give way may lie under another.
        for (std::size_t j = i + 1; j < crowd.size(); ++j)
            if (crowd[i].Plate != crowd[j].Plate && crowd[i].Alpha > 0.9f && crowd[j].Alpha > 0.9f)
                EXPECT_FALSE(crowd[i].Area.Overlaps(crowd[j].Area)) << crowd[i].Text << " and " << crowd[j].Text;
    }
    EXPECT_GE(clear, 5) << "the player's health and at least the nearest bot's name and health";
    for (int bot = 0; bot < 4; ++bot)
        EXPECT_TRUE(std::ranges::any_of(crowd, [&](const SeenText& text) {
            return text.Text == Foe(bot)._nickname && text.Alpha > 0.2f;
        })) << "every name still shows, if faintly";

    // Spread 40 units apart, the plates have no more reason to fade, so this catches one that
    // stays faint after the crowd has gone.
    for (int bot = 0; bot < 4; ++bot)
        Foe(bot).Agent().Warp(Me().Position() + Vec3(float(bot - 2) * 40, 0, 60));
    Game.Wait(1);
    const Rect pixels = Camera::Main()->PixelRect();
    for (const SeenText& text : TextsOverRobots())
        if (text.Area.Overlaps(pixels))
            EXPECT_GT(text.Alpha, 0.95f) << text.Text << " is clear again once the robots are apart";
}

TEST_F(MatchTest, PlatesThatMoveNeverPassOverThePlayersOwn) {
    EnterQuietMatch(GameMode::DeathMatch);
    // The plate hangs directly under its canvas, so the parent's canvas is the same pointer that
    // SeenText::Plate holds, and the two can be compared.
    const Canvas* mine = Me()._plate->GetTransform().Parent()->GetObject().GetComponent<Canvas>();
    // The two bots that do not run are parked at -40 and 40 across and 90 away, so that their
    // plates stay out of the runs.
    for (int bot = 2; bot < 4; ++bot)
        Foe(bot).Agent().Warp(Me().Position() + Vec3(float(bot - 2) * 80 - 40, 0, 90));
    // Bots run past the player at a robot's speed, across, in front and behind, in turn.
    const std::pair<Vec3, Vec3> runs[] = {{{-40, 0, 6}, {40, 0, 6}},
                                          {{40, 0, -4}, {-40, 0, 8}},
                                          {{0, 0, 40}, {0, 0, -20}},
                                          {{-30, 0, -10}, {30, 0, 20}},
                                          {{25, 0, 25}, {-25, 0, -5}}};
    int frames = 0;
    for (const auto& [from, to] : runs) {
        constexpr float Speed = 28, Step = 1.0f / 60;
        // The first run is 80 units long, so it takes 80 / 28 = 2.86 s, or about 171 steps. Small
        // steps matter here: a plate that covers the player's for a single frame must be caught.
        const float seconds = glm::length(to - from) / Speed;
        for (float t = 0; t < seconds; t += Step, ++frames) {
            const Vec3 at = Me().Position() + glm::mix(from, to, t / seconds);
            Foe(0).Agent().Warp(at);
            Foe(1).Agent().Warp(at + Vec3(6, 0, 3));
            Game.Wait(Step);
            const std::vector<SeenText> texts = TextsOverRobots();
            // The player's plate may show several texts, so each of them is held against each
            // readable text of the others. One at an alpha of 0.6 or less is taken as having given
            // way.
            for (const SeenText& own : texts)
                if (own.Plate == mine)
                    for (const SeenText& other : texts)
                        if (other.Plate != mine && other.Alpha > 0.6f)
                            EXPECT_FALSE(own.Area.Overlaps(other.Area))
                                << other.Text << " over " << own.Text << " on frame " << frames << " alpha "
                                << other.Alpha;
        }
    }
    EXPECT_GT(frames, 100);
    // Should a faded plate still lie over the player's, the drawing order has to keep the player's
    // on top; a higher sorting order is drawn later.
    for (const ShownGraphic& item : Canvases::Instance().Shown(true))
        if (item.Root != mine && dynamic_cast<Label*>(item.Target))
            EXPECT_LT(item.SortingOrder, mine->SortingOrder()) << "the player's plate is drawn over the others";
}

TEST_F(MatchTest, DamageNumbersGoBelowThePlatesAndEachOtherRatherThanCoverThem) {
    EnterQuietMatch(GameMode::DeathMatch);
    // A small crowd in front of the player, whose numbers rise into the plates above them.
    for (int bot = 0; bot < 3; ++bot)
        Foe(bot).Agent().Warp(Me().Position() + Vec3(float(bot - 1) * 7, 0, 14 + float(bot % 2) * 6));
    // The fourth bot is sent far off, so that the crowd is just the three that are hit.
    Foe(3).Agent().Warp(Me().Position() + Vec3(0, 0, 120));
    Game.Wait(1);

    int seen = 0, crossed = 0;
    for (const FeelEvent hit : {FeelEvent::DamageFloatingText, FeelEvent::CriticalDamageFloatingText})
        for (int bot = 0; bot < 3; ++bot) {
            FeelManager::Instance().Play(hit, Foe(bot)._anchorDamageText->Position(), 120);
            for (int frame = 0; frame < 30; ++frame) {
                Game.Wait(1.0f / 60);
                const std::vector<SeenText> plates = TextsOverRobots();
                const std::vector<Rect> shown = NumbersShown();
                for (std::size_t i = 0; i < shown.size(); ++i) {
                    // Counts a number once for each frame in which it can be read, so one number
                    // that shows for 20 frames adds 20. The limit on crossings below is a share of
                    // this sum.
                    ++seen;
                    for (const SeenText& text : plates)
                        if (text.Alpha > 0.6f)
                            EXPECT_FALSE(shown[i].Overlaps(text.Area))
                                << "a number of bot " << bot << " covers " << text.Text << " on frame " << frame;
                    // Stopping before i takes each pair once and keeps a number from being held
                    // against itself.
                    for (std::size_t j = 0; j < i; ++j)
                        crossed += shown[i].Overlaps(shown[j]);
                }
            }
        }
    EXPECT_GT(seen, 100) << "numbers were shown";
    // Where a crowd leaves no room near its robot, a number may still go over another.
    EXPECT_LT(crossed, seen / 20) << "numbers over numbers, of " << seen;
}

TEST_F(MatchTest, InATightCrowdDamageNumbersFindTheGapsBetweenEachOther) {
    EnterQuietMatch(GameMode::DeathMatch);
    // The seed is fixed, and the standard defines what this generator yields for it. Taking the
    // remainder, rather than a library distribution whose method is left to each implementation,
    // keeps the rolls themselves the same everywhere.
    std::mt19937 random(7);
    const auto roll = [&](int count) { return int(random() % unsigned(count)); };
    // Each number as it was last seen: since when it has shown its text, and whether it could be read.
    struct Seen {
        int Since = 0;
        std::string Text;
        bool IsShown = false;
    };
    std::map<const Label*, Seen> numbers;
    const GameObject& pool = *Ref(Ref(Scene::Instance().Find("BattleFeedbacks"))->FindChild("Effects"));
    // Starts above any stretch worth reporting, so that the first number to vanish replaces it.
    int shortest = 1000;
    // Six bots jostle in a patch of a few robots' widths, and are hit about ten times a second.
    const Vec3 centre = Me().Position() + Vec3(0, 0, 18);
    int seen = 0, crossed = 0;
    // Twenty seconds of play at 60 frames a second. Twice a second the bots are thrown to new
    // places, up to 10 units to each side of the centre and 7 in depth, so numbers that already
    // show find the crowd changed around them.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        if (frame % 30 == 0)
            for (int bot = 0; bot < 6; ++bot)
                Foe(bot).Agent().Warp(centre + Vec3(float(roll(21) - 10), 0, float(roll(15) - 7)));
        // One chance in six per frame makes about ten hits a second. One in four of them is
        // critical, as roll(4) gives 0, and the values run from 20 to 319, so the widths of the
        // texts differ.
        if (roll(6) == 0)
            FeelManager::Instance().Play(roll(4) ? FeelEvent::DamageFloatingText
                                                 : FeelEvent::CriticalDamageFloatingText,
                                         Foe(roll(6))._anchorDamageText->Position(), float(20 + roll(300)));
        Game.Wait(1.0f / 60);
        const std::vector<Rect> shown = NumbersShown();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            ++seen;
            for (std::size_t j = 0; j < i; ++j)
                crossed += shown[i].Overlaps(shown[j]);
        }
        // Walks the effects themselves, inactive ones included, because a number that was switched
        // off has to be found once more for its end to be noted. NumbersShown would simply no
        // longer list it.
        for (const Transform* effect : pool.GetTransform().Children())
            if (const Label* label = effect->GetObject().GetComponentInChildren<Label>(Inactive::Include);
                label && effect->GetObject().Name == "FloatingText") {
                const bool isActive = label->GetObject().IsActiveInHierarchy();
                Seen& number = numbers[label];
                // A label can be used again for another hit while it still shows. A changed text
                // therefore starts a new count, and the stretch of the number it replaced is not
                // entered in `shortest`.
                if (isActive && (!number.IsShown || number.Text != label->Text()) && label->Color.A > 0.6f)
                    number = {frame, label->Text(), true};
                else if (number.IsShown && (!isActive || label->Color.A <= 0.6f)) {
                    // A number first readable on frame 100 and faint or gone on frame 115 was
                    // shown for 15 frames. Those still readable when the loop ends are not
                    // counted.
                    shortest = std::min(shortest, frame - number.Since);
                    number.IsShown = false;
                }
            }
    }
    // Over 1200 frames this asks for more than 2.5 readable numbers per frame, which shows that
    // the patch really was packed.
    EXPECT_GT(seen, 3000) << "numbers were shown";
    // So packed, a number that finds no place near its robot clear of the others makes those under it give way, once
    // they have shown long enough to be read. It still goes over one that has not, now and then.
    EXPECT_LT(crossed, seen / 10) << "numbers over numbers, of " << seen;
    // Twelve frames are 0.2 s, the least time a number must stay readable, whether it gives way or
    // simply ends.
    EXPECT_GE(shortest, 12) << "a number gave way before it could be read, in frames";
}

TEST_F(MatchTest, AKillsTextStaysWholeWhileTheNumbersAroundItGiveWay) {
    EnterQuietMatch(GameMode::DeathMatch);
    const Vec3 centre = Me().Position() + Vec3(0, 0, 18);
    // Two rows of three, 4 units apart each way, so that the numbers of the neighbours reach the
    // kill's text over bot 0.
    for (int bot = 0; bot < 6; ++bot)
        Foe(bot).Agent().Warp(centre + Vec3(float(bot % 3 - 1) * 4, 0, float(bot / 3) * 4 - 2));
    Game.Wait(0.5f);
    FeelManager::Instance().Play(FeelEvent::EnemyDestroyedByPlayer, Foe(0)._anchorDamageText->Position(),
                                 std::string("Nice shot!"));
    const auto kill = [] {
        for (const Label* label : Scene::Instance().FindAll<Label>())
            if (label->Text() == "Nice shot!")
                return label;
        // The cast gives both returns the type const Label*; a bare nullptr would not agree with
        // the type deduced from the first return.
        return static_cast<const Label*>(nullptr);
    };
    for (int frame = 0; frame < 60; ++frame) {
        // A hit lands every third frame, twenty a second. As `frame` is then a multiple of 3,
        // frame % 6 is 0 or 3, so the hits alternate between bot 0, where the kill's text stands,
        // and bot 3 right behind it. Those on multiples of 12 are critical.
        if (frame % 3 == 0)
            FeelManager::Instance().Play(frame % 4 ? FeelEvent::DamageFloatingText
                                                   : FeelEvent::CriticalDamageFloatingText,
                                         Foe(frame % 6)._anchorDamageText->Position(), float(100 + frame));
        Game.Wait(1.0f / 60);
        const Label* text = kill();
        // Stops the test when the text is gone, before the next line reads its colour. A text that
        // was switched off fails as well, though its label can still be found.
        ASSERT_TRUE(text && text->GetObject().IsActiveInHierarchy()) << "on frame " << frame;
        EXPECT_GT(text->Color.A, 0.6f) << "on frame " << frame;
    }
}

TEST_F(MatchTest, AnAnnouncementAndAFloatingWordNeverShowOneOverTheOther) {
    Play("resize 1280x720");
    EnterQuietMatch(GameMode::ResourceBrawl);
    AnnouncersView& view = *Ref(Scene::Instance().FindFirst<AnnouncersView>());
    GameObject& banner = view.Banners.at(AnnouncerTypes::Dominating)->GetObject();
    const Camera& camera = *Camera::Main();
    const auto ground = [&camera](Vec2 pixel) {
        const Vec2 viewport = (pixel - camera.PixelRect().Min) / camera.PixelRect().Size();
        const Vec3 eye = camera.ViewportToWorldPoint({viewport, 1}), far = camera.ViewportToWorldPoint({viewport, 100});
        // Follows the view ray from depth 1 to depth 100 down to the height at which the player
        // stands. With eye.y = 20, far.y = -180 and the player at 0, the factor is (0 - 20) /
        // (-180 - 20) = 0.1, a tenth of the way along. The ray must not run level, or the divisor
        // would be 0.
        return eye + (far - eye) * ((Me().Position().y - eye.y) / (far.y - eye.y));
    };
    // The banner as it is drawn, from the moment it begins to show as it pops in from larger than it stays.
    const auto announcement = [&banner]() -> std::optional<Rect> {
        // No value means that the banner cannot be seen, so a frame with a hidden banner is told
        // apart from one where it shows but overlaps nothing. The low limit on alpha counts the
        // banner from its first faint frame.
        if (!banner.IsActiveInHierarchy() || banner.GetComponent<CanvasGroup>()->Alpha < 0.01f)
            return std::nullopt;
        return RectTransform::Of(*Ref(banner.FindChild("Ribbon"))).WorldRect();
    };
    const auto word = [] {
        // Unlike the damage numbers, the word counts from an alpha just above 0, because it may
        // not lie under the banner even while it fades.
        for (Label* label : Scene::Instance().FindAll<Label>())
            if (label->Text() == "Wrecked!" && label->GetObject().IsActiveInHierarchy() && label->Color.A > 0.01f) {
                const Rect box = label->GetRect().WorldRect();
                const Vec2 half = label->TextSize() * (box.Width() / label->GetRect().LocalRect().Width() / 2);
                return std::optional(Rect{box.Center() - half, box.Center() + half});
            }
        return std::optional<Rect>();
    };

    const Rect area = RectTransform::Of(view.GetObject()).WorldRect();
    int together = 0;
    for (const float rise : {-0.5f, 0.0f, 0.4f})
        for (const bool wordFirst : {true, false}) {
            // A fraction of the banner area's height sets the word below, on or above its middle,
            // so it has to find room in different directions.
            const Vec3 cue = ground(area.Center() + Vec2(0, rise * area.Height()));
            const auto say = [cue] {
                FeelManager::Instance().Play(FeelEvent::EnemyDestroyedByPlayer, cue, std::string("Wrecked!"));
            };
            const auto announce = [&view] { AnnouncersViewModel(view).ShowAnnouncer(AnnouncerTypes::Dominating); };
            wordFirst ? say() : announce();
            // The second of the two comes 0.15 s after the first, while the first is still on the
            // screen, so each order tests which one makes room for the other.
            Game.Wait(0.15f);
            wordFirst ? announce() : say();
            for (int frame = 0; frame < 90; ++frame) {
                Game.Wait(1.0f / 60);
                const auto announced = announcement();
                const auto said = word();
                if (!announced || !said)
                    continue;
                ++together;
                EXPECT_FALSE(said->Overlaps(*announced))
                    << "the word played " << rise << " of the banner's height above its middle, "
                    << (wordFirst ? "before" : "after") << " it, shows under it on frame " << frame;
            }
            // Both must be gone before the next round, as word() takes the first label with this
            // text and could otherwise return the one from this round.
            Game.Wait(2);
        }
    EXPECT_GT(together, 100) << "frames in which both showed";
}

// Plates pass under it, numbers pop beside it, an announcement comes and goes, and the camera follows the player and
// shakes with the kill: none of it moves a word that shows, but for its own rise.
TEST_F(MatchTest, AFloatingWordMovesOnlyAsItsAnimationMovesIt) {
    Play("resize 1280x720");
    EnterQuietMatch(GameMode::DeathMatch);
    AnnouncersView& view = *Ref(Scene::Instance().FindFirst<AnnouncersView>());
    const Camera& camera = *Camera::Main();
    const auto ground = [&camera](Vec2 pixel) {
        const Vec2 viewport = (pixel - camera.PixelRect().Min) / camera.PixelRect().Size();
        const Vec3 eye = camera.ViewportToWorldPoint({viewport, 1}), far = camera.ViewportToWorldPoint({viewport, 100});
        return eye + (far - eye) * ((Me().Position().y - eye.y) / (far.y - eye.y));
    };
    // Where the word shows on the screen, and where its animation has put it within its effect, in screen pixels.
    struct Seen {
        Vec2 Shown, Animated;
    };
    const auto word = []() -> std::optional<Seen> {
        for (Label* label : Scene::Instance().FindAll<Label>())
            if (label->Text() == "Wrecked!" && label->GetObject().IsActiveInHierarchy() && label->Color.A > 0.01f) {
                RectTransform& rect = label->GetRect();
                // World width over local width includes the label's own scale, which the pop
                // animation changes. Dividing by that scale leaves pixels per unit of the parent,
                // in which the anchored position is measured. For 300 pixels, 100 units and a
                // scale of 1.5 this is 2, so a rise of 10 units is 20 pixels.
                const float perUnit =
                    rect.WorldRect().Width() / rect.LocalRect().Width() / label->GetTransform().LocalScale().x;
                return Seen{rect.WorldRect().Center(), rect.AnchoredPosition() * perUnit};
            }
        return std::nullopt;
    };

    const Rect area = RectTransform::Of(view.GetObject()).WorldRect();
    int compared = 0;
    for (const float rise : {-0.6f, 0.0f, 0.5f})
        for (const int announceAt : {0, 10, 40}) {
            const Vec2 at = area.Center() + Vec2(0, rise * area.Height());
            const Vec3 cue = ground(at), home = Me().Position();
            // The bots start 120 pixels apart and 60 below the word, then drift away from the
            // camera, which carries their plates towards it.
            for (int bot = 0; bot < 3; ++bot)
                Foe(bot).Agent().Warp(ground(at + Vec2(float(bot - 1) * 120, -60)));
            FeelManager::Instance().Play(FeelEvent::EnemyDestroyedByPlayer, cue, std::string("Wrecked!"));
            std::optional<Seen> before;
            for (int frame = 0; frame < 90; ++frame) {
                if (frame == announceAt)
                    AnnouncersViewModel(view).ShowAnnouncer(AnnouncerTypes::TripleKill);
                for (int bot = 0; bot < 3; ++bot)
                    Foe(bot).Agent().Warp(Foe(bot).Position() + Vec3(float(bot - 1) * 0.3f, 0, 0.25f));
                // Each position is reckoned from `home` and the frame number, so the player moves
                // evenly whatever else happens in the match.
                Me().Agent().Warp(home + Vec3(0.15f * float(frame), 0, 0.1f * float(frame)));
                if (frame % 4 == 0)
                    FeelManager::Instance().Play(FeelEvent::DamageFloatingText,
                                                 Foe(frame / 4 % 3)._anchorDamageText->Position(), float(50 + frame));
                Game.Wait(1.0f / 60);
                const std::optional<Seen> now = word();
                if (before && now) {
                    ++compared;
                    // Compares the two movements, not the places. A word that rose 3 pixels on the
                    // screen while its animation rose 3 gives 0; one that also slid 8 sideways
                    // gives 8 and fails.
                    const float moved = glm::distance(now->Shown - before->Shown, now->Animated - before->Animated);
                    EXPECT_LT(moved, 0.5f)
                        << "the word played " << rise << " of the banner's height above its middle "
                        << "moved by itself in pixels on frame " << frame << ", announced on frame " << announceAt;
                }
                // Also stored when the word was not seen, so after a gap there is nothing to
                // compare with and a new appearance is not taken for a jump.
                before = now;
            }
            // The player goes back before the next round, which casts its screen points to the
            // ground through the camera that follows.
            Me().Agent().Warp(home);
            Game.Wait(2);
        }
    EXPECT_GT(compared, 300) << "frames in which the word showed after a frame in which it showed";
}

// Each kill brings a row below the last, which slides in from the left as it fades in. A word keeps clear of the rows
// that show, of one that comes in its own frame and of the next one, and never hops; one that a row beyond those comes
// over is gone at once.
TEST_F(MatchTest, AWordKeepsClearOfTheKillFeedsRowsAndOfTheNextOne) {
    EnterQuietMatch(GameMode::DeathMatch);
    GameplayWindow& window = GameplayWindow::Current();
    const Camera& camera = *Camera::Main();
    const auto ground = [&camera](Vec2 pixel) {
        const Vec2 viewport = (pixel - camera.PixelRect().Min) / camera.PixelRect().Size();
        const Vec3 eye = camera.ViewportToWorldPoint({viewport, 1}), far = camera.ViewportToWorldPoint({viewport, 100});
        return eye + (far - eye) * ((Me().Position().y - eye.y) / (far.y - eye.y));
    };
    // A row counts as soon as it starts to fade in. It is still sliding then, so its area is read
    // anew on each frame.
    const auto rowsShown = [] {
        std::vector<Rect> plates;
        for (KillInfo* row : Scene::Instance().FindAll<KillInfo>())
            if (row->GetObject().IsActiveInHierarchy() && row->GetObject().GetComponent<CanvasGroup>()->Alpha > 0.01f)
                plates.push_back(row->Plate().WorldRect());
        return plates;
    };
    struct Seen {
        Rect Area;
        Vec2 Shown, Animated;
    };
    const auto word = []() -> std::optional<Seen> {
        for (Label* label : Scene::Instance().FindAll<Label>())
            if (label->Text() == "Wrecked!" && label->GetObject().IsActiveInHierarchy() && label->Color.A > 0.01f) {
                RectTransform& rect = label->GetRect();
                const Rect box = rect.WorldRect();
                // This ratio still includes the label's own scale, as the size of the letters
                // needs it. The animated position is measured in the parent's units, so the scale
                // is divided out for it below.
                const float perUnit = box.Width() / rect.LocalRect().Width();
                const Vec2 half = label->TextSize() * (perUnit / 2);
                return Seen{{box.Center() - half, box.Center() + half},
                            box.Center(),
                            rect.AnchoredPosition() * perUnit / label->GetTransform().LocalScale().x};
            }
        return std::nullopt;
    };
    const auto addRow = [&window] { window.AddKillInfo({"Basher", std::nullopt, "Tinker", KillViewType::NotPlayer}); };

    struct Case {
        int Before;             ///< Rows that show when the word is played.
        bool SameFrame;         ///< A row comes in the word's own frame.
        std::vector<int> Later; ///< The frames at which further rows come.
        float Slot;             ///< Where the word is played, in rows from the top of the feed.
        bool Stays;             ///< Whether the word shows for most of its time.
    };
    RectTransform& feed = RectTransform::Of(*Ref(Scene::Instance().Find("KillFeed")));
    // In the first four cases the rows that come fill at most the slot in which the word was
    // played, so a word that kept the next row free can stay. In the last, the word's own frame
    // brings row 1 and frames 10 and 20 bring rows 2 and 3. The third is beyond what the word
    // allowed for, so it may be cut short.
    for (const auto& [before, sameFrame, later, slot, stays] :
         {Case{0, true, {}, 0.5f, true}, Case{1, true, {}, 1.5f, true}, Case{1, false, {20}, 1.5f, true},
          Case{2, true, {15}, 3.5f, true}, Case{0, true, {10, 20}, 1.5f, false}}) {
        for (int row = 0; row < before; ++row)
            addRow();
        // Lets the earlier rows fade in, so that they show when the word looks for its place.
        Game.Wait(0.3f);
        const Rect column = feed.WorldRect();
        // Converts the feed's units to pixels and takes a plate with its gap as one row. Slot 1.5
        // is then the middle of the second row, counted down from the top.
        const float rowHeight = column.Height() / feed.LocalRect().Height() * (KillInfo::PlateHeight + KillInfo::Gap);
        const Vec2 at(column.Min.x + column.Width() / 4, column.Max.y - rowHeight * slot);
        // The word is played before the row of the same frame is added, so it has to reckon with a
        // row that was not there when it was asked for.
        FeelManager::Instance().Play(FeelEvent::EnemyDestroyedByPlayer, ground(at), std::string("Wrecked!"));
        if (sameFrame)
            addRow();
        std::optional<Seen> last;
        int shown = 0;
        for (int frame = 0; frame < 90; ++frame) {
            if (std::ranges::count(later, frame) > 0)
                addRow();
            Game.Wait(1.0f / 60);
            const std::optional<Seen> now = word();
            if (now) {
                ++shown;
                for (const Rect& row : rowsShown())
                    EXPECT_FALSE(now->Area.Overlaps(row))
                        << before << " rows before, frame " << frame << ": the word shows under a row";
                if (last)
                    EXPECT_LT(glm::distance(now->Shown - last->Shown, now->Animated - last->Animated), 0.5f)
                        << before << " rows before: the word moved by itself on frame " << frame;
            }
            last = now;
        }
        // The show of 1.3 s is 78 frames, of which more than 60 must be seen. A word that may be
        // cut short has no such limit, and only the overlap and movement checks above hold for it.
        if (stays)
            EXPECT_GT(shown, 60) << before << " rows before: frames in which the word showed, of its 1.3 s";
        // The cases count their rows from an empty feed, so the rows of this one need time to
        // leave.
        Game.Wait(3);
    }
}

TEST_F(MatchTest, AWordWithNoRoomBesideAnAnnouncementWaitsUntilItHasGone) {
    EnterQuietMatch(GameMode::DeathMatch);
    Game.Wait(0.5f);
    FeedbackPool& pool =
        *Ref(Ref(Ref(Scene::Instance().Find("BattleFeedbacks"))->FindChild("Effects"))->GetComponent<FeedbackPool>());
    // An announcement as large as the screen leaves no place for the word.
    std::vector<Rect> announced{Camera::Main()->PixelRect()};
    // The span points into `announced`, which is captured by reference. Clearing or filling the
    // vector below therefore changes what the pool is told on its next call, with no need to set
    // Passing again.
    pool.Passing = [&announced] { return std::span<const Rect>(announced); };
    // Alpha is not tested here, since a waiting word may well have an active label; the loops
    // below decide what its alpha means.
    const auto word = []() -> const Label* {
        for (const Label* label : Scene::Instance().FindAll<Label>())
            if (label->Text() == "Wrecked!" && label->GetObject().IsActiveInHierarchy())
                return label;
        return nullptr;
    };

    for (const float standing : {1.0f, 2.5f}) {
        FeelManager::Instance().Play(FeelEvent::EnemyDestroyedByPlayer, Me()._anchorDamageText->Position(),
                                     std::string("Wrecked!"));
        for (int frame = 0; frame < RoundToInt(standing * 60); ++frame) {
            Game.Wait(1.0f / 60);
            const Label* waiting = word();
            EXPECT_TRUE(!waiting || waiting->Color.A == 0)
                << "the word shows under the announcement on frame " << frame;
        }
        announced.clear();
        int shown = 0;
        for (int frame = 0; frame < 120; ++frame) {
            Game.Wait(1.0f / 60);
            if (const Label* label = word(); label && label->Color.A > 0.3f) {
                // Only the first visible frame is checked. A scale under 0.9 shows that the
                // animation did not run on unseen while the word waited, or it would appear
                // already at full size.
                if (shown++ == 0)
                    EXPECT_LT(label->GetTransform().LocalScale().x, 0.9f) << "it pops in, from the start of its show";
            }
        }
        if (standing < 2)
            EXPECT_GT(shown, 60) << "frames in which the word showed once the announcement had gone, of its 1.3 s";
        else
            EXPECT_EQ(shown, 0)
                << "a word that waited longer than an announcement stands no longer tells of its moment";
        // The next round needs the screen covered again before its word is played.
        announced = {Camera::Main()->PixelRect()};
    }
}

TEST_F(MatchTest, NoPlateShowsUnderTheAdBanner) {
    EnterQuietMatch(GameMode::DeathMatch);
    Common::Ads::AdManager::Instance().Parameters.SetEnableInterstitials(true);
    Common::Ads::AdManager::Instance().SetBanner(true); // As later players have it.
    Game.Wait(1);
    RectTransform& banner = Ref(Scene::Instance().FindFirst<HouseAdView>())->BannerArea();
    ASSERT_TRUE(Canvases::Instance().VisibleArea(banner.GetObject()));

    // The walls keep robots from the bottom edge here, so the banner comes up to a crowd instead.
    for (int bot = 0; bot < 3; ++bot)
        Foe(bot).Agent().Warp(Me().Position() + Vec3(float(bot - 1) * 12, 0, 30));
    Game.Wait(1);
    const std::vector<SeenText> before = TextsOverRobots();
    // The iterator points into `before`, which is not changed afterwards, so the area it leads to
    // can still be read once the banner has moved.
    const auto name = std::ranges::find(before, Foe(1)._nickname, &SeenText::Text);
    ASSERT_NE(name, before.end());
    // Only the height changes: the banner is brought level with the name as it was drawn a moment
    // ago, so the plate has to react to a widget that moved while its robot stood still.
    banner.GetTransform().SetPosition(Vec3(banner.GetTransform().Position().x, name->Area.Center().y, 0));
    Game.Wait(1);
    const Rect area = *Canvases::Instance().VisibleArea(banner.GetObject());
    const std::vector<SeenText> after = TextsOverRobots();
    for (const SeenText& text : after)
        if (text.Area.Overlaps(area))
            EXPECT_LT(text.Alpha, 0.05f) << text.Text << " shows under the banner";
    // Either outcome counts as giving way: the name is no longer among the texts shown, or it has
    // faded. A name still at 0.9 or more means that the plate took no notice.
    const auto moved = std::ranges::find(after, Foe(1)._nickname, &SeenText::Text);
    EXPECT_TRUE(moved == after.end() || moved->Alpha < 0.9f) << "the plate that the banner would cover gave way";
}

TEST_F(MatchTest, APlateShowsWholeBelowTheScoresOrNotAtAll) {
    // The team scores leave the corners above them free, where nothing else keeps plates from the top edge.
    EnterQuietMatch(GameMode::TeamDeathMatch);
    const Camera& camera = *Camera::Main();
    const Rect pixels = camera.PixelRect();
    GameObject* scores = Ref(Scene::Instance().Find("TeamDeathMatch"))->FindChild("TeamA");
    const std::optional<Rect> row = scores ? Canvases::Instance().VisibleArea(*scores) : std::nullopt;
    ASSERT_TRUE(row) << "the team scores show";
    // Heights grow upwards on the screen, so the row's smallest y is its lower edge and the limit
    // for the plates.
    const float top = row->Min.y;
    const auto ground = [&](Vec2 screen) {
        const Vec3 eye = camera.ViewportToWorldPoint({screen, 1}), far = camera.ViewportToWorldPoint({screen, 100});
        return eye + (far - eye) * ((Me().Position().y - eye.y) / (far.y - eye.y));
    };
    int whole = 0, frames = 0;
    // A bot walks up past the scores and out of the screen over its top edge, at a robot's pace, in a corner, the
    // middle and beyond a side.
    for (const auto& [from, to] :
         {std::pair(Vec2(0.9f, 0.6f), Vec2(0.9f, 1.1f)), std::pair(Vec2(0.1f, 0.6f), Vec2(0.1f, 1.1f)),
          std::pair(Vec2(0.5f, 0.6f), Vec2(0.5f, 1.1f)), std::pair(Vec2(0.8f, 1.1f), Vec2(1.1f, 0.6f))}) {
        constexpr float Step = 1.0f / 60;
        const Vec3 start = ground(from), end = ground(to);
        const float seconds = glm::distance(start, end) / 10;
        Foe(0).Agent().Warp(start);
        // The jump to the start is not part of the walk. Half a second lets the plate settle there
        // before its frames are judged.
        Game.Wait(0.5f);
        for (float t = 0; t < seconds; t += Step, ++frames) {
            Foe(0).Agent().Warp(glm::mix(start, end, t / seconds));
            Game.Wait(Step);
            for (const SeenText& text : TextsOverRobots())
                if (text.Plate == Foe(0)._plate->GetTransform().Parent()->GetObject().GetComponent<Canvas>() &&
                    text.Alpha > 0.02f && text.Area.Overlaps(pixels)) {
                    // One pixel of tolerance covers rounding at the edges. The upper limit is the
                    // scores' lower edge even in the corners beside them, where the screen itself
                    // would leave more room.
                    const bool within = text.Area.Min.x >= pixels.Min.x - 1 && text.Area.Max.x <= pixels.Max.x + 1 &&
                                        text.Area.Min.y >= pixels.Min.y - 1 && text.Area.Max.y <= top + 1;
                    // Adds 1 for each text seen whole. Without this count, a plate that stayed
                    // hidden all the way would pass.
                    whole += within;
                    EXPECT_TRUE(within) << text.Text
                                        << " is cut by the screen's edge, or reaches above the scores, on frame "
                                        << frames;
                }
        }
    }
    EXPECT_GT(whole, 50) << "the plate showed while it could";
}

TEST_F(MatchTest, APlateBesideASideOfTheScreenStaysWholeWhileItsRobotWalks) {
    EnterQuietMatch(GameMode::DeathMatch);
    int whole = 0;
    for (const char* size : {"540x1260", "540x960", "1280x720"}) {
        Play(fmt::format("resize {}", size));
        const Camera& camera = *Camera::Main();
        // Read after the resize, as the pixel area differs for each of the three shapes of screen.
        const Rect pixels = camera.PixelRect();
        const auto ground = [&](Vec2 screen) {
            const Vec3 eye = camera.ViewportToWorldPoint({screen, 1}), far = camera.ViewportToWorldPoint({screen, 100});
            return eye + (far - eye) * ((Me().Position().y - eye.y) / (far.y - eye.y));
        };
        // At a robot's full pace, to either side and along it, where its plate has to be pushed in.
        for (const auto& [from, to] :
             {std::pair(Vec2(0.6f, 0.45f), Vec2(0.99f, 0.45f)), std::pair(Vec2(0.99f, 0.45f), Vec2(0.97f, 0.25f)),
              std::pair(Vec2(0.4f, 0.5f), Vec2(0.01f, 0.5f))}) {
            // Nearly three times the pace of the walk past the scores, so a plate that follows its
            // robot with a delay would be carried over the side.
            constexpr float Step = 1.0f / 60, Pace = 28;
            const Vec3 start = ground(from), end = ground(to);
            const float seconds = glm::distance(start, end) / Pace;
            Foe(0).Agent().Warp(start);
            Game.Wait(0.5f);
            for (float t = 0; t < seconds; t += Step) {
                Foe(0).Agent().Warp(glm::mix(start, end, t / seconds));
                Game.Wait(Step);
                for (const SeenText& text : TextsOverRobots())
                    if (text.Plate == Foe(0)._plate->GetTransform().Parent()->GetObject().GetComponent<Canvas>() &&
                        text.Alpha > 0.02f && text.Area.Overlaps(pixels)) {
                        // Only the sides are judged here; the height is left to the other tests.
                        const bool within = text.Area.Min.x >= pixels.Min.x - 1 && text.Area.Max.x <= pixels.Max.x + 1;
                        whole += within;
                        EXPECT_TRUE(within) << text.Text << " is cut by the side of the screen at " << size
                                            << ", walking from " << from.x << " to " << to.x << " at " << t << " s";
                    }
            }
        }
    }
    EXPECT_GT(whole, 100) << "the plate showed while it could";
}

/// A deathmatch with both booster buttons showing, and the bots standing still.
class PlatesBesideBoosters : public BoostersTest {
protected:
    // The boosters are unlocked before the match starts, so that it opens with both of their
    // buttons. The widgets are measured once it runs.
    void SetUp() override {
        BoostersTest::SetUp();
        Manager().UnlockBooster(Shield, 2);
        Manager().UnlockBooster(EMField, 2);
        EnterQuietMatch(GameMode::DeathMatch);
        Pixels = Camera::Main()->PixelRect();
        Widgets = ScreenWidgets();
        // ScreenWidgets leaves out what does not show, so a smaller count would quietly weaken the
        // tests that go through the list.
        ASSERT_EQ(Widgets.size(), 5u);
    }

    /// The ground under a point of the screen, from 0 to 1 across it.
    static Vec3 Ground(Vec2 screen) {
        const Camera& camera = *Camera::Main();
        const Vec3 eye = camera.ViewportToWorldPoint({screen, 1}), far = camera.ViewportToWorldPoint({screen, 100});
        return eye + (far - eye) * ((Me().Position().y - eye.y) / (far.y - eye.y));
    }

    // Measured once in SetUp, so the tests rely on the widgets staying where they are.
    std::vector<std::pair<std::string, Rect>> Widgets;
    Rect Pixels;
};

TEST_F(PlatesBesideBoosters, PlatesKeepClearOfTheBattleScreensWidgetsAndEdges) {
    const Rect& pixels = Pixels;
    int hidden = 0;
    // Two bots side by side go along the widgets and the edges of the screen, so that one's plate rises into them.
    for (const Vec2 screen :
         {Vec2(0.5f, 0.86f), Vec2(0.5f, 0.8f), Vec2(0.75f, 0.84f), Vec2(0.7f, 0.75f), Vec2(0.1f, 0.85f),
          Vec2(0.9f, 0.15f), Vec2(0.9f, 0.3f), Vec2(0.99f, 0.5f), Vec2(0.01f, 0.6f)}) {
        const Vec3 ground = Ground(screen);
        Foe(0).Agent().Warp(ground);
        // Half a unit apart, the two plates compete for the same place, and the one that is pushed
        // away has to go towards the widget or the edge.
        Foe(1).Agent().Warp(ground + Vec3(0.5f, 0, -1));
        Game.Wait(1);
        for (const SeenText& text : TextsOverRobots()) {
            // A plate that found no room may fade out instead, which is allowed anywhere. These
            // are counted, as without one the spots would not have put the plates under pressure.
            if (text.Alpha < 0.05f) {
                ++hidden;
                continue;
            }
            if (text.Area.Overlaps(pixels))
                EXPECT_TRUE(text.Area.Min.x >= pixels.Min.x - 1 && text.Area.Max.x <= pixels.Max.x + 1 &&
                            text.Area.Min.y >= pixels.Min.y - 1 && text.Area.Max.y <= pixels.Max.y + 1)
                    << text.Text << " is cut by the screen's edge with the bots at " << screen.x << ", " << screen.y;
            for (const auto& [name, area] : Widgets)
                EXPECT_FALSE(text.Area.Overlaps(area))
                    << text.Text << " shows under " << name << " with the bots at " << screen.x << ", " << screen.y;
        }
    }
    EXPECT_GT(hidden, 0) << "some plate was made to go under a widget";
}

TEST_F(PlatesBesideBoosters, DamageNumbersKeepWithinTheScreenAndOffItsWidgets) {
    const Rect& pixels = Pixels;
    // Hits over each widget, at the screen's sides, and beside the clock along the top.
    std::vector<Vec2> places{Vec2(0, 0.5f), Vec2(1, 0.4f), Vec2(0.4f, 0.99f), Vec2(0.6f, 0.99f)};
    // Turns a widget's middle from pixels into the 0 to 1 range that Ground takes, so the hit
    // lands right behind the widget, where its number may not stay.
    for (const auto& [name, area] : Widgets)
        places.push_back((area.Center() - pixels.Min) / pixels.Size());
    int seen = 0;
    for (const Vec2 place : places)
        for (const FeelEvent hit : {FeelEvent::DamageFloatingText, FeelEvent::CriticalDamageFloatingText}) {
            FeelManager::Instance().Play(hit, Ground(place), 1200);
            for (int frame = 0; frame < 20; ++frame) {
                Game.Wait(1.0f / 60);
                for (const Rect& number : NumbersShown()) {
                    ++seen;
                    EXPECT_TRUE(number.Min.x >= pixels.Min.x - 1 && number.Max.x <= pixels.Max.x + 1 &&
                                number.Min.y >= pixels.Min.y - 1 && number.Max.y <= pixels.Max.y + 1)
                        << "a number played at " << place.x << ", " << place.y << " is cut by the screen's edge";
                    for (const auto& [name, area] : Widgets)
                        EXPECT_FALSE(number.Overlaps(area))
                            << "a number played at " << place.x << ", " << place.y << " covers " << name;
                }
            }
            // Lets the number finish, so that the next place is judged by its own hit alone.
            Game.Wait(2);
        }
    EXPECT_GT(seen, 100) << "numbers were shown";

    // A hit on a robot out of sight shows nothing on the screen.
    for (const Vec2 place : {Vec2(-0.3f, 0.5f), Vec2(1.3f, 0.3f), Vec2(0.5f, -0.3f)}) {
        FeelManager::Instance().Play(FeelEvent::DamageFloatingText, Ground(place), 1200);
        for (int frame = 0; frame < 20; ++frame) {
            Game.Wait(1.0f / 60);
            for (const Rect& number : NumbersShown())
                EXPECT_FALSE(number.Overlaps(pixels))
                    << "a number played at " << place.x << ", " << place.y << " shows on the screen";
        }
        Game.Wait(2);
    }
}

} // namespace QuorvexGames::Testing
