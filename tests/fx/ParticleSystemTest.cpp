/*
 * Runs particle systems in a small test world and checks how they emit, move, end and restart.
 * Each test takes a preset, often overrides some settings so that the outcome can be worked out,
 * builds the system through MakeSystem and steps the world. IsPlaying tells whether emission is
 * going on, while IsStopped also waits for the living particles to run out. Positions are read
 * from the vertices that Draw puts in a DrawList.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "tween/WorldFixture.h"

namespace {

using engine::ParticleSettings;
using engine::ParticleSystem;

class Particles : public tween_test::WorldFixture {
protected:
    // Puts the system at (3, -4), the point that the position checks compare with. The settings go
    // in before FlushAwake because that is when playOnEnable takes effect; set later, they would
    // miss the first burst. The world owns the object, so the reference holds until it is
    // destroyed.
    ParticleSystem& MakeSystem(const ParticleSettings& settings, bool playOnEnable) {
        auto& o = world().Create("blood");
        o.transform().localPosition = {3, -4};
        auto& ps = o.Add<ParticleSystem>();
        ps.settings = settings;
        ps.playOnEnable = playOnEnable;
        world().FlushAwake();
        return ps;
    }
};

struct PresetCase {
    const char* name;
    ParticleSettings (*make)();
    // Upper bound in seconds on the life of the preset's particles. For 0.65 the test looks at
    // 0.325 s, when some must still live, and at 0.7 s, when none may.
    float longestLife;
};

void PrintTo(const PresetCase& c, std::ostream* out) { *out << c.name; }

class ParticlePresets : public Particles, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(ParticlePresets, BurstStopsByItself) {
    ParticleSystem& ps = MakeSystem(GetParam().make(), true);
    EXPECT_FALSE(ps.IsStopped());
    EXPECT_GT(ps.AliveCount(), 0u);
    RunSeconds(GetParam().longestLife * 0.5f);
    EXPECT_FALSE(ps.IsStopped());
    RunSeconds(GetParam().longestLife * 0.5f + 0.05f);
    EXPECT_TRUE(ps.IsStopped());
    EXPECT_EQ(ps.AliveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Fx, ParticlePresets,
                         ::testing::Values(PresetCase{"BloodSplash", &ParticleSettings::BloodSplash, 0.65f},
                                           PresetCase{"HitSpark", &ParticleSettings::HitSpark, 0.25f},
                                           PresetCase{"Dust", &ParticleSettings::Dust, 0.9f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Particles, BloodFallsWithGravity) {
    ParticleSettings s = ParticleSettings::BloodSplash();
    s.burst = 1;
    // A fixed life of 5 s keeps the single particle alive past the 1.5 s run; with the preset's
    // own life there would be nothing left to draw.
    s.lifetimeMin = s.lifetimeMax = 5.0f;
    ParticleSystem& ps = MakeSystem(s, true);
    (void)ps;
    RunSeconds(1.5f);
    // Thrown up and out, it comes down below where it started.
    std::vector<float> ys;
    engine::DrawList list;
    ps.Draw(list, engine::Affine{});
    ASSERT_GT(list.Vertices().size(), 0u);
    float lowest = 1e9f;
    for (const auto& v : list.Vertices()) lowest = std::min(lowest, v.pos.y);
    EXPECT_LT(lowest, -4.0f);
}

TEST_F(Particles, WithoutPlayOnEnableNothingHappens) {
    ParticleSystem& ps = MakeSystem(ParticleSettings::HitSpark(), false);
    EXPECT_TRUE(ps.IsStopped());
    ps.Play();
    EXPECT_FALSE(ps.IsStopped());
}

// Enabling has already emitted the burst, so a Play in the same frame must leave the count at one
// burst, not two.
TEST_F(Particles, PlayTwiceInOneFrameEmitsOnce) {
    ParticleSystem& ps = MakeSystem(ParticleSettings::HitSpark(), true);
    ps.Play();
    EXPECT_EQ(ps.AliveCount(), std::size_t(ParticleSettings::HitSpark().burst));
}

// With no burst, the particles come from the rate alone: 30 a second for 5 s. After Stop the last
// puff has at most 0.9 s to live, so 1 s is enough to empty the system.
TEST_F(Particles, LoopingEmitsUntilStopped) {
    ParticleSettings s = ParticleSettings::Dust();
    s.burst = 0;
    s.rate = 30.0f;
    s.loop = true;
    ParticleSystem& ps = MakeSystem(s, true);
    RunSeconds(5.0f);
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_GT(ps.AliveCount(), 10u);
    ps.Stop();
    EXPECT_FALSE(ps.IsStopped()); // the living puffs run out first
    RunSeconds(1.0f);
    EXPECT_TRUE(ps.IsStopped());
}

// Emission covers 0.5 s, so it is on at 0.4 s and off at 0.6 s. A spark born at the very end lives
// up to 0.25 s, to 0.75 s, and the last look comes at 0.9 s.
TEST_F(Particles, RateRunsForItsDuration) {
    ParticleSettings s = ParticleSettings::HitSpark();
    s.burst = 0;
    s.rate = 60.0f;
    s.duration = 0.5f;
    ParticleSystem& ps = MakeSystem(s, true);
    RunSeconds(0.4f);
    EXPECT_TRUE(ps.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(ps.IsPlaying());
    RunSeconds(0.3f);
    EXPECT_TRUE(ps.IsStopped());
}

TEST_F(Particles, MaxParticlesCapsEmission) {
    ParticleSettings s = ParticleSettings::Dust();
    s.maxParticles = 5;
    s.burst = 50;
    ParticleSystem& ps = MakeSystem(s, true);
    EXPECT_EQ(ps.AliveCount(), 5u);
}

TEST_F(Particles, FrozenAtTimeScaleZero) {
    ParticleSystem& ps = MakeSystem(ParticleSettings::HitSpark(), true);
    engine::Time::SetTimeScale(0.0f);
    // Eight times the longest life of a spark, yet none ages while the scale is zero. The scale is
    // global, so it has to go back to 1 before the sparks can run out.
    RunSeconds(2.0f);
    EXPECT_FALSE(ps.IsStopped());
    engine::Time::SetTimeScale(1.0f);
    RunSeconds(0.3f);
    EXPECT_TRUE(ps.IsStopped());
}

TEST_F(Particles, SameSeedSameBurst) {
    auto capture = [this] {
        engine::Random::Seed(5);
        ParticleSystem& ps = MakeSystem(ParticleSettings::BloodSplash(), true);
        Run(10);
        engine::DrawList list;
        ps.Draw(list, engine::Affine{});
        std::vector<engine::Vec2> out;
        for (const auto& v : list.Vertices()) out.push_back(v.pos);
        // The first system is destroyed, and a frame run, before the second is made, so both
        // captures start from the same conditions with the seed set anew.
        world().Destroy(ps.gameObject());
        Run(1);
        return out;
    };
    const auto a = capture();
    const auto b = capture();
    // Two empty captures would compare equal and prove nothing.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
}

TEST_F(Particles, MirroredObjectMirrorsTheCone) {
    // Without spread, gravity, drag or emission radius a particle flies straight along the cone's
    // axis, so the side it ends up on depends on the mirroring alone.
    ParticleSettings s = ParticleSettings::BloodSplash();
    s.spread = 0.0f;
    s.gravity = {};
    s.drag = 0.0f;
    s.emitRadius = 0.0f;
    s.burst = 1;
    ParticleSystem& right = MakeSystem(s, true);
    // Made without playing, so that the negative scale is in place before its particle is emitted.
    ParticleSystem& left = MakeSystem(s, false);
    left.gameObject().transform().localScale = {-1, 1};
    left.Play();
    Run(6);
    engine::DrawList a, b;
    right.Draw(a, engine::Affine{});
    left.Draw(b, engine::Affine{});
    // The mean of the vertices gives the particle's centre. Both start at x = 3, and the mirrored
    // one must end up on the other side of it.
    float ax = 0, bx = 0;
    for (const auto& v : a.Vertices()) ax += v.pos.x / float(a.Vertices().size());
    for (const auto& v : b.Vertices()) bx += v.pos.x / float(b.Vertices().size());
    EXPECT_GT(ax, 3.0f);
    EXPECT_LT(bx, 3.0f);
}

} // namespace

namespace {

// Switching off drops the living particles at once, and switching on emits a new burst. A count of
// exactly one burst shows that nothing was carried over.
TEST_F(Particles, SwitchedOffAndOnStartsAfresh) {
    ParticleSystem& ps = MakeSystem(ParticleSettings::Dust(), true);
    Run(3);
    ps.gameObject().SetActive(false);
    EXPECT_TRUE(ps.IsStopped());
    Run(1);
    ps.gameObject().SetActive(true);
    EXPECT_EQ(ps.AliveCount(), std::size_t(ParticleSettings::Dust().burst));
}

} // namespace
