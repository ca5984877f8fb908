/*
 * Moves the two ends of a blade frame by frame and checks the ribbon drawn between their past
 * positions. The use and emit flags decide together whether samples are recorded. Samples expire
 * with age, in scaled game time, so the ribbon shortens and fades once recording stops. The tests
 * read its state from SampleCount and from what Draw puts in a fresh list.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/TrailRibbon.h"
#include "engine/render/DrawList.h"
#include "tween/WorldFixture.h"

namespace {

using engine::TrailRibbon;
using engine::Vec2;

class Trail : public tween_test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto& holder = world().Create("Trail");
        base_ = &world().Create("base");
        tip_ = &world().Create("tip");
        ribbon_ = &holder.Add<TrailRibbon>();
        ribbon_->base = base_;
        ribbon_->tip = tip_;
        world().FlushAwake();
    }
    // Swings the blade a little each frame.
    void Swing(int frames) {
        for (int i = 0; i < frames; ++i) {
            angle_ += 6.0f;
            // Both ends move before the frame runs, so the sample taken in that frame sees them at
            // the same angle.
            base_->transform().localPosition = Vec2{0.3f, 0}.Rotated(angle_);
            tip_->transform().localPosition = Vec2{1.5f, 0}.Rotated(angle_);
            Run(1);
        }
    }
    std::size_t Triangles() const {
        engine::DrawList list;
        ribbon_->Draw(list, engine::Affine{});
        return list.TriangleCount();
    }
    // The strongest vertex alpha in the ribbon, or 0 when nothing is drawn.
    float MaxAlpha() const {
        engine::DrawList list;
        ribbon_->Draw(list, engine::Affine{});
        float a = 0;
        for (const auto& v : list.Vertices()) a = std::max(a, v.color.a);
        return a;
    }

    TrailRibbon* ribbon_ = nullptr;
    engine::GameObject* base_ = nullptr;
    engine::GameObject* tip_ = nullptr;
    float angle_ = 0.0f;
};

TEST_F(Trail, OffByDefaultDrawsNothing) {
    Swing(10);
    EXPECT_EQ(ribbon_->SampleCount(), 0u);
    EXPECT_EQ(Triangles(), 0u);
}

TEST_F(Trail, RecordsWhileUseAndEmitAndKeepsOnlyTheLifetime) {
    ribbon_->use = ribbon_->emit = true;
    Swing(30);
    // 0.15 s at 60 frames a second: about nine samples.
    EXPECT_GE(ribbon_->SampleCount(), 8u);
    EXPECT_LE(ribbon_->SampleCount(), 10u);
    // Each pair of neighbouring samples spans a strip of at least two triangles: 9 samples give 8
    // strips and 16 triangles.
    EXPECT_GE(Triangles(), 2 * (ribbon_->SampleCount() - 1));
}

TEST_F(Trail, WithEmitOffTheRibbonFadesAway) {
    ribbon_->use = ribbon_->emit = true;
    Swing(20);
    ribbon_->emit = false;
    const float before = MaxAlpha();
    // Four frames are about 0.07 s of the 0.15 s lifetime, so part of the ribbon remains. With the
    // ten that follow it is about 0.23 s, and every sample has expired.
    Swing(4);
    EXPECT_GT(Triangles(), 0u);
    EXPECT_LT(MaxAlpha(), before);
    Swing(10);
    EXPECT_EQ(Triangles(), 0u);
    EXPECT_EQ(ribbon_->SampleCount(), 0u);
}

TEST_F(Trail, WithUseOffNothingIsDrawnEvenWhileEmitting) {
    ribbon_->use = ribbon_->emit = true;
    Swing(10);
    ribbon_->use = false;
    // Drawing obeys the flag at once, before another frame has run; the samples themselves are
    // checked after the next frames.
    EXPECT_EQ(Triangles(), 0u);
    Swing(5);
    EXPECT_EQ(ribbon_->SampleCount(), 0u);
}

TEST_F(Trail, MissingEndsRecordNothing) {
    ribbon_->use = ribbon_->emit = true;
    world().Destroy(*tip_);
    tip_ = &Make("spare tip"); // Swing moves it; the ribbon no longer knows it
    Run(1);                    // the destruction lands at the end of this frame
    Swing(12);
    EXPECT_EQ(ribbon_->SampleCount(), 0u);
    EXPECT_EQ(Triangles(), 0u);
}

TEST_F(Trail, PausedGameHoldsTheRibbon) {
    ribbon_->use = ribbon_->emit = true;
    Swing(5);
    engine::Time::SetTimeScale(0.0f);
    const std::size_t held = ribbon_->SampleCount();
    // Sixty frames would outlast the lifetime many times over. At scale zero no sample expires,
    // and none is added although the blade moves.
    Swing(60);
    EXPECT_EQ(ribbon_->SampleCount(), held);
    EXPECT_GT(Triangles(), 0u);
}

} // namespace
