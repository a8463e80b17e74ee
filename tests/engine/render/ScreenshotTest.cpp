/*
 * Draws one small scene with OpenGL into an offscreen window, saves it as a PNG and inspects
 * pixels of the reloaded file. The box, the UI quad and the text are placed so that known pixels
 * show the box, the quad or bare background. Where no GL context can be had the test is skipped,
 * not failed.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshRegistry.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextureRegistry.h"
#include "engine/window/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace {

// Unpacks 0xRRGGBBAA. Red must be above 100 and more than double the others, so a shaded 150, 20,
// 20 passes and a grey 150, 150, 150 does not.
bool IsReddish(uint32_t rgba) {
    const int r = static_cast<int>(rgba >> 24);
    const int g = static_cast<int>((rgba >> 16) & 0xff);
    const int b = static_cast<int>((rgba >> 8) & 0xff);
    return r > 100 && r > g * 2 && r > b * 2;
}

}  // namespace

// The one test that needs GL: a frame drawn offscreen through SDL, read back into a PNG.
TEST(ScreenshotTest, OffscreenFrameIsNotBlank) {
    // SDL reads the driver names when it initialises, so they are set before the window exists;
    // the final 1 overrides values from the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Window window({WindowMode::Offscreen, 320, 240});
    if (!window.HasGl()) GTEST_SKIP() << "no OpenGL through SDL's offscreen driver here: " << window.Error();

    MeshRegistry meshes;
    TextureRegistry textures;
    FontLibrary fonts(textures);
    RenderFrame frame;
    frame.camera.position = {0, 0, -3};
    frame.camera.viewportWidth = window.Width();
    frame.camera.viewportHeight = window.Height();
    frame.camera.background = {0, 0, 0.5f, 1};
    RenderMaterial red;
    red.baseColor = {1, 0, 0, 1};
    // Turned so three faces show; the front one must survive back-face culling.
    frame.meshes.push_back({meshes.Primitive(PrimitiveType::Box),
                            Matrix4::TRS({0, 0, 0}, Quaternion::Euler(20, 30, 0), Vector3::One()), red});
    frame.light.direction = {0, 0, 1};
    frame.ui.push_back({{8, 8, 40, 20}});
    frame.AddText(fonts.Layout("Brindlewick", {}), {10, 190});

    GlRenderer renderer(meshes, textures);
    ASSERT_TRUE(renderer.IsValid());
    renderer.Draw(frame);
    const std::string path = (std::filesystem::path(testing::TempDir()) / "bw_screenshot_test.png").string();
    // The picture is taken before Present, since OpenGL leaves the back buffer undefined after a
    // swap.
    ASSERT_TRUE(renderer.Screenshot(path));
    window.Present();

    std::string error;
    const std::optional<Bitmap> shot = Bitmap::Load(path, error);
    ASSERT_TRUE(shot) << error;
    ASSERT_EQ(shot->width, 320);
    ASSERT_EQ(shot->height, 240);
    // The background as bytes: blue 0.5 * 255 = 127.5 is stored as 0x80, with full alpha.
    const uint32_t clear = 0x000080FFu;
    int differing = 0;
    for (int y = 0; y < shot->height; ++y) {
        for (int x = 0; x < shot->width; ++x) differing += shot->PixelAt(x, y) != clear ? 1 : 0;
    }
    // The UI quad covers 40 * 20 = 800 pixels, so it cannot pass this by itself.
    EXPECT_GT(differing, 1000);
    EXPECT_EQ(shot->PixelAt(300, 230), clear) << "corner keeps the background";
    EXPECT_TRUE(IsReddish(shot->PixelAt(160, 120))) << std::hex << shot->PixelAt(160, 120);
    // The quad spans x 8 to 48 and y 8 to 28; a vertically flipped picture would show something
    // else here.
    EXPECT_EQ(shot->PixelAt(20, 15), 0xFFFFFFFFu) << "UI quad at the top left, y from the top";
    std::filesystem::remove(path);
}
