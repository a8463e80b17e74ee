/*
 * Provides three script steps that spawn a pet, make a pet perform a trick and mark the tutorial
 * completed. Each works in two stages: its function checks the words when the script is parsed and
 * returns a lambda, and the lambda looks up the game objects when the step runs. Bad words set the
 * error and return an empty StepRun, while a missing object is reported through the outcome. The
 * lookups start again from the GameManager instance at each run, so no game pointer is kept
 * between steps.
 */
#include "app/PetSteps.h"

#include "app/Application.h"
#include "app/Script.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/Template.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/pets/Pet.h"
#include "game/pets/PetController.h"
#include "game/pets/tricks/PetAction.h"
#include "game/progression/TutorialManager.h"
#include "game/world/Player.h"

#include <charconv>

namespace app {
namespace {

// Accepts the text only if the whole of it is one decimal integer within int's range: "12" passes,
// "12x" stops at the x and fails, and so does an empty string. A failed call can still have
// written to out, so read it only after true.
bool ParseInt(const std::string& text, int& out) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

StepRun Adopt(const std::vector<std::string>& args, std::string& error) {
    int slot = 0;
    int colour = 0;
    const bool colourGiven = args.size() == 4;
    // The count is tested first, so args[0] and args[3] are read only when they exist; with three
    // words colour stays 0.
    if ((args.size() != 3 && !colourGiven) || !ParseInt(args[0], slot) || (colourGiven && !ParseInt(args[3], colour))) {
        error = "takes a slot, a pet template path, a name and optionally a colour variation";
        return {};
    }
    const std::string path = args[1];
    const std::string name = args[2];
    return [slot, path, name, colour](Application& app) {
        const game::GameManager* hub = game::GameManager::Instance();
        game::PetController* pets = hub ? hub->PetController() : nullptr;
        if (!pets) return StepOutcome{0, false, "adopt: no pet registry"};
        auto* assets = app.Runtime().Service<engine::AssetDatabase>();
        // A missing asset service becomes a null template, so the one check below covers it, a
        // failed load and a null result.
        platform::Result<engine::Template*> prefab = assets ? assets->Load<engine::Template>(path)
                                                            : platform::Result<engine::Template*>(nullptr);
        if (!prefab || !*prefab) return StepOutcome{0, false, "adopt: no pet template " + path};
        game::Pet* pet = pets->SpawnPet(slot, *prefab, name);
        if (!pet) return StepOutcome{0, false, "adopt: slot " + std::to_string(slot) + " cannot take a pet"};
        // Set even when no colour was given, which applies variation 0.
        pet->SetColorVariation(colour);
        return StepOutcome{1};
    };
}

// The trick named by its GUID or its definition's path, among those the pet is offered now.
const game::PetAction* FindOfferedTrick(const game::Pet& pet, const std::string& id) {
    // State actions are searched first, so they win if both lists hold a match.
    for (const auto& offered : {pet.GetStateActions(), pet.GetActions()}) {
        for (const game::PetAction* trick : offered) {
            if (trick->GUID() == id || trick->Path() == id) return trick;
        }
    }
    return nullptr;
}

// As the trick button does it: the interaction ends, then the trick runs; a trick the button
// would show disabled fails the step instead.
StepRun Trick(const std::vector<std::string>& args, std::string& error) {
    int slot = 0;
    if (args.size() != 2 || !ParseInt(args[0], slot)) {
        error = "takes a slot and a trick (its guid or definition path)";
        return {};
    }
    const std::string id = args[1];
    return [slot, id](Application&) {
        const game::GameManager* hub = game::GameManager::Instance();
        game::PetController* pets = hub ? hub->PetController() : nullptr;
        game::Pet* pet = pets ? pets->PetAt(slot) : nullptr;
        if (!pet) return StepOutcome{0, false, "trick: no pet in slot " + std::to_string(slot)};
        if (!pet->IsBehaviorStarted()) return StepOutcome{0, false, "trick: the pet in slot " + std::to_string(slot) + " is not awake"};
        const game::PetAction* trick = FindOfferedTrick(*pet, id);
        if (!trick) return StepOutcome{0, false, "trick: " + id + " is not offered to the pet now"};
        if (!trick->IsUsable(*pet)) return StepOutcome{0, false, "trick: " + id + " cannot be done now"};
        // The checks that can refuse the trick all come before this, so a refused trick leaves the
        // player's interaction as it was.
        if (game::Player* player = game::Player::Instance()) player->StopInteractionWithObject();
        trick->Perform(*pet);
        return StepOutcome{1};
    };
}

StepRun CompleteTutorial(const std::vector<std::string>& args, std::string& error) {
    if (!args.empty()) {
        error = "takes no arguments";
        return {};
    }
    return [](Application&) {
        const game::GameManager* hub = game::GameManager::Instance();
        game::TutorialManager* tutorial = hub ? hub->TutorialManager() : nullptr;
        if (!tutorial) return StepOutcome{0, false, "complete-tutorial: no tutorial"};
        tutorial->SetIsCompleted(true);
        return StepOutcome{};
    };
}

}  // namespace

void RegisterPetSteps(ScriptSteps& steps) {
    steps.Add("adopt", Adopt);
    steps.Add("complete-tutorial", CompleteTutorial);
    steps.Add("trick", Trick);
}

}  // namespace app
