/*
 * Checks what images, texts and sliders put into a draw list. The fixture's canvas is made before
 * each test, and the tests call Draw on a widget directly with an identity transform, so no frame
 * has to run. Shapes are judged by the bounds and colours of their vertices, and text by its
 * recorded commands. Because widgets draw in canvas space, the expected numbers follow from the
 * positions and sizes set in each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderServer.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/SpriteChecks.h"
#include "ui/UiFixture.h"

using engine::Affine;
using engine::Color;
using engine::DrawList;
using engine::Image;
using engine::Rect;

namespace ui_test {

namespace {

// The pointers refer to commands held by the list, so the list must outlive them and must not be
// drawn into while they are in use.
std::vector<const DrawList::Command*> TextCommands(const DrawList& list) {
    std::vector<const DrawList::Command*> out;
    for (const auto& c : list.Commands())
        if (c.kind == DrawList::Kind::Text) out.push_back(&c);
    return out;
}

} // namespace

class WidgetDrawTest : public UiFixture {
protected:
    void SetUp() override { canvas = &MakeCanvas(); }
    engine::GameObject* canvas = nullptr;
};

TEST_F(WidgetDrawTest, PlainImageFillsFromTheLeft) {
    Image& bar = MakeImage(*canvas, "bar", {600, 100}, {200, 20});
    bar.cornerRadius = 10;
    const float fills[] = {1.0f, 0.5f, 0.25f};
    for (float fill : fills) {
        SCOPED_TRACE(fill);
        bar.fillAmount = fill;
        DrawList list;
        bar.Draw(list, Affine{});
        const Rect b = Bounds(list);
        // The bar is 200 wide around x 600, so its left edge is 500. That edge stays put as the
        // fill shrinks: at 0.25 the bar runs from 500 to 550 at full height.
        EXPECT_NEAR(b.x, 500.0f, 0.01f);
        EXPECT_NEAR(b.w, 200.0f * fill, 0.01f);
        EXPECT_NEAR(b.h, 20.0f, 0.01f);
    }
}

TEST_F(WidgetDrawTest, NothingIsDrawnWhenInvisible) {
    Image& image = MakeImage(*canvas, "image", {600, 100}, {200, 20});
    struct Case {
        const char* name;
        void (*change)(Image&);
    };
    const Case cases[] = {
        {"transparent", [](Image& i) { i.color = Color(1, 1, 1, 0); }},
        {"empty fill", [](Image& i) { i.fillAmount = 0; }},
        {"zero size", [](Image& i) { i.size = {0, 20}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same image serves all the cases, so the loop ends by restoring each property that a
        // case may have changed. Otherwise an earlier change would keep it invisible and hide a
        // failure in a later case.
        c.change(image);
        DrawList list;
        image.Draw(list, Affine{});
        EXPECT_EQ(list.TriangleCount(), 0u);
        image.color = Color::White();
        image.fillAmount = 1;
        image.size = {200, 20};
    }
}

TEST_F(WidgetDrawTest, RadialFillDrawsASlice) {
    Image& timer = MakeImage(*canvas, "timer", {100, 100}, {80, 80});
    timer.fillMethod = Image::FillMethod::Radial;
    timer.fillAmount = 0.25f;
    DrawList list;
    timer.Draw(list, Affine{});
    // A quarter clockwise from the top: the upper-right quadrant.
    const Rect b = Bounds(list);
    // The image spans 60..140 both ways. The slice starts at the centre line, x 100, and at the
    // top edge, y 60, and is half the image wide and high.
    EXPECT_NEAR(b.x, 100.0f, 0.5f);
    EXPECT_NEAR(b.y, 60.0f, 0.5f);
    EXPECT_NEAR(b.w, 40.0f, 0.5f);
    EXPECT_NEAR(b.h, 40.0f, 0.5f);
}

TEST_F(WidgetDrawTest, OutlineDrawsARimBehindTheImage) {
    Image& node = MakeImage(*canvas, "node", {300, 300}, {100, 100});
    node.sprite = "circle_blue";
    // Drawn before the outline is added, to serve as the measure for the outlined picture.
    DrawList plain;
    node.Draw(plain, Affine{});
    node.gameObject().Add<engine::Outline>(Color::Yellow(), engine::Vec2{3, 3});
    DrawList outlined;
    node.Draw(outlined, Affine{});
    const Rect a = Bounds(plain), b = Bounds(outlined);
    // The rim reaches 3 pixels past the picture on each side, so the left edge moves by 3 and the
    // width grows by 6.
    EXPECT_NEAR(b.x, a.x - 3, 0.01f);
    EXPECT_NEAR(b.w, a.w + 6, 0.01f);
    // The rim comes first and is all yellow.
    EXPECT_EQ(outlined.Vertices().front().color.b, Color::Yellow().b);
    // One enlarged copy behind the picture would not pass; the rim has to bring more than three
    // times the picture's own triangles.
    EXPECT_GT(outlined.TriangleCount(), plain.TriangleCount() * 4);
}

TEST_F(WidgetDrawTest, UnknownSpriteFallsBackToAPlainRectWithOneWarning) {
    // Must exist before the first draw, or the warning would be missed.
    engine::LogCapture log;
    Image& image = MakeImage(*canvas, "image", {50, 50}, {20, 20});
    image.sprite = "missing_sprite_for_test";
    DrawList list;
    image.Draw(list, Affine{});
    // The second draw is deliberate: the name is still missing, but the warning must not be
    // repeated.
    image.Draw(list, Affine{});
    EXPECT_GT(list.TriangleCount(), 0u);
    EXPECT_EQ(log.Count("Sprite not found: missing_sprite_for_test"), 1);
}

TEST_F(WidgetDrawTest, TextScalesWithItsTransformAndKeepsItsBox) {
    auto& dialog = world().Create("dialog", canvas);
    dialog.transform().localPosition = {640, 360};
    dialog.transform().localScale = {4, 4};
    auto& label = world().Create("title", &dialog).Add<engine::Text>("YOU WIN", 40.0f);
    label.size = {300, 60};
    DrawList list;
    label.Draw(list, Affine{});
    auto texts = TextCommands(list);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "YOU WIN");
    EXPECT_FLOAT_EQ(texts[0]->style.size, 160.0f);
    // The scale of 4 applies to the font size, 40 to 160, and to the box, 300 x 60 to 1200 x 240,
    // which stays centred on 640, 360.
    EXPECT_EQ(texts[0]->box, (Rect{640 - 600, 360 - 120, 1200, 240}));

    label.gameObject().Add<engine::Outline>(Color::Black(), engine::Vec2{2, 2});
    dialog.transform().localScale = {1, 1};
    DrawList outlined;
    label.Draw(outlined, Affine{});
    texts = TextCommands(outlined);
    // Four rim copies and the text itself. The text comes last, in its own white, so that it lies
    // over the black copies.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts.back()->style.color, Color::White());
    EXPECT_EQ(texts.front()->style.color.r, 0.0f);
}

TEST_F(WidgetDrawTest, FitToTextUsesTheRenderersMeasure) {
    auto& label = world().Create("coins", canvas).Add<engine::Text>("12345", 36.0f);
    // Measured with the label's own style through the current renderer, so the test doesn't depend
    // on a particular font's widths.
    const engine::Vec2 measured = engine::RenderServer::Current().MeasureText("12345", label.style);
    label.FitToText({10, 4});
    // The padding is added on both sides: 2 * 10 across and 2 * 4 down.
    EXPECT_EQ(label.size, (engine::Vec2{measured.x + 20, measured.y + 8}));
    label.text.clear();
    // Empty text has no width but keeps a line's height, here the font size of 36.
    EXPECT_EQ(label.PreferredSize(), (engine::Vec2{0, 36}));
}

TEST_F(WidgetDrawTest, SliderFillFollowsTheValue) {
    auto& slider = world().Create("timeBar", canvas).Add<engine::Slider>();
    slider.gameObject().transform().localPosition = {640, 60};
    slider.size = {400, 30};
    slider.rimWidth = 3;
    slider.padding = 3;
    int changes = 0;
    slider.onValueChanged.Add(nullptr, [&changes](float) { ++changes; });
    // Clamped to 1 and reported once. Setting 1 again changes nothing, so it must not raise the
    // event a second time.
    slider.SetValue(1.5f);
    EXPECT_FLOAT_EQ(slider.value, 1.0f);
    slider.SetValue(1.0f);
    EXPECT_EQ(changes, 1);

    // Returns the right edge of the fill, found by its colour among the slider's other shapes. It
    // writes the value field directly, so nothing clamps the value or raises the event here.
    const auto fillRight = [&slider](float value) {
        slider.value = value;
        DrawList list;
        slider.Draw(list, Affine{});
        float right = -1e9f;
        for (const auto& v : list.Vertices())
            if (v.color == slider.fillColor) right = std::max(right, v.pos.x);
        return right;
    };
    // The slider is 400 wide around x 640, so it starts at 440. Rim and padding take 3 + 3 on each
    // side, leaving 388 from 446: half full ends at 640 and full at 834.
    const float left = 440 + 6;
    const float inner = 400 - 12;
    EXPECT_NEAR(fillRight(0.5f), left + inner * 0.5f, 0.01f);
    EXPECT_NEAR(fillRight(1.0f), left + inner, 0.01f);
}

} // namespace ui_test
