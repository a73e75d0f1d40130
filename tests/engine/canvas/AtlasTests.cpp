#include "engine/canvas/draw/Atlas.h"

#include <gtest/gtest.h>

namespace QuorvexGames::Testing {
namespace {

using Engine::Atlas;
using Engine::Picture;
using Engine::Rgba8;

/// The pixels a region covers, padding included, with its page.
struct Area {
    int Page;
    glm::ivec4 Box; ///< x0, y0, x1, y1
};

glm::ivec2 CornerOf(const Atlas::Region& region) {
    return glm::ivec2(glm::round(glm::vec2(region.Uv.Min.x, region.Uv.Max.y) * float(Atlas::PageSize)));
}

Area AreaOf(const Atlas::Region& region) {
    const glm::ivec2 min = CornerOf(region);
    return {region.Page, {min - 1, min + region.Size + 1}};
}

/// No two of them share a pixel of one page.
void ExpectApart(const std::vector<Area>& areas) {
    for (std::size_t a = 0; a < areas.size(); ++a)
        for (std::size_t b = a + 1; b < areas.size(); ++b) {
            const glm::ivec4 p = areas[a].Box, q = areas[b].Box;
            const bool overlap = areas[a].Page == areas[b].Page && p.x < q.z && q.x < p.z && p.y < q.w && q.y < p.w;
            ASSERT_FALSE(overlap) << "regions " << a << " and " << b << " overlap";
        }
}

Rgba8 ColorOf(int id) {
    return {std::uint8_t(id), std::uint8_t(id >> 8), std::uint8_t(id >> 16), 255};
}

class AtlasTest : public ::testing::Test {
protected:
    /// Finds the picture, or paints it in a colour of its own.
    const Atlas::Region& Use(int id, glm::ivec2 size) {
        const Atlas::Key key{&_source, {id, 0, 0}};
        if (const Atlas::Region* region = _atlas.Find(key))
            return *region;
        ++Painted[id];
        return _atlas.Add(key, Picture(size, ColorOf(id)));
    }

    /// Its corners and middle hold its own colour.
    void ExpectShows(const Atlas::Region& region, int id) {
        const Picture& page = _atlas.Page(region.Page).Pixels();
        const glm::ivec2 min = CornerOf(region), max = min + region.Size - 1;
        for (const glm::ivec2 at : {min, max, glm::ivec2(min.x, max.y), glm::ivec2(max.x, min.y), (min + max) / 2})
            ASSERT_EQ(page.At(at.x, at.y), ColorOf(id)) << "picture " << id;
    }

    Atlas _atlas;
    int _source = 0;
    std::map<int, int> Painted;
};

TEST_F(AtlasTest, KeepsToItsPagesWhileNewPicturesComeAndKeepsThoseInUse) {
    // A screen of 60 pictures shown all along, and 4 new ones of many sizes every frame: far more than fits, were
    // nothing let go.
    int next = 1000;
    bool hasLetGo = false;
    for (int frame = 0; frame < 2000; ++frame) {
        std::vector<Area> areas;
        for (int id = 0; id < 60; ++id) {
            const Atlas::Region& region = Use(id, {48, 48});
            ExpectShows(region, id);
            areas.push_back(AreaOf(region));
        }
        for (int fresh = 0; fresh < 4; ++fresh, ++next) {
            const Atlas::Region& region = Use(next, {20 + next % 50, 12 + next * 7 % 60});
            ExpectShows(region, next);
            areas.push_back(AreaOf(region));
        }
        ExpectApart(areas);
        hasLetGo |= _atlas.Tidy();
    }
    EXPECT_TRUE(hasLetGo);
    EXPECT_LE(_atlas.PageCount(), 2);
    for (int id = 0; id < 60; ++id)
        EXPECT_EQ(Painted[id], 1) << "picture " << id << " was painted again";
}

TEST_F(AtlasTest, AFrameThatNeedsMoreThanThePagesHoldGetsAnotherPage) {
    for (int frame = 0; frame < 200; ++frame) {
        Use(-1, {600, 400}); // A large picture, on a page of its own.
        Use(frame, {30, 30});
        _atlas.Tidy();
    }
    ASSERT_EQ(_atlas.PageCount(), 2);

    // One frame of 2,000 small pictures of 60x60: more than a page of 2048x2048 holds.
    std::vector<Area> areas;
    for (int id = 10'000; id < 12'000; ++id)
        areas.push_back(AreaOf(Use(id, {60, 60})));
    ExpectApart(areas);
    EXPECT_GT(_atlas.PageCount(), 2);
    for (int id = 10'000; id < 12'000; ++id)
        ExpectShows(*_atlas.Find({&_source, {id, 0, 0}}), id);
}

} // namespace
} // namespace QuorvexGames::Testing
