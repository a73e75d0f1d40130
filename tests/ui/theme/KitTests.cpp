/*
 * Checks the icons and the themed controls on a test canvas, without a running match. Controls are
 * built under the fixture's Root, frames are stepped so that layout and animation take effect, and
 * then rectangles, scales or touch targets are read back.
 */
#include "engine/base/Assets.h"
#include "engine/canvas/draw/SpriteLibrary.h"
#include "engine/render/Picture.h"
#include "support/engine/CanvasTest.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Testing {
namespace {

using namespace Valdrune;
using Kit = CanvasTest;

TEST_F(Kit, EveryIconPaintsSomethingThatStaysWithinItsSquare) {
    const auto names = Assets::List("icons", ".svg");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const Picture picture = SpriteLibrary::Instance().Get(name).Paint({64, 64});
        int inked = 0, cut = 0;
        // Only fully opaque pixels count, so soft edges are ignored. Columns and rows 0 and 63 go
        // to `cut`, the rest to `inked`: an icon must fill over 500 of the 62 x 62 = 3844 inner
        // pixels and may have at most three on the border.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (picture.At(x, y).A == 255)
                    ++(x % 63 == 0 || y % 63 == 0 ? cut : inked);
        EXPECT_GT(inked, 500) << name;
        EXPECT_LT(cut, 4) << name;
    }
    EXPECT_THAT(Logged.Take(LogLevel::Error), testing::IsEmpty());
}

TEST_F(Kit, ASmallButtonTakesTouchesAroundItAndSpringsBackInThePause) {
    // With game time stopped, the press and the spring back have to run on unscaled time.
    Time::SetScale(0);
    const Ref<ThemedButton> button = Ui::IconButton(Root, "info", Theme::Plain, 60);
    int clicks = 0;
    button->Clicked.Subscribe(&Owner, [&] { ++clicks; });

    const Vec2 beside(270 + 25, 480);
    Touch(TouchPhase::Began, beside);
    StepSeconds(0.2f);
    EXPECT_LT(button->Face->GetTransform().LocalScale().x, 0.95f);
    Touch(TouchPhase::Ended, beside);
    StepSeconds(0.5f);
    // Compared exactly: the spring must end at full size, not merely come near it.
    EXPECT_EQ(button->Face->GetTransform().LocalScale(), Vec3(1));
    Tap({270 + 30, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Kit, LongTextsStayInsideWhatCarriesThem) {
    const Ui::Caption text = Ui::Plain("An unusually long caption for it");
    const Ref<GameObject> carriers[] = {Ui::AdButton(Root, text), Ui::PriceButton(Root, "cash", text).Size(260, 170),
                                        Ui::Tab(Root, text, "skins").Width(240), Ui::Tag(Root, text),
                                        Ui::Ribbon(Root, text)};
    Step();
    for (const Ref<GameObject>& carrier : carriers) {
        Label& label = *carrier->GetComponentInChildren<Label>();
        const Rect outer = RectTransform::Of(*carrier).WorldRect(), inner = label.GetRect().WorldRect();
        // The text may be wider than its label by 0.1 at most, for rounding. The label must then
        // lie strictly inside its carrier, and shrinking to fit may not take the font below 30.
        EXPECT_LE(label.TextSize().x, label.GetRect().Size().x + 0.1f) << carrier->Name;
        EXPECT_TRUE(inner.Min.x > outer.Min.x && inner.Max.x < outer.Max.x) << carrier->Name;
        EXPECT_GE(label.FittedSize(), 30) << carrier->Name;
    }
}

TEST_F(Kit, APopupKeepsTouchesFromWhatIsBehindAndOnlyItsSurroundingsDismissIt) {
    Ui::TextButton(Root, {});
    const auto popup = Ui::Popup(Root, "common.completed");
    const Ref<Button> outside = popup.Outside, close = popup.Close;
    const Ref<RectTransform> frame = popup.Frame;
    Step();

    const Canvases& canvases = Canvases::Instance();
    EXPECT_EQ(popup.Title->Text(), "Completed");
    // The frame itself has to catch touches; otherwise one here would pass through it to what lies
    // behind.
    EXPECT_EQ(canvases.TargetAt({270, 480}), &frame->GetObject());
    EXPECT_EQ(canvases.TargetAt({270, 50}), &outside->GetObject());
    EXPECT_EQ(canvases.TargetAt(close->GetRect().WorldRect().Center()), &close->GetObject());
}

} // namespace
} // namespace QuorvexGames::Testing
