/*
 * Builds small canvases in code, advances frames with Step and compares the rectangles, text sizes
 * and version numbers that result. Sizes and anchored positions are in canvas units while world
 * rectangles are in screen pixels, and the root starts 1080 units wide on a screen 540 pixels
 * wide, so most expected numbers are half of what the set-up asks for. Anchors answer at once, but
 * layout groups and fitted labels are settled by a frame, which is why those tests step before
 * they look.
 */
#include "engine/canvas/Label.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/render/Display.h"
#include "support/engine/CanvasTest.h"

namespace QuorvexGames::Testing {
namespace {

using CanvasLayout = CanvasTest;

TEST_F(CanvasLayout, AnchoredRectanglesFollowTheScreen) {
    // The insets run left, top, right, bottom. On a screen of 540 by 960 pixels the bar reaches
    // from 20 / 2 = 10 to 540 - 60 / 2 = 510 across, and its top lies at 960 - 40 / 2 = 940, with
    // 100 / 2 = 50 pixels of height below it.
    RectTransform& bar = Root.CreateChild("Bar").DockTop(100, {20, 40, 60, 0});
    RectTransform& corner = bar.CreateChild("Corner").Place(Anchor::BottomRight, {-10, 10}, {40, 40});
    EXPECT_EQ(bar.WorldRect(), (Rect{{10, 890}, {510, 940}}));

    // The width is unchanged, so the scale stays at one half and the extra height becomes extra
    // units: 1260 * 2 = 2520. The corner is read through two levels of anchors with no frame
    // between: the bar's bottom is now at 1190, and the corner starts 10 / 2 = 5 above it.
    Display::Instance().Resize({540, 1260});
    EXPECT_EQ(Root.Size(), Vec2(1080, 2520));
    EXPECT_EQ(corner.WorldRect(), (Rect{{485, 1195}, {505, 1215}}));

    auto& scaler = Add<CanvasScaler>(Root);
    scaler.ScaleMode = CanvasScaler::Mode::MatchWidthOrHeight;
    // A match of 1 goes by height alone, so the root is 1920 units high again however tall the
    // screen is.
    scaler.Match = 1;
    Step();
    EXPECT_NEAR(Root.Size().y, 1920, 0.01f);
}

TEST_F(CanvasLayout, MovingOrReparentingKeepsWhatWasAskedFor) {
    RectTransform &a = Box(Root, {100, 100}, {200, 200}), &b = Box(Root, {400, 600}, {400, 400});
    RectTransform& item = a.CreateChild("Item");
    // The position is in pixels. The box covers 50 to 150, so its centre is at 100, and 10 pixels
    // to the right of that is an anchored x of 20 units.
    item.GetTransform().SetPosition({110, 100, 0});
    EXPECT_EQ(item.AnchoredPosition(), Vec2(20, 0));

    const Rect before = item.WorldRect();
    item.GetTransform().SetParent(&b.GetTransform(), Keep::World);
    // Resizing the new parent and back makes the item work out its place again from its stored
    // anchors. A rectangle that was only right at the moment of the move would show up here.
    b.SetSizeDelta({500, 500});
    b.SetSizeDelta({400, 400});
    EXPECT_EQ(item.WorldRect(), before);

    // With its anchors stretched and its local values kept, the item must fill whichever parent it
    // has, so it takes on the rectangle of the first box exactly.
    item.Stretch().GetTransform().SetParent(&a.GetTransform(), Keep::Local);
    EXPECT_EQ(item.WorldRect(), a.WorldRect());
}

TEST_F(CanvasLayout, AColumnFitsItsChildrenAndOnlyMovesThemWhenTheyChange) {
    RectTransform& column = Root.CreateChild("Column").DockTop(0);
    auto& group = Add<LayoutGroup>(column, Flow::Vertical, 10.0f);
    group.FitsContent = group.StretchesAcross = true;
    group.Padding = Insets::All(20);
    RectTransform &first = Box(column, {}, {50, 100}), &second = Box(column, {}, {50, 200});
    Step();
    // Padding, both children and one gap: 20 + 100 + 10 + 200 + 20 = 350. The second child starts
    // 130 units down, at pixel 960 - 65 = 895, and its width of 50 gives way to the column's width
    // less the padding.
    EXPECT_EQ(column.Size().y, 350);
    EXPECT_EQ(second.WorldRect(), (Rect{{10, 795}, {530, 895}}));

    // Moving a child by hand is not a reason to arrange the column again, so an animation can
    // shift a row sideways without the layout pulling it back.
    second.SetAnchoredX(500);
    Step();
    EXPECT_EQ(second.AnchoredPosition().x, 500);

    // A hidden child leaves no gap behind: the second moves up to just below the padding, at 960 -
    // 10 = 950. Arranging the column again also undoes the shift made above.
    first.GetObject().SetActive(false);
    Step();
    EXPECT_EQ(second.WorldRect(), (Rect{{10, 850}, {530, 950}}));
}

TEST_F(CanvasLayout, AWrappedLabelSizesItsColumnWithinOneFrame) {
    RectTransform& column = Root.CreateChild("Column").Place(Anchor::Top, {}, {300, 0});
    auto& group = Add<LayoutGroup>(column, Flow::Vertical);
    group.FitsContent = group.StretchesAcross = true;
    // The starting width of 2000 would hold the text on one line. The column has to narrow the
    // label to 300 before the label measures its height, and the column's own height can only
    // follow after that, all within the single Step below.
    Add<Label>(Box(column, {}, {2000, 10}), "wide words need many lines", TextStyle{.Size = 50, .Wrap = true})
        .SetFitsHeight(true);
    Step();
    EXPECT_FLOAT_EQ(column.Size().y, 3 * 60);
}

TEST_F(CanvasLayout, ALabelFitsWhereverItIsAddedOrMoved) {
    // This object is created without a rectangle of its own, so whatever tells the canvas about a
    // label further down has to pass through it.
    GameObject& plain = GameObject::Create("Plain", &Box(Root, {}, {500, 500}).GetTransform());
    RectTransform& row = RectTransform::Of(plain.CreateChild("Row"));
    RectTransform& item = Box(row, {}, {10, 10});
    // The frame lets the canvas settle while nothing in it fits its text; the label then arrives
    // in a hierarchy that has already been laid out.
    Step();
    auto& label = Add<Label>(item, "words", TextStyle{.Size = 50});
    label.SetFitsWidth(true);
    Step();
    const float width = item.Size().x;
    EXPECT_EQ(width, label.TextSize().x);
    EXPECT_GT(width, 10);

    RectTransform& elsewhere = Box(Root, {}, {10, 10});
    // An ancestor moves rather than the label itself, and the text changes before any frame has
    // passed. The label must still be found under its new parent.
    row.GetTransform().SetParent(&elsewhere.GetTransform(), Keep::Local);
    label.SetText("many more words");
    Step();
    EXPECT_EQ(item.Size().x, label.TextSize().x);
    EXPECT_GT(item.Size().x, width);

    label.SetFitsWidth(false);
    // The only label that fitted its text has given that up, so no mark may be left on the root,
    // even though the branch changed parents in between.
    EXPECT_EQ(Root.GetTransform().MarksWithin(), 0);
}

TEST_F(CanvasLayout, ALabelsTextLiesWhereItIsAlignedAndWhatIsDrawnOverItAndTakesTouchesCoversIt) {
    RectTransform& panel = Box(Root, {100, 100}, {600, 200});
    Add<Image>(panel).RaycastTarget = true;
    auto& label = Add<Label>(Box(panel, {0, 0}, {600, 200}), "words",
                             TextStyle{.Size = 50, .Align = TextAlign::Left, .Vertical = VerticalAlign::Top});
    RectTransform& over = Box(Root, {100, 100}, {600, 200});
    auto& cover = Add<Image>(over);
    Step();
    const Rect own = label.GetRect().LocalRect(), text = label.TextRect();
    EXPECT_FLOAT_EQ(text.Min.x, own.Min.x);
    EXPECT_FLOAT_EQ(text.Max.y, own.Max.y);
    EXPECT_NEAR(text.Width(), label.TextSize().x, 0.01f);
    EXPECT_NEAR(text.Height(), label.TextSize().y, 0.01f);
    EXPECT_LT(text.Width(), own.Width() / 2);

    const Vec2 middle = label.GetRect().WorldRect().Center();
    // The shown canvases are fetched anew on each call, so each expectation sees the latest change
    // without a frame in between.
    const auto covered = [&] { return Canvases::IsCovered(label, middle, Canvases::Instance().Shown(false)); };
    EXPECT_FALSE(covered()) << "its own panel, and one over it that takes no touches";
    cover.RaycastTarget = true;
    EXPECT_TRUE(covered());
    // As the first sibling, the cover is drawn before the panel and its label, and what lies
    // beneath cannot cover, even if it takes touches.
    over.GetTransform().SetSiblingIndex(0);
    EXPECT_FALSE(covered()) << "drawn before it";
}

TEST_F(CanvasLayout, ACanvasShowsOnceWhereverItOrAnObjectAboveItGoes) {
    GameObject& holder = GameObject::Create("Holder");
    Add<Label>(holder.CreateChild("Inner").AddComponent<Canvas>().GetRect(), "inner");
    // Counts how often the text turns up in the description of the screen. Zero would mean the
    // canvas was lost, two that it was shown both by itself and through a canvas above it.
    const auto shown = [] {
        return std::ranges::count(Canvases::Instance().Describe(), std::string("inner"), &ScreenItem::Text);
    };
    Step();
    EXPECT_EQ(shown(), 1);

    // The canvas itself stays where it is in its holder; only the holder moves. The inner canvas
    // turns from a root into a nested one and back without hearing of a new parent of its own.
    holder.GetTransform().SetParent(&Root.GetTransform());
    Step();
    EXPECT_EQ(shown(), 1);
    holder.GetTransform().SetParent(nullptr);
    Step();
    EXPECT_EQ(shown(), 1);

    auto& around = holder.AddComponent<Canvas>();
    Step();
    EXPECT_EQ(shown(), 1);
    around.DestroyComponent();
    Step();
    EXPECT_EQ(shown(), 1);
}

// Each change comes after a frame that changed nothing, which the layout passes over until it hears of a change.
TEST_F(CanvasLayout, ASettledRowIsArrangedAgainWhenWhatPlacesItsChildrenChanges) {
    RectTransform& row = Root.CreateChild("Row").DockTop(100);
    auto& group = Add<LayoutGroup>(row, Flow::Horizontal, 10.0f);
    group.Alignment = Anchor::Left;
    RectTransform &first = Box(row, {}, {50, 50}), &second = Box(row, {}, {50, 50});
    const auto left = [](const RectTransform& rect) { return rect.WorldRect().Min.x; };
    const auto changed = [this](const auto& change) {
        // Two frames let the row settle, so that the frame after the change can only be right if
        // the change itself was noticed.
        Step(), Step();
        change();
        Step();
    };
    Step();
    ASSERT_EQ(left(first), 0);
    // The first child is 50 / 2 = 25 pixels wide and the gap is 10 / 2 = 5. With a spacing of 30
    // the same sum gives 25 + 15 = 40.
    EXPECT_EQ(left(second), 30);

    changed([&] { group.Spacing = 30; });
    EXPECT_EQ(left(second), 40);
    changed([&] { second.GetTransform().SetSiblingIndex(0); });
    EXPECT_EQ(left(first), 40);
    changed([&] { second.SetIgnoresLayout(true); });
    EXPECT_EQ(left(first), 0);
    changed([&] { second.SetIgnoresLayout(false); });
    EXPECT_EQ(left(first), 40);
    changed([&] { second.GetObject().Destroy(); });
    EXPECT_EQ(left(first), 0);
}

TEST_F(CanvasLayout, ASettledLabelFitsAgainWhenItsTextOrStyleChanges) {
    RectTransform& rect = Box(Root, {}, {10, 10});
    auto& label = Add<Label>(rect, "some words", TextStyle{.Size = 50, .Wrap = true});
    label.SetFitsWidth(true);
    const auto fitsAfter = [&](const auto& change) {
        Step(), Step();
        const float before = rect.Size().x;
        change();
        Step();
        // Without this check, a change that left the width alone would pass the comparison below
        // it without testing anything.
        EXPECT_NE(rect.Size().x, before);
        EXPECT_EQ(rect.Size().x, label.TextSize().x);
    };
    fitsAfter([&] { label.Style.Size = 80; });
    fitsAfter([&] { label.MaxWidth = rect.Size().x / 2; });
    fitsAfter([&] { label.SetText("word"); });
}

// What keeps a result taken from a canvas while its layout version stays needs the version to change with every
// change that an object announces, at once, and again once the next pass has gone over the canvas.
TEST_F(CanvasLayout, TheLayoutVersionOfACanvasFollowsWhatItsObjectsAnnounce) {
    const Canvas& canvas = *Root.GetObject().GetComponent<Canvas>();
    RectTransform &box = Box(Root, {}, {50, 50}), &plain = Box(Root, {100, 0}, {50, 50});
    const auto changes = [&](const char* what, const auto& change) {
        Step(), Step();
        const std::uint64_t before = canvas.LayoutVersion();
        Step();
        EXPECT_EQ(canvas.LayoutVersion(), before) << "a frame that changed nothing, before " << what;
        change();
        // Read before any frame, so a result stored under the old version is already out of date
        // while the change still waits to be laid out.
        const std::uint64_t waiting = canvas.LayoutVersion();
        EXPECT_NE(waiting, before) << what;
        Step();
        EXPECT_NE(canvas.LayoutVersion(), waiting) << what << ", once laid out";
        EXPECT_NE(canvas.LayoutVersion(), before) << what << ", once laid out";
    };
    changes("a size", [&] { box.SetSize({60, 60}); });
    changes("an object hidden", [&] { box.GetObject().SetActive(false); });
    changes("an object shown", [&] { box.GetObject().SetActive(true); });
    changes("a graphic added", [&] { Add<Label>(plain, "words"); });
    changes("an object added", [&] { Box(box, {}, {10, 10}); });
    changes("an object moved", [&] { plain.GetTransform().SetParent(&box.GetTransform()); });
    // Frames pass while the canvas is hidden, so the version must have moved on even though
    // everything looks as before once it is shown again.
    changes("a canvas hidden and shown", [&] {
        Root.GetObject().SetActive(false);
        Step(2);
        Root.GetObject().SetActive(true);
    });
}

TEST_F(CanvasLayout, ACanvasThatAnotherComesToHoldNeverAnswersAsItDidAlone) {
    const Canvas& canvas = *Root.GetObject().GetComponent<Canvas>();
    GameObject& around = GameObject::Create("Around");
    Root.GetTransform().SetParent(&around.GetTransform());
    Step(2);
    const std::uint64_t alone = canvas.LayoutVersion();
    around.AddComponent<Canvas>();
    // The first check comes before any Step, right after the outer canvas is added; the others
    // follow one and two frames later.
    for (int frame = 0; frame < 3; ++frame, Step())
        EXPECT_NE(canvas.LayoutVersion(), alone) << "on frame " << frame;
}

TEST_F(CanvasLayout, AGridFillsRowByRow) {
    RectTransform& grid = Root.CreateChild("Grid").DockTop(0);
    auto& group = Add<LayoutGroup>(grid, Flow::Grid, 40.0f);
    group.Columns = 2;
    group.FitsContent = group.StretchesAcross = true;
    Box(grid, {}, {10, 100});
    RectTransform &second = Box(grid, {}, {10, 100}), &third = Box(grid, {}, {10, 100});
    Step();
    // Two columns share the width less one gap: (1080 - 40) / 2 = 520 units, or 260 pixels, so the
    // second cell starts at 260 + 20 = 280. The third wraps to a new row, whose top is 960 - 50 -
    // 20 = 890.
    EXPECT_EQ(second.WorldRect(), (Rect{{280, 910}, {540, 960}}));
    EXPECT_EQ(third.WorldRect(), (Rect{{0, 840}, {260, 890}}));
}

} // namespace
} // namespace QuorvexGames::Testing
