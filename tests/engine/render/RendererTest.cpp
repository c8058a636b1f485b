/*
 * These tests build small scenes, draw them in a hidden window and check single pixels of the
 * screenshot against colours worked out beforehand. Cameras are orthographic with a fixed scale,
 * and canvases use the window's own size, so that a place in the scene turns into a pixel by
 * simple arithmetic. Helpers make the cameras, squares and interface rectangles; the fixture then
 * steps the harness and takes the picture. The window lasts for the suite, while each test has its
 * own harness. Probes sit well inside or outside a shape, so that softened edges do not matter.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/world/Behaviour.h"
#include "engine/graphics/Camera.h"
#include "engine/world/GameObject.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/platform/sdl/GameWindow.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/HiddenWindow.h"

using namespace engine;

namespace {

constexpr int kWidth = 320, kHeight = 180;
using Rgb = std::array<int, 3>;

// An orthographic camera at the origin looking along +z that shows y from -1
// to 1: the world point (x, y) lands on pixel (160 + 90x, 90 - 90y) from the
// top left.
Camera& MakeCamera(const std::string& name, Color background) {
    Camera& camera = GameObject::Create(name).AddComponent<Camera>();
    camera.orthographic = true;
    // Half the visible height in world units: 180 pixels over 2 units is 90 pixels a unit, so x is
    // visible out to 160 / 90, about 1.78, on either side.
    camera.orthographicSize = 1.0f;
    camera.backgroundColor = background;
    return camera;
}

// A square facing the camera (or, flipped, facing away from it).
std::shared_ptr<Mesh> SquareMesh(float size, bool flipped = false) {
    auto mesh = std::make_shared<Mesh>();
    const float h = size / 2;
    mesh->SetVertices({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
    // Seen from the camera the corners run bottom left, top left, top right, bottom right, so 0,
    // 1, 2 goes clockwise, which is the front. The flipped list swaps the last two corners of each
    // triangle and so turns both round.
    mesh->SetTriangles(flipped ? std::vector<int>{0, 2, 1, 0, 3, 2} : std::vector<int>{0, 1, 2, 0, 2, 3});
    // The normals come from the triangles, so this has to follow SetTriangles; a flipped square's
    // normals point the other way as well.
    mesh->RecalculateNormals();
    return mesh;
}

// The mesh is shared, not copied: a caller that keeps its pointer can change the vertices of what
// is being drawn.
GameObject& MeshObject(const std::string& shader, Color color, Vector3 position, std::shared_ptr<Mesh> mesh) {
    GameObject& object = GameObject::Create("mesh");
    object.transform().localPosition = position;
    object.AddComponent<MeshFilter>().mesh = std::move(mesh);
    object.AddComponent<MeshRenderer>().sharedMaterial = Material::Create(shader, color);
    return object;
}

// Both anchors are the parent's lower left corner, so the offsets are plain distances from there,
// with y going up. Pictures count y from the top: offsets 130 to 170 are picture rows 10 to 50.
GameObject& UiObject(Transform& parent, float x0, float y0, float x1, float y1) {
    GameObject& object = GameObject::Create("ui");
    object.transform().SetParent(&parent);
    object.AddComponent<RectTransform>(RectTransform::Stretch({0, 0}, {0, 0}, {x0, y0}, {x1, y1}));
    return object;
}

// Draws from OnGUI, where y counts from the top, unlike UiObject's offsets: the button covers x
// from 200 to 300 and y from 10 to 50.
struct GuiDrawer : Behaviour {
    void OnGUI() override { GUI::Button(Rect{200, 10, 100, 40}, ""); }
};

// Runs from 0 for black to 765 for white.
int Brightness(const Rgb& c) { return c[0] + c[1] + c[2]; }

class RendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        window_ = GameWindow::Open(test_support::HiddenWindowSettings(kWidth, kHeight), openError_);
    }
    static void TearDownTestSuite() { window_.reset(); }
    void SetUp() override {
        if (!window_) GTEST_SKIP() << "no OpenGL here: " << openError_;
    }

    // Steps first, so that changes made since the last picture are in this one. The width check
    // makes sure that the picture has the size the pixel positions assume.
    Picture Shoot() {
        harness.Step();
        Picture picture = test_support::Screenshot(*window_, "starhop-renderer");
        EXPECT_EQ(picture.width, kWidth);
        return picture;
    }

    // A member, so each test starts with a harness of its own, made before SetUp decides whether
    // to skip.
    Harness harness{kWidth, kHeight};
    inline static std::unique_ptr<GameWindow> window_;
    inline static std::string openError_;
};

const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

TEST_F(RendererTest, MeshesShowTheirColourFrontSideOnlyAndFollowTheirChanges) {
    MakeCamera("camera", Color::black());
    // Kept by the test as well as by the object, to be changed between the two pictures.
    const auto moving = SquareMesh(0.6f);
    MeshObject("Unlit", Color::red(), {-1, 0, 5}, moving);
    MeshObject("Unlit", Color::green(), {1, 0, 5}, SquareMesh(0.6f, true));
    Picture picture = Shoot();
    // World x of -1 and 1 land on pixels 160 - 90 = 70 and 160 + 90 = 250, the middles of the two
    // squares.
    EXPECT_EQ(picture.at(70, 90), kRed);
    EXPECT_EQ(picture.at(250, 90), kBlack) << "the back of a face is not drawn";

    std::vector<Vector3> raised = moving->vertices();
    for (Vector3& v : raised) v.y += 0.6f;
    // The mesh object stays the same and only its vertices change, so a renderer that went on
    // using its first copy would fail here. Going up 0.6 moves the middle from row 90 to 90 - 54 =
    // 36, and the square, 27 pixels to each side, no longer covers row 90.
    moving->SetVertices(raised);
    picture = Shoot();
    EXPECT_EQ(picture.at(70, 90), kBlack);
    EXPECT_EQ(picture.at(70, 36), kRed);
}

TEST_F(RendererTest, StandardShadingIsBrightestTowardsTheSun) {
    MakeCamera("camera", Color::black());
    const Color grey{0.6f, 0.6f, 0.6f, 1.0f};  // white would saturate towards the sun
    MeshObject("Standard", grey, {-1.2f, 0, 5}, SquareMesh(0.6f)).transform().localRotation =
        EulerDegrees(40, 0, 0);  // turned up, towards the sun
    MeshObject("Standard", grey, {0, 0, 5}, SquareMesh(0.6f));
    MeshObject("Standard", grey, {1.2f, 0, 5}, SquareMesh(0.6f)).transform().localRotation =
        EulerDegrees(-40, 0, 0);
    const Picture picture = Shoot();
    // The squares at -1.2, 0 and 1.2 have their middles at 160 - 108 = 52, 160 and 268. Tilting by
    // 40 degrees only shortens them, to about 41 pixels, so the middles stay covered.
    const int up = Brightness(picture.at(52, 90)), facing = Brightness(picture.at(160, 90)),
              down = Brightness(picture.at(268, 90));
    EXPECT_GT(up, facing);
    EXPECT_GT(facing, down);
    EXPECT_GT(down, 60) << "ambient light reaches faces turned from the sun";
    // Below full white, so the comparison with the square facing the camera was not cut short by
    // saturation.
    EXPECT_LT(up, 3 * 255);
}

TEST_F(RendererTest, CamerasDrawInDepthOrderIntoTheirViewports) {
    Camera& left = MakeCamera("left", Color::red());
    // Half the width at full height keeps the scale of 90 pixels a unit, so the origin appears at
    // x = 80 in this view and at x = 240 in the right one.
    left.rect = {0, 0, 0.5f, 1};
    Camera& right = MakeCamera("right", {0, 0, 1, 1});
    right.rect = {0.5f, 0, 0.5f, 1};
    right.depth = 1;
    Camera& overlay = MakeCamera("overlay", Color::green());
    // Clears depth but not colour, so the overlay's green background must appear nowhere.
    overlay.clearFlags = Camera::ClearFlags::DepthOnly;
    overlay.depth = 2;
    Camera& off = MakeCamera("off", Color::green());
    off.depth = 3;
    // This camera would come last and cover the whole window with green, so any other colour in
    // the picture shows that it was skipped.
    off.enabled = false;
    // One square, 0.2 * 90 = 18 pixels wide, that each of the three working cameras draws in its
    // own place.
    MeshObject("Unlit", Color::white(), {0, 0, 5}, SquareMesh(0.2f));
    const Picture picture = Shoot();
    EXPECT_EQ(picture.at(5, 5), kRed);
    EXPECT_EQ(picture.at(315, 5), kBlue);
    EXPECT_EQ(picture.at(80, 90), kWhite) << "the left camera's own view of the square";
    EXPECT_EQ(picture.at(240, 90), kWhite) << "the right camera's";
    EXPECT_EQ(picture.at(160, 90), kWhite) << "the overlay's, over the seam";
    // Column 160 is the first of the right half, and row 40 is above the square's rows 81 to 99,
    // so the right camera's blue is expected.
    EXPECT_EQ(picture.at(160, 40), kBlue) << "the overlay keeps what is under it";
}

TEST_F(RendererTest, SpritesTakeTheirShapes) {
    MakeCamera("camera", Color::black());
    const SpriteRenderer::Shape shapes[] = {SpriteRenderer::Shape::Square, SpriteRenderer::Shape::Circle,
                                            SpriteRenderer::Shape::Triangle, SpriteRenderer::Shape::Diamond};
    for (int k = 0; k < 4; ++k) {
        GameObject& object = GameObject::Create("sprite");
        object.transform().localPosition = {-1.2f + 0.8f * k, 0, 5};
        object.transform().localScale = Vector3(0.6f);  // 54 pixels across
        object.AddComponent<SpriteRenderer>().shape = shapes[k];
    }
    const Picture picture = Shoot();
    // A point given in pixels from the sprite's middle, with dy going down the picture, and
    // whether the shape covers it.
    struct Probe {
        int sprite, dx, dy;
        bool inside;
    };
    // A sprite reaches 27 pixels from its middle. For the circle, (-22, -22) is about 31 away and
    // so outside, while (0, -24) is inside. For the diamond, 20 + 20 = 40 is past 27, while 18 is
    // not. Near the triangle's point, at dy = -20, it is only about 3.5 pixels wide to each side,
    // so 22 is outside.
    const Probe probes[] = {
        {0, -24, -24, true}, {0, 24, 24, true},                                            // square: its corners
        {1, 0, 0, true},     {1, -22, -22, false}, {1, 0, -24, true},                       // circle
        {2, 0, 22, true},    {2, -22, -20, false}, {2, 22, -20, false}, {2, 0, -18, true},  // triangle, point up
        {3, 0, 0, true},     {3, -20, -20, false}, {3, 20, 20, false},  {3, 0, -18, true},  // diamond
    };
    for (const Probe& p : probes) {
        // The middles fall on columns 52, 124, 196 and 268. The cast may lose a pixel to rounding,
        // which the probes allow for by keeping about 3 pixels or more from an edge.
        const int x = 160 + static_cast<int>(90 * (-1.2f + 0.8f * p.sprite)) + p.dx, y = 90 + p.dy;
        EXPECT_EQ(picture.at(x, y), p.inside ? kWhite : kBlack) << "sprite " << p.sprite << " at " << p.dx << ","
                                                                << p.dy;
    }
}

TEST_F(RendererTest, ImagesFillButtonsShowTheirStateAndGuiButtonsDraw) {
    GameObject& canvasObject = GameObject::Create("canvas");
    // The reference resolution equals the window's size, so one canvas unit is one pixel.
    canvasObject.AddComponent<Canvas>().referenceResolution = {kWidth, kHeight};
    Transform& canvas = canvasObject.transform();
    Image& across = UiObject(canvas, 20, 130, 120, 170).AddComponent<Image>();
    across.color = Color::green();
    // A quarter of the 100 pixels fills x from 20 to 45, so the probe at 30 is green and the one
    // at 100 is not.
    across.fillAmount = 0.25f;
    Image& up = UiObject(canvas, 140, 100, 180, 170).AddComponent<Image>();
    up.color = Color::green();
    up.fillMethod = Image::FillMethod::Vertical;
    // Half of the 70 pixels fills the offsets from 100 to 135, which are rows 45 to 80 from the
    // top: row 70 is green and row 20 is black.
    up.fillAmount = 0.5f;
    Button& button = UiObject(canvas, 20, 20, 120, 60).AddComponent<Button>();
    // Red while it can be used and blue while it cannot, so the colour of one pixel tells which
    // state was drawn.
    button.normalColor = Color::red();
    button.disabledColor = {0, 0, 1, 1};
    button.interactable = false;
    GameObject::Create("gui").AddComponent<GuiDrawer>();

    Picture picture = Shoot();  // y from the top: 180 minus the offsets above
    EXPECT_EQ(picture.at(30, 30), kGreen);
    EXPECT_EQ(picture.at(100, 30), kBlack);
    EXPECT_EQ(picture.at(160, 70), kGreen) << "the lower half of the upright bar";
    EXPECT_EQ(picture.at(160, 20), kBlack);
    EXPECT_EQ(picture.at(70, 140), kBlue);
    // A button with nothing set supplies the default colour, so the check below follows the
    // default if it changes. Adding 0.5 rounds each channel to the nearest whole number.
    const Button look;
    const Rgb normal{static_cast<int>(look.normalColor.r * 255 + 0.5f), static_cast<int>(look.normalColor.g * 255 + 0.5f),
                     static_cast<int>(look.normalColor.b * 255 + 0.5f)};
    EXPECT_EQ(picture.at(250, 30), normal) << "the OnGUI button, from the top left";

    // The only change between the two pictures, so the turn from blue to red has to come from this
    // flag.
    button.interactable = true;
    picture = Shoot();
    EXPECT_EQ(picture.at(70, 140), kRed);
}

TEST_F(RendererTest, TextWrapsInsideItsRectangle) {
    GameObject& canvasObject = GameObject::Create("canvas");
    canvasObject.AddComponent<Canvas>().referenceResolution = {kWidth, kHeight};
    Text& text = UiObject(canvasObject.transform(), 20, 20, 120, 160).AddComponent<Text>();
    text.text = "Several words that cannot all fit on one line";
    text.fontSize = 16;
    text.alignment = TextAnchor::UpperLeft;
    if (!window_->hasFont()) GTEST_SKIP() << "no font installed";
    const Picture picture = Shoot();
    // Starts from values outside the picture, so the first bright pixel replaces all three. If
    // nothing was drawn, the count of inked pixels fails.
    int lowest = -1, highest = kHeight, rightmost = -1, inked = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (Brightness(picture.at(x, y)) > 300) {
                ++inked;
                lowest = std::max(lowest, y);
                highest = std::min(highest, y);
                rightmost = std::max(rightmost, x);
            }
    EXPECT_GT(inked, 200);
    // The rectangle's right side is at x = 120; a line that was not wrapped would run past it.
    EXPECT_LE(rightmost, 120);
    EXPECT_GE(highest, 20) << "upper alignment starts at the top of the rectangle";
    // One line of 16-pixel text is far less than 48 pixels from top to bottom, so a greater spread
    // needs several lines.
    EXPECT_GT(lowest - highest, 3 * 16) << "the words run over several lines";
}

}  // namespace
