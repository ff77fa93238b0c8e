// The intro's scroll replayed tick by tick: where the credits stand, when the sound plays, when
// the window closes.
#include "logic/texts/Intro.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace vx;

namespace {

// One opening of the intro, driven the way the window's timer drives it.
struct IntroRun {
    int16_t ticks = 0;
    int16_t introSound = -1;
    int top = kIntroTextStart;
    std::map<int, int> topAfter;                  // tick -> label top once the tick is done
    std::vector<std::pair<int, int>> soundPlayed; // (tick, label top while the sound plays)
    int closedAt = 0;

    void run(int atMost = 2000) {
        for (int n = 1; n <= atMost; ++n) {
            switch (countIntroTick(ticks, introSound)) {
            case IntroTick::Close:
                closedAt = n;
                return;
            case IntroTick::PlaySound:
                soundPlayed.emplace_back(ticks, top);
                break;
            case IntroTick::Scroll:
                break;
            }
            top = scrollIntroText(top);
            topAfter[ticks] = top;
        }
    }
};

} // namespace

TEST(IntroScroll, FirstRunOfTheIntro) {
    IntroRun r;
    r.run();
    const struct {
        int tick, top;
    } cases[] = {
        {1, 3575}, {229, -2125}, {230, -2150}, {249, -2625}, {250, 3600}, {251, 3575}, {490, -2400},
    };
    for (const auto& c : cases) EXPECT_EQ(r.topAfter.at(c.tick), c.top) << "after tick " << c.tick;
    EXPECT_EQ(r.closedAt, 491);
    EXPECT_EQ(r.topAfter.count(491), 0u) << "the closing tick moves nothing";
    EXPECT_EQ(r.top, -2400);
    ASSERT_EQ(r.soundPlayed.size(), 1u);
    EXPECT_EQ(r.soundPlayed[0], std::make_pair(230, -2125)) << "the sound plays before that tick's move";
}

TEST(IntroScroll, SoundIsDueOnlyWhileNotYetPlayed) {
    const struct {
        int16_t introSound;
        size_t sounds;
    } cases[] = {{-1, 1}, {0, 0}, {1, 0}};
    for (const auto& c : cases) {
        IntroRun r;
        r.introSound = c.introSound;
        r.run();
        EXPECT_EQ(r.soundPlayed.size(), c.sounds) << "IntroSound " << c.introSound;
        EXPECT_EQ(r.closedAt, 491) << "IntroSound " << c.introSound;
    }
}

TEST(IntroScroll, WrapsOnlyBelowTheLimit) {
    const struct {
        int before, after;
    } cases[] = {
        {kIntroTextStart, 3575},
        {-2615, -2640}, // reaching the limit is not below it
        {-2625, kIntroTextStart},
        {-5000, kIntroTextStart},
    };
    for (const auto& c : cases) EXPECT_EQ(scrollIntroText(c.before), c.after) << "from " << c.before;
}

TEST(IntroScroll, CountingGoesOnFromWhereItStands) {
    int16_t ticks = kIntroLastTick - 1;
    EXPECT_EQ(countIntroTick(ticks, 0), IntroTick::Scroll);
    EXPECT_EQ(ticks, kIntroLastTick);
    EXPECT_EQ(countIntroTick(ticks, 0), IntroTick::Close);
    EXPECT_EQ(ticks, kIntroLastTick + 1);
}
