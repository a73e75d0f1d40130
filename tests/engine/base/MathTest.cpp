/*
 * Pins down the conventions of the math helpers: angles in degrees, Euler angles as pitch, yaw and
 * roll, and yaw reported from 0 to 360.
 */
#include "support/engine/EngineTest.h"

namespace QuorvexGames::Testing {
namespace {

TEST(Math, YawTurnsFromForwardToRightAndPitchLooksDown) {
    EXPECT_LT(SqrDistance(FromEuler({0, 90, 0}) * Axis::Forward, Axis::Right), 1e-8f);
    EXPECT_LT(SqrDistance(FromEuler({90, 0, 0}) * Axis::Forward, -Axis::Up), 1e-8f);
    EXPECT_NEAR(ToEuler(LookRotation({-1, 0, 0})).y, 270, 1e-3f);
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    // The short way to 270 is backwards, so 30 degrees from 0 ends at 330.
    EXPECT_NEAR(ToEuler(RotateTowards({}, FromEuler({0, 270, 0}), 30)).y, 330, 1e-2f);
}

TEST(Math, EulerAnglesSurviveTheRoundTrip) {
    // At pitch 90 yaw and roll turn about the same axis; the last case survives because its roll
    // is 0.
    for (const Vec3 angles : {Vec3(0), Vec3(55, 200, 10), Vec3(300, 5, 350), Vec3(90, 40, 0)})
        EXPECT_LT(SqrDistance(ToEuler(FromEuler(angles)), angles), 1e-3f) << angles.x << ' ' << angles.y;
}

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    EXPECT_THAT((std::array{RoundToInt(2.5), RoundToInt(3.5), RoundToInt(-0.5), RoundToInt(1e20), RoundToInt(NAN)}),
                testing::ElementsAre(2, 4, 0, INT_MAX, 0));
}

TEST(Random, WholeDrawsCoverTheRangeWithoutItsEnd) {
    RandomGenerator generator(5);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(generator.Range(-1, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    // An empty range yields its lower bound.
    EXPECT_EQ(generator.Range(4, 4), 4);
}

} // namespace
} // namespace QuorvexGames::Testing
