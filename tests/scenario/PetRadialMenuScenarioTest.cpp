#include "app/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"
#include "game/core/GameManager.h"
#include "game/pets/Pet.h"
#include "game/pets/PetController.h"
#include "game/ui/ActionMenuContainer.h"
#include "game/ui/PetActionButton.h"
#include "game/ui/PetMenu.h"
#include "game/world/Player.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

namespace {

using engine::Vector2;

constexpr const char* ACCEPT = "press HUD/PrivacyPopup/AcceptButton";

// A dog tapped in the shipped game opens its menu and radial buttons; a finger on the sit button
// makes it sit, and the menu opened again shows the sit's countdown.
class PetRadialMenuScenario : public testing_support::ShippedGameScenario {
protected:
    engine::Runtime& Rt() { return _app->Runtime(); }
    engine::ui::UiService& Ui() { return *Rt().Service<engine::ui::UiService>(); }
    static game::Pet* Dog() { return game::GameManager::Instance()->PetController()->PetAt(0); }
    game::PetMenu& Menu() { return *Rt().Scenes().FindObject("HUD/PetMenu")->GetComponent<game::PetMenu>(); }

    void TapAt(Vector2 point) {
        Ui().Input().TouchDown(engine::InputState::MOUSE_POINTER, point);
        Ui().Input().TouchUp(engine::InputState::MOUSE_POINTER, point);
        Frames(1);
    }
    // The middle of the dog's body on screen.
    void TapDog() {
        const engine::Camera* camera = game::Player::Instance()->Camera();
        const engine::Vector3 body = Dog()->GetTransform().Position() + engine::Vector3{0, 0.35f, 0};
        const engine::Vector3 screen = camera->WorldToScreenPoint(body);
        TapAt({screen.x, screen.y});
    }
    Vector2 CentreOf(const engine::GameObject& object) {
        Ui().LayoutNow();
        const engine::RectF r = object.GetComponent<engine::ui::RectTransform>()->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    game::PetActionButton& FirstButton() {
        game::ActionMenuContainer* menu = Menu().CurrentMenu();
        EXPECT_NE(menu, nullptr);
        EXPECT_FALSE(menu->ActionButtons().empty());
        return *dynamic_cast<game::PetActionButton*>(menu->ActionButtons().front());
    }
    void Screenshot(const std::string& name) {
        const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / name;
        Ui().BuildDrawList();
        EXPECT_EQ(Rt().Service<engine::RenderService>()->Screenshot(path.string()), "");
        std::cout << "screenshot " << path.string() << "\n";
    }
};

TEST_F(PetRadialMenuScenario, ScreenshotsOfASitChosenFromTheDogsRadialMenuByTouch) {
    // The player steps back to see the dog standing where it was adopted.
    Run({"frames 5", ACCEPT, "seconds 2", "adopt 0 templates/pets/dog_labrador.json Rex", "axis Vertical -1",
         "seconds 0.4", "axis Vertical 0", "axis Mouse Y -1", "frames 16", "axis Mouse Y 0", "complete-tutorial",
         "frames 2"});
    ASSERT_NE(Dog(), nullptr);
    TapDog();
    Frames(60);
    ASSERT_TRUE(Rt().Scenes().FindObject("HUD/PetMenu")->ActiveSelf()) << "the tap opened the dog's menu";
    EXPECT_EQ(Menu().ActivePet(), Dog());
    Screenshot("pet_radial_menu.png");

    // The state actions come first; the sit is the first of them for a standing dog.
    game::PetActionButton& sit = FirstButton();
    ASSERT_TRUE(sit.IsInteractable());
    TapAt(CentreOf(sit.Owner()));
    Frames(30);
    EXPECT_EQ(Dog()->PetState(), game::PetState::SIT);
    EXPECT_EQ(Menu().CurrentMenu(), nullptr) << "choosing ended the interaction";

    // Once it is up again the menu shows how long before it sits on command again; the finger
    // follows the dog about until a tap lands.
    for (int frame = 0; frame < 60 * 60 && Dog()->PetState() == game::PetState::SIT; ++frame) Frames(1);
    ASSERT_NE(Dog()->PetState(), game::PetState::SIT) << "the sit ended";
    for (int tries = 0; tries < 120 && !Menu().CurrentMenu(); ++tries) {
        TapDog();
        Frames(5);
    }
    ASSERT_NE(Menu().CurrentMenu(), nullptr);
    ASSERT_EQ(Dog()->PetState(), game::PetState::STAND) << "the sit is offered to a standing dog";
    Frames(60);
    game::PetActionButton& again = FirstButton();
    EXPECT_TRUE(again.IsCountdown());
    EXPECT_FALSE(again.IsInteractable());
    const engine::Transform* time = again.Owner().GetTransform().Find("Countdown/Time");
    ASSERT_NE(time, nullptr);
    EXPECT_NE(time->Owner().GetComponent<engine::ui::Text>()->GetText(), "0:00");
    Screenshot("pet_menu_countdown.png");
}

}  // namespace
