/*
 * Builds a showcase scene entirely in code, with no asset files named here. Two generators make
 * the sphere and cube meshes, and small helpers create objects with their components and hand back
 * references for further setup. BuildSampleScene uses them to place the camera and the world
 * objects first, then a canvas whose widgets are parented to it. UiObject is the base of the
 * widget helpers: Label builds on it, and LabelledButton on both.
 */
#include "scenes/SampleScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/Starfield.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace starhop {

using namespace engine;

namespace {

// A unit-diameter sphere of latitude rings; seams share their vertices so the
// recomputed normals are smooth all round. Faces wind so that their fronts
// point outwards.
std::shared_ptr<Mesh> SphereMesh(int rings, int segments) {
    // Vertex order is the top pole at index 0, then rings - 1 rings of `segments` vertices, then
    // the bottom pole. For 24 rings and 48 segments that is 1 + 23 * 48 + 1 = 1106 vertices. At
    // least two rings are needed for the caps to have a ring to join.
    std::vector<Vector3> vertices{{0.0f, 0.5f, 0.0f}};
    // Starts at 1 and stops before `rings` because the angles 0 and pi are the poles, which are
    // single vertices.
    for (int i = 1; i < rings; ++i) {
        const float theta = 3.14159265f * i / rings;
        for (int j = 0; j < segments; ++j) {
            const float phi = 6.2831853f * j / segments;
            vertices.push_back(0.5f * Vector3(std::sin(theta) * std::cos(phi), std::cos(theta),
                                              std::sin(theta) * std::sin(phi)));
        }
    }
    // Taken before the push, so it is the index the bottom pole is about to get.
    const int bottom = static_cast<int>(vertices.size());
    vertices.push_back({0.0f, -0.5f, 0.0f});
    // Rings count from 1, after the top pole. The modulo closes the seam: with 48 segments, at(1,
    // 48) is at(1, 0), which is vertex 1, and at(2, 0) is vertex 49.
    auto at = [&](int ring, int j) { return 1 + (ring - 1) * segments + j % segments; };
    std::vector<int> triangles;
    for (int j = 0; j < segments; ++j) {
        // Each segment is a strip from pole to pole: one triangle at the top, two for each band
        // between neighbouring rings, and one at the bottom. The order of the corners sets which
        // side is the front, so swapping two of them turns a face inwards.
        triangles.insert(triangles.end(), {0, at(1, j + 1), at(1, j)});
        for (int i = 1; i + 1 < rings; ++i)
            triangles.insert(triangles.end(), {at(i, j), at(i, j + 1), at(i + 1, j), at(i, j + 1),
                                               at(i + 1, j + 1), at(i + 1, j)});
        triangles.insert(triangles.end(), {at(rings - 1, j), at(rings - 1, j + 1), bottom});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "sphere";
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    // Normals are derived from the positions and triangles, so both must be set before this.
    mesh->RecalculateNormals();
    return mesh;
}

// A unit cube with four vertices a face, so every face is flat.
std::shared_ptr<Mesh> CubeMesh() {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    const Vector3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals) {
        // v must not be parallel to n, or the cross product below would be zero and the face would
        // collapse. The top and bottom faces therefore take z in place of y.
        const Vector3 v = std::abs(n.y) > 0.5f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
        const Vector3 u = glm::cross(n, v);  // makes cross(b - a, c - a) point along n
        const Vector3 centre = n * 0.5f;
        // The index of this face's first corner: 0, 4, 8 and so on up to 20, for 24 vertices in
        // all.
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {centre - 0.5f * u - 0.5f * v, centre - 0.5f * u + 0.5f * v,
                                         centre + 0.5f * u + 0.5f * v, centre + 0.5f * u - 0.5f * v});
        // Two triangles share the diagonal from the first corner to the third, both wound the same
        // way.
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "cube";
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

// The mesh pointer is taken by value and moved into the filter, so a caller can pass the same mesh
// again and share it. Each call creates a material of its own, so colours stay separate.
GameObject& MeshObject(const std::string& name, std::shared_ptr<Mesh> mesh, const std::string& shader, Color color,
                       Vector3 position, float scale) {
    GameObject& object = GameObject::Create(name);
    object.transform().localPosition = position;
    object.transform().localScale = Vector3(scale);
    object.AddComponent<MeshFilter>().mesh = std::move(mesh);
    object.AddComponent<MeshRenderer>().sharedMaterial = Material::Create(shader, color);
    return object;
}

// Gives every widget an object of its own under `parent`, placed by a copy of `rect`.
GameObject& UiObject(const std::string& name, Transform& parent, const RectTransform& rect) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent);
    object.AddComponent<RectTransform>(rect);
    return object;
}

// Returns the Text so that callers can set the rarer properties, such as bold or colour, on the
// result.
Text& Label(const std::string& name, Transform& parent, const RectTransform& rect, const std::string& text,
            float size, TextAnchor alignment = TextAnchor::MiddleCenter) {
    Text& label = UiObject(name, parent, rect).AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.alignment = alignment;
    return label;
}

// ButtonType selects the kind of button, here Button or HoldButton, while the look stays the same.
// The caption is a child object stretched over the whole button, so it follows the button's size.
template <class ButtonType>
ButtonType& LabelledButton(const std::string& name, Transform& parent, const RectTransform& rect,
                           const std::string& text) {
    GameObject& object = UiObject(name, parent, rect);
    ButtonType& button = object.AddComponent<ButtonType>();
    object.AddComponent<Image>().cornerRadius = 12.0f;
    Label(name + " Label", object.transform(), RectTransform::Stretch({0, 0}, {1, 1}), text, 30.0f);
    return button;
}

}  // namespace

void BuildSampleScene() {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.transform().localPosition = {0.0f, 1.4f, -7.5f};
    cameraObject.transform().localRotation = EulerDegrees(8.0f, 0.0f, 0.0f);
    cameraObject.AddComponent<Camera>();
    Starfield& stars = cameraObject.AddComponent<Starfield>();
    stars.speed = 14.0f;

    // One mesh serves both the Sphere and the Moon; only scale, shader and colour differ.
    const auto sphere = SphereMesh(24, 48);
    MeshObject("Sphere", sphere, "Standard", {0.92f, 0.55f, 0.25f}, {-1.5f, 0.8f, 0.0f}, 1.7f);
    MeshObject("Cube", CubeMesh(), "Standard", {0.3f, 0.6f, 0.95f}, {1.5f, 0.8f, 0.0f}, 1.2f)
        .transform()
        .localRotation = EulerDegrees(25.0f, 35.0f, 0.0f);
    MeshObject("Moon", sphere, "Unlit", {0.95f, 0.92f, 0.7f}, {3.4f, 2.5f, 4.0f}, 0.7f);

    // Shapes and colours are matched by index, and the loop below reads four of each, so all three
    // must change together.
    const SpriteRenderer::Shape shapes[] = {SpriteRenderer::Shape::Square, SpriteRenderer::Shape::Circle,
                                            SpriteRenderer::Shape::Triangle, SpriteRenderer::Shape::Diamond};
    const Color colours[] = {{0.9f, 0.3f, 0.35f}, {0.35f, 0.85f, 0.45f}, {0.95f, 0.8f, 0.3f}, {0.7f, 0.45f, 0.95f}};
    for (int k = 0; k < 4; ++k) {
        GameObject& sprite = GameObject::Create("Sprite " + std::to_string(k));
        // Spaces the sprites evenly about the centre: x is -1.8, -0.6, 0.6 and 1.8.
        sprite.transform().localPosition = {-1.8f + 1.2f * k, -0.55f, -1.0f};
        sprite.transform().localScale = Vector3(0.7f);
        SpriteRenderer& renderer = sprite.AddComponent<SpriteRenderer>();
        renderer.shape = shapes[k];
        renderer.color = colours[k];
    }

    // The canvas's own rectangle spans everything, so the anchors of the widgets below are
    // fractions of the full area.
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<Canvas>();
    canvasObject.AddComponent<RectTransform>(RectTransform::Stretch({0, 0}, {1, 1}));
    Transform& canvas = canvasObject.transform();

    // Both vertical anchors lie on the top edge, so the offsets alone set the height: from 110 to
    // 20 below it, a band of 90.
    Label("Title", canvas, RectTransform::Stretch({0, 1}, {1, 1}, {0, -110}, {0, -20}), "Starhop", 72.0f).bold =
        true;
    Label("Subtitle", canvas, RectTransform::Stretch({0, 1}, {1, 1}, {0, -150}, {0, -105}),
          "the engine's sample scene", 26.0f)
        .color = {0.75f, 0.8f, 0.9f, 1.0f};
    Label("About", canvas, RectTransform::Stretch({0, 0}, {1, 0}, {24, 124}, {-24, 214}),
          "Lit and unlit meshes, sprites of every shape and a starfield, under a canvas whose text wraps "
          "inside its rectangle.",
          22.0f);

    // The three buttons are 210 wide with centres 230 apart, which leaves gaps of 20.
    LabelledButton<Button>("Play Button", canvas, RectTransform::Fixed({0.5f, 0}, {210, 84}, {-230, 70}), "Play");
    LabelledButton<Button>("Locked Button", canvas, RectTransform::Fixed({0.5f, 0}, {210, 84}, {0, 70}), "Locked")
        .interactable = false;
    LabelledButton<HoldButton>("Fast Forward", canvas, RectTransform::Fixed({0.5f, 0}, {210, 84}, {230, 70}),
                               "Hold \u25B6\u25B6")
        .virtualButton = "FastForward";

    GameObject& barBack = UiObject("Fuel Bar Back", canvas, RectTransform::Fixed({0.5f, 1}, {300, 36}, {0, -190}));
    Image& back = barBack.AddComponent<Image>();
    back.color = {0.12f, 0.14f, 0.2f, 1.0f};
    back.cornerRadius = 10.0f;
    // The fill is a child of the back, inset by 4 on each side, so the back shows as a border
    // around it.
    Image& fill = UiObject("Fuel Bar", barBack.transform(), RectTransform::Stretch({0, 0}, {1, 1}, {4, 4}, {-4, -4}))
                      .AddComponent<Image>();
    fill.color = {0.3f, 0.85f, 0.45f, 1.0f};
    // The label below states this share as fixed text, so the two must be changed together.
    fill.fillAmount = 0.65f;
    fill.cornerRadius = 7.0f;
    Label("Fuel Label", barBack.transform(), RectTransform::Stretch({0, 0}, {1, 1}), "Fuel 65%", 20.0f).bold = true;
}

}  // namespace starhop
