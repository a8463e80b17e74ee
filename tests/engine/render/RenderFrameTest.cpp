/*
 * Exercises what lies between the game and a graphics backend without opening a window. A frame is
 * filled by hand, drawn by the null renderer and compared with its counters; materials, camera
 * projection and textures are tested by themselves. Several expectations depend on the order of
 * the pushes or on values kept from earlier lines, so statements within a test cannot be moved
 * freely.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/MeshRegistry.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextureRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

TEST(NullRendererTest, CountsWhatEachFrameHeld) {
    TextureRegistry textures;
    // The font library is given the texture registry, so the registry is declared first and
    // destroyed after it.
    FontLibrary fonts(textures);
    MeshRegistry meshes;
    RenderFrame frame;
    frame.meshes.push_back({meshes.Primitive(PrimitiveType::Box), Matrix4::Identity(), {}});
    frame.meshes.push_back({meshes.Primitive(PrimitiveType::Sphere), Matrix4::Identity(), {}});
    frame.lines.push_back({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 0.05f, Color::White()});
    frame.particles.push_back({TextureRegistry::WHITE, std::vector<Particle>(5)});
    frame.ui.push_back({{10, 10, 100, 40}});
    const RectF clip{0, 0, 50, 50};
    const TextLayout text = fonts.Layout("Coins", {});
    frame.AddText(text, {20, 30}, clip);

    NullRenderer renderer;
    renderer.Draw(frame);
    const RenderStats& stats = renderer.LastFrame();
    EXPECT_EQ(stats.meshDraws, 2);
    EXPECT_EQ(stats.lineStrips, 1);
    EXPECT_EQ(stats.linePoints, 3);
    EXPECT_EQ(stats.particles, 5);
    // One plain quad plus one for each of the five letters in "Coins".
    EXPECT_EQ(stats.uiQuads, 1 + 5);
    // The clip was passed to AddText alone, so the plain quad is not counted.
    EXPECT_EQ(stats.clippedUiQuads, 5);
    EXPECT_EQ(stats.textRuns, 1);
    // Nothing is rasterised, so there is no picture to save and the call reports false.
    EXPECT_FALSE(renderer.Screenshot("unused.png"));

    // Text quads land at the origin given, in draw order, on the atlas texture.
    EXPECT_FLOAT_EQ(frame.ui[1].rect.x, text.glyphs[0].rect.x + 20);
    // Index 1 is the first letter, because the plain quad was pushed earlier at index 0.
    EXPECT_FLOAT_EQ(frame.ui[1].rect.y, text.glyphs[0].rect.y + 30);
    EXPECT_EQ(frame.ui[1].texture, fonts.Atlas().Texture());

    // Clear has to reset the count of text runs as well as the lists, or the second draw would
    // still report one.
    frame.Clear();
    renderer.Draw(frame);
    EXPECT_EQ(renderer.LastFrame().uiQuads, 0);
    EXPECT_EQ(renderer.LastFrame().textRuns, 0);
    EXPECT_EQ(renderer.FrameCount(), 2);
}

TEST(RenderMaterialTest, SetsPropertiesByContentName) {
    RenderMaterial material;
    EXPECT_TRUE(material.SetColor("_BaseColor", {1, 0, 0, 1}));
    EXPECT_TRUE(material.SetColor("_EmissionColor", {0, 1, 0, 1}));
    EXPECT_TRUE(material.SetTexture("_BaseMap", TextureId{3}));
    // An unknown property is refused, and so is a known one of the wrong kind: _BaseColor is a
    // colour, not a texture. The checks below show that the refusals changed nothing.
    EXPECT_FALSE(material.SetColor("_Glossiness", {}));
    EXPECT_FALSE(material.SetTexture("_BaseColor", TextureId{}));
    EXPECT_EQ(material.baseColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(material.emissionColor, (Color{0, 1, 0, 1}));
    EXPECT_EQ(material.baseMap, TextureId{3});
}

TEST(RenderCameraTest, ProjectsWorldToScreenPixelsFromTheTopLeft) {
    RenderCamera camera;
    camera.position = {0, 1, -5};
    camera.viewportWidth = 800;
    camera.viewportHeight = 600;

    const Vector3 ahead = camera.WorldToScreenPoint({0, 1, 5});
    // A point on the camera's axis lands in the middle of the viewport, 800 / 2 and 600 / 2. The z
    // result is the distance ahead in world units: 5 - (-5) = 10.
    EXPECT_NEAR(ahead.x, 400, 1e-3f);
    EXPECT_NEAR(ahead.y, 300, 1e-3f);
    EXPECT_NEAR(ahead.z, 10, 1e-4f);

    const Vector3 upRight = camera.WorldToScreenPoint({1, 2, 0});
    EXPECT_GT(upRight.x, 400);
    // Screen y grows downwards, so a point higher in the world has a smaller y.
    EXPECT_LT(upRight.y, 300);
    // The point is at z -10 and the camera at -5, which gives a depth of -5. Callers can tell from
    // the sign that it is not in view.
    EXPECT_LT(camera.WorldToScreenPoint({0, 1, -10}).z, 0) << "behind";

    // Turned to look down -x, a point at -x is straight ahead.
    camera.rotation = Quaternion::Euler(0, -90, 0);
    const Vector3 left = camera.WorldToScreenPoint({-5, 1, -5});
    EXPECT_NEAR(left.x, 400, 1e-2f);
    EXPECT_NEAR(left.z, 5, 1e-4f);

    // A pixel's direction leads back to that pixel.
    const Vector2 pixel{123, 456};
    // The distance 7 is arbitrary, since points along one view ray share a pixel. The camera is
    // still turned, so the rotation is undone here too.
    const Vector3 through = camera.position + camera.ScreenPointToDirection(pixel) * 7.0f;
    const Vector3 back = camera.WorldToScreenPoint(through);
    EXPECT_NEAR(back.x, pixel.x, 1e-2f);
    EXPECT_NEAR(back.y, pixel.y, 1e-2f);
}

TEST(TextureRegistryTest, RecordsImageSizesHeadlessAndFallsBackToWhite) {
    const std::string path = (std::filesystem::path(testing::TempDir()) / "bw_texture_test.png").string();
    Bitmap image{3, 2, std::vector<uint8_t>(3 * 2 * 4, 255)};
    // Sets the red byte of the first pixel; PixelAt packs red highest, so it reads back below as
    // 0x0A.
    image.pixels[0] = 10;
    ASSERT_TRUE(image.WritePng(path));

    TextureRegistry textures;
    std::string error;
    const TextureId id = textures.Load(path, error);
    // A failed load returns WHITE, so this is the test for success.
    ASSERT_NE(id, TextureRegistry::WHITE) << error;
    EXPECT_EQ(textures.Find(id)->width, 3);
    EXPECT_EQ(textures.Find(id)->height, 2);
    EXPECT_TRUE(textures.Find(id)->pixels.empty()) << "file pixels wait for a backend";
    EXPECT_EQ(textures.Load(path, error), id);

    // Failure still gives a drawable texture, and the reason goes into error.
    EXPECT_EQ(textures.Load("/nowhere/missing.png", error), TextureRegistry::WHITE);
    EXPECT_NE(error.find("/nowhere/missing.png"), std::string::npos);
    EXPECT_EQ(textures.Find(TextureRegistry::WHITE)->pixels, (std::vector<uint8_t>{255, 255, 255, 255}));
    EXPECT_EQ(textures.Find(TextureId{999}), nullptr);

    const std::optional<Bitmap> read = Bitmap::Load(path, error);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->PixelAt(0, 0), 0x0AFFFFFFu);
    std::filesystem::remove(path);
}

TEST(TextureRegistryTest, CodeTexturesBumpTheirRevisionOnChange) {
    TextureRegistry textures;
    const TextureId id = textures.Create("mask", 4, 4, TextureFormat::Alpha8);
    // Alpha8 holds one byte a pixel: 4 * 4 = 16.
    EXPECT_EQ(textures.Pixels(id).size(), 16u);
    const uint32_t revision = textures.Find(id)->revision;
    textures.Pixels(id)[5] = 200;
    textures.MarkChanged(id);
    // Fetching the pixels again and marking the change together raise the revision by one, so a
    // backend can compare revisions to see when to upload.
    EXPECT_EQ(textures.Find(id)->revision, revision + 1);
    // An unknown id gives an empty range, which must not be indexed.
    EXPECT_TRUE(textures.Pixels(TextureId{99}).empty());
}
