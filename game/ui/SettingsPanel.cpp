/*
 * Connects the sliders and the language dropdown to the GameManager and the platform's
 * localisation. Activation fills the controls with the current values, after which the change
 * handlers apply each new value at once. Hiding the panel writes the game settings and then makes
 * the full save. The language takes its own path: its index goes into the preferences at the
 * moment of choice, and RestoreLanguage reads it back.
 */
#include "game/ui/SettingsPanel.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "game/ui/ScreenServices.h"
#include "platform/Platform.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace game {
namespace {

// Sets the slider without notifying, so filling the panel does not send the values back through
// the change handlers. An empty reference is skipped.
void SetSlider(const engine::Ref<engine::ui::Slider>& ref, float value) {
    if (engine::ui::Slider* slider = ref.Get()) slider->SetValueWithoutNotify(value);
}

}  // namespace

void SettingsPanel::OnEnable() {
    if (const GameManager* hub = GameManager::Instance()) {
        SetSlider(_audioVolumeSlider, hub->AudioVolume());
        SetSlider(_musicVolumeSlider, hub->MusicVolume());
        SetSlider(_touchSensitivitySlider, hub->TouchSensitivity());
    }
    engine::ui::Dropdown* dropdown = _languageDropdown.Get();
    // The sliders are already set by now, so a panel without a dropdown still shows its volumes
    // and sensitivity.
    if (!dropdown) return;
    const platform::Localisation& terms = Services().Terms();
    const std::vector<std::string>& languages = terms.Languages();
    // The options keep the order of Languages(), because OnLanguageChanged uses the dropdown's
    // index directly as an index into that list.
    dropdown->SetOptions(languages);
    const auto current = std::find(languages.begin(), languages.end(), terms.CurrentLanguage());
    // The distance from the start is the option's index: the second of three languages gives 1. A
    // current language that is not in the list selects nothing here.
    if (current != languages.end()) dropdown->SetValueWithoutNotify(static_cast<int>(current - languages.begin()));
}

void SettingsPanel::SetPanelVisible(bool isVisible) {
    SetScreenVisible(isVisible);
    // Showing ends here; only hiding goes on to save.
    if (isVisible) return;
    // Written as the panel closes rather than when its fade ends, so a run that ends meanwhile
    // still keeps the settings.
    GameManager* hub = GameManager::Instance();
    if (game::LoadingManager* saves = hub ? hub->LoadingManager() : nullptr) saves->SaveGameSettings();
    SaveFromScreen();
}

void SettingsPanel::OnAudioVolumeChanged(float value) {
    if (GameManager* hub = GameManager::Instance()) hub->SetAudioVolume(value);
}

void SettingsPanel::OnMusicVolumeChanged(float value) {
    if (GameManager* hub = GameManager::Instance()) hub->SetMusicVolume(value);
}

void SettingsPanel::OnTouchSensitivityChanged(float value) {
    if (GameManager* hub = GameManager::Instance()) hub->SetTouchSensitivity(value);
}

void SettingsPanel::OnLanguageChanged(int index) {
    platform::Localisation& terms = Services().Terms();
    const std::vector<std::string>& languages = terms.Languages();
    // Checked before the cast, since a negative index would turn into a huge unsigned one. With
    // three languages 0 to 2 pass, while -1 and 3 change and store nothing.
    if (index < 0 || index >= static_cast<int>(languages.size())) return;
    terms.SetCurrentLanguage(languages[static_cast<size_t>(index)]);
    // The language has already changed by now, so a failed write loses only the choice for the
    // next start.
    if (const platform::Status kept = Services().Prefs().SetInt(PREF_LANGUAGE, index); !kept) {
        platform::Log::Warning("The language choice could not be kept: " + kept.Message());
    }
}

void SettingsPanel::RestoreLanguage() {
    platform::Localisation& terms = Services().Terms();
    // The default of -1 fails the range check below, so with no stored choice the language stays
    // as it is. The same happens to a stored 4 when there are only three languages. Because the
    // number is a position, reordering the languages changes what an already stored choice means.
    const int index = Services().Prefs().GetInt(PREF_LANGUAGE, -1);
    if (index >= 0 && index < static_cast<int>(terms.Languages().size())) {
        terms.SetCurrentLanguage(terms.Languages()[static_cast<size_t>(index)]);
    }
}

void SettingsPanel::OnPrivacyPolicyButton() { OpenPrivacyPolicy(); }

void SettingsPanel::Describe(engine::TypeBuilder<SettingsPanel>& t) {
    t.Base<UIScreen>()
        .Field("_audioVolumeSlider", &SettingsPanel::_audioVolumeSlider)
        .Field("_musicVolumeSlider", &SettingsPanel::_musicVolumeSlider)
        .Field("_touchSensitivitySlider", &SettingsPanel::_touchSensitivitySlider)
        .Field("_languageDropdown", &SettingsPanel::_languageDropdown)
        .Method("SetPanelVisible", &SettingsPanel::SetPanelVisible)
        .Method("OnAudioVolumeChanged", &SettingsPanel::OnAudioVolumeChanged)
        .Method("OnMusicVolumeChanged", &SettingsPanel::OnMusicVolumeChanged)
        .Method("OnTouchSensitivityChanged", &SettingsPanel::OnTouchSensitivityChanged)
        .Method("OnLanguageChanged", &SettingsPanel::OnLanguageChanged)
        .Method("OnPrivacyPolicyButton", &SettingsPanel::OnPrivacyPolicyButton);
}

}  // namespace game
