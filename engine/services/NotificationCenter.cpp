/*
 * Shows due reminders as toasts, one at a time. Update polls NotificationClient through CheckDue,
 * which moves the due reminders into a queue; ShowNext takes the front one and BuildToast makes
 * its objects. toast_ tells whether one is on screen, and toastLeft_ both drives its slide and
 * decides when it goes. A reminder leaves the store when it is queued, not when it is shown.
 */
#include "engine/services/NotificationCenter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/NotificationClient.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpritePalette.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr Vec2 kToastSize{720.0f, 112.0f};
constexpr float kSlideSeconds = 0.25f;

Text& ToastLabel(World& world, GameObject& parent, const std::string& name, const std::string& value, float size,
                 Vec2 at, Color colour) {
    GameObject& o = world.Create(name, &parent);
    auto& text = o.Add<Text>(value, size, colour);
    // The 150 leaves room for the icon: a width of 570 centred at x = 55 starts at -230, and the
    // icon ends at -258.
    text.size = {kToastSize.x - 150.0f, size + 8.0f};
    text.style.align = TextAlign::Left;
    o.transform().localPosition = at;
    return text;
}

} // namespace

NotificationCenter& NotificationCenter::Ensure(World& world) {
    if (auto* center = world.FindObjectOfType<NotificationCenter>(true)) return *center;
    GameObject& root = world.Create("NotificationCenter");
    root.SetPersistent(true);
    root.Add<Canvas>().sortOrder = kSortOrder;
    return root.Add<NotificationCenter>();
}

// Makes the first Update check at once, which picks up reminders that fell due while the game was
// closed.
void NotificationCenter::Start() { untilCheck_ = 0.0f; }

void NotificationCenter::Update() {
    const float dt = Time::UnscaledDeltaTime();
    untilCheck_ -= dt;
    if (untilCheck_ <= 0.0f) {
        // Set anew rather than added to, so a long frame leads to one check and not to several in
        // a row.
        untilCheck_ = kCheckSeconds;
        CheckDue();
    }
    if (toast_) {
        toastLeft_ -= dt;
        // Slides down from above the screen, rests, and slides back up.
        const float shown = kToastSeconds - toastLeft_;
        // The smaller of time shown and time left makes the same ramp serve both ends. After 0.1 s
        // it is 0.1 / 0.25 = 0.4, which puts y at -112 + 0.4 * 190 = -36; at rest y is 78.
        const float t = std::clamp(std::min(shown, toastLeft_) / kSlideSeconds, 0.0f, 1.0f);
        toast_->transform().localPosition.y = -kToastSize.y + t * (kToastSize.y + 78.0f);
        if (toastLeft_ <= 0.0f) {
            gameObject().world().Destroy(*toast_.Get());
            toast_ = {};
        }
    }
    // Comes after the removal above, so the next toast can start in the frame in which the last
    // one ends.
    if (!toast_ && !queue_.empty()) ShowNext();
}

void NotificationCenter::CheckDue() {
    for (auto& n : NotificationClient::TakeDue()) queue_.push_back(std::move(n));
}

void NotificationCenter::ShowNext() {
    // A copy, because pop_front destroys the element that front refers to.
    const LocalNotification n = queue_.front();
    queue_.pop_front();
    BuildToast(n);
    ++shown_;
    toastLeft_ = kToastSeconds;
    Log::Info("Notification shown: " + n.title);
}

void NotificationCenter::BuildToast(const LocalNotification& n) {
    World& world = gameObject().world();
    GameObject& root = world.Create("NotificationToast", &gameObject());
    auto& face = root.Add<Image>();
    face.size = kToastSize;
    face.color = SpritePalette::kPanelDark;
    face.cornerRadius = 22.0f;
    face.raycastTarget = false;
    // Starts a full toast height above the top edge, where the slide in Update also begins, so it
    // does not flash up in its first frame.
    root.transform().localPosition = {Canvas::kSize.x * 0.5f, -kToastSize.y};
    GameObject& badge = world.Create("NotificationIcon", &root);
    auto& icon = badge.Add<Image>("gift");
    icon.size = {80.0f, 80.0f};
    icon.raycastTarget = false;
    badge.transform().localPosition = {-kToastSize.x * 0.5f + 62.0f, 0.0f};
    ToastLabel(world, root, "NotificationTitle", n.title, 28.0f, {55.0f, -18.0f}, SpritePalette::kGoldLight);
    ToastLabel(world, root, "NotificationBody", n.body, 24.0f, {55.0f, 22.0f}, SpritePalette::kWhite);
    toast_ = root;
}

} // namespace engine
