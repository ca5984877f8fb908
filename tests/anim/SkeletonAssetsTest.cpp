/*
 * Plays the skeleton files found on disk through the engine, as a check on the assets rather than
 * on hand-made data. Each file gets one Skeleton and one AnimationState, which its skins and
 * animations share in turn, so the skin set last stays on while the animations play and draw.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Resources.h"
#include "engine/render/DrawList.h"

namespace {

// Every committed skeleton loads, every skin can be worn, and every animation plays
// through to its end and draws.
TEST(SkeletonAssets, EveryFileLoadsAndPlays) {
    if (!std::filesystem::is_directory(engine::Resources::Root() / "Skeletons")) GTEST_SKIP() << "no skeletons yet";
    const auto files = engine::Resources::LoadFolder("Skeletons");
    for (const auto& [path, json] : files) {
        if (!json.contains("bones")) continue; // the generator's manifest lives beside the skeletons
        SCOPED_TRACE(path);
        const auto data = engine::SkeletonData::FromJson(json, path + ".json");
        EXPECT_FALSE(data->AnimationNames().empty());
        engine::Skeleton skeleton(data);
        for (const auto& skin : data->Skins()) EXPECT_NO_THROW(skeleton.SetSkin(skin.name));
        engine::AnimationState state(data);
        for (const auto& name : data->AnimationNames()) {
            SCOPED_TRACE(name);
            const engine::Animation* animation = data->FindAnimation(name);
            EXPECT_GT(animation->Duration(), 0.0f);
            int completions = 0;
            // The listener is registered under the address of completions and captures it by
            // reference. It has to be removed before this pass ends, or the next animation would
            // call into a variable that is gone.
            state.OnComplete.Add(&completions, [&](const std::string&) { ++completions; });
            state.SetAnimation(name, false);
            // At 1/60 s a step, 600 frames allow about ten seconds. An animation that has not
            // completed by then leaves the count at 0 and fails below.
            for (int frame = 0; frame < 600 && completions == 0; ++frame) {
                state.Update(1.0f / 60.0f);
                state.Apply(skeleton);
            }
            state.OnComplete.RemoveAll(&completions);
            EXPECT_EQ(completions, 1);
            engine::DrawList list;
            skeleton.Draw(list, engine::Affine::ScaleBy({36, -36}));
            EXPECT_GT(list.TriangleCount(), 0u);
        }
    }
}

} // namespace
