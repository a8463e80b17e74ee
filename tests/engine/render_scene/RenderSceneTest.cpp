/*
 * Loads a small scene headless and follows it from scene objects to the frame that the render
 * service builds. The fixture loads the scene before each test, so changes to the box do not carry
 * over. Camera rays are checked by projecting them back, and the last test compares a real picture
 * where offscreen drawing is possible.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

class RenderSceneTest : public testing_support::RuntimeTest {
protected:
    RenderSceneTest() {
        Rt().Scenes().LoadScene("render_box", LoadMode::Single);
        Frames(1);
    }
    RenderService& Render() { return *Rt().Service<RenderService>(); }
    // Looks the box up by name at each call and dereferences without checks, so the scene must
    // hold an object "Box" with a MeshRenderer.
    MeshRenderer& Box() { return *Rt().Scenes().FindObject("Box")->GetComponent<MeshRenderer>(); }
};

}  // namespace

TEST_F(RenderSceneTest, FrameHoldsTheMainCameraTheLightAndTheMesh) {
    const RenderFrame& frame = Render().BuildFrame();
    EXPECT_EQ(Camera::Main(), Rt().Scenes().FindObject("Camera")->GetComponent<Camera>());
    ASSERT_EQ(frame.meshes.size(), 1u);
    EXPECT_EQ(frame.meshes[0].material.baseColor, (Color{1, 0, 0, 1}));
    // There is no window to measure, so the service's fixed headless size stands in.
    EXPECT_EQ(frame.camera.viewportWidth, RenderService::HEADLESS_WIDTH);

    Box().Owner().SetActive(false);
    EXPECT_TRUE(Render().BuildFrame().meshes.empty());
}

TEST_F(RenderSceneTest, WritingAPropertyGivesTheRendererItsOwnMaterial) {
    EXPECT_FALSE(Box().HasOwnMaterial());
    EXPECT_TRUE(Box().SetColor("_BaseColor", Color{0, 1, 0, 1}));
    // The refused name leaves the green written just before in place, as the next frame shows.
    EXPECT_FALSE(Box().SetColor("_Glossiness", Color{}));
    EXPECT_EQ(Render().BuildFrame().meshes[0].material.baseColor, (Color{0, 1, 0, 1}));
    EXPECT_EQ(Box().SharedMaterial()->BaseColor(), (Color{1, 0, 0, 1}));  // the asset is untouched
    // Drops the renderer's own material, so the shared red one shows again.
    Box().ResetMaterial();
    EXPECT_EQ(Render().BuildFrame().meshes[0].material.baseColor, (Color{1, 0, 0, 1}));
}

TEST_F(RenderSceneTest, ScreenCentreRayLooksDownTheCameraAxisAndProjectsBack) {
    const Camera& camera = *Camera::Main();
    const Vector2 centre{RenderService::HEADLESS_WIDTH / 2.0f, RenderService::HEADLESS_HEIGHT / 2.0f};
    const Ray ray = camera.ScreenPointToRay(centre);
    EXPECT_NEAR(ray.direction.z, 1.0f, 1e-4f);
    // The distance 5 is arbitrary: points along the ray fall on the pixel it came from.
    const Vector3 screen = camera.WorldToScreenPoint(ray.GetPoint(5));
    EXPECT_NEAR(screen.x, centre.x, 0.01f);
    EXPECT_NEAR(screen.y, centre.y, 0.01f);
    // Viewport x and y run from 0 to 1, and z is the distance ahead. Five units along +z reach
    // world z 0, so the camera stands at -5.
    const Vector3 world = camera.ViewportToWorldPoint({0.5f, 0.5f, 5});
    EXPECT_NEAR(world.z, 0.0f, 1e-3f);
}

TEST_F(RenderSceneTest, HeadlessScreenshotShowsTheBox) {
    const std::string path = (std::filesystem::temp_directory_path() / "bw-render-box.png").string();
    const std::string error = Render().Screenshot(path);
    // rfind with position 0 is a "starts with" test. Just this reason skips; other errors fail at
    // the next line.
    if (error.rfind("no offscreen picture", 0) == 0) GTEST_SKIP() << error;
    ASSERT_EQ(error, "");
    std::string loadError;
    const auto picture = Bitmap::Load(path, loadError);
    ASSERT_TRUE(picture) << loadError;
    const uint32_t centre = picture->PixelAt(picture->width / 2, picture->height / 2);
    // The top byte is red and the next one green.
    EXPECT_GT((centre >> 24) & 0xFF, 100u);  // the red box in the middle
    EXPECT_LT((centre >> 16) & 0xFF, 60u);
}
