#pragma once
#include <string>

namespace engine {
class GameObject;
class SkeletonAnimation;
class World;
}

namespace brawler {

// The street a menu screen shows the fighter on: the camera over the backdrop, and
// the fighter standing on the street with its shadow on the ground under it (the
// shadow fades with the figure).
class StreetStage {
public:
    static constexpr float kStreetY = -5.15f;

    struct Fighter {
        engine::GameObject* shadow = nullptr;
        engine::SkeletonAnimation* figure = nullptr;
    };

    // The camera and the backdrop.
    static void Build(engine::World& world);
    // A fighter named name at x on the street, at scale, over a shadow named
    // shadowName that reaches shadowRadius to either side.
    static Fighter StandFighter(engine::World& world, const std::string& shadowName, const std::string& name, float x,
                                float scale, float shadowRadius);
};

} // namespace brawler
