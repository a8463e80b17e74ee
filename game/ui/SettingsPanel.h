#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "game/ui/UIScreen.h"

namespace engine::ui {
class Dropdown;
class Slider;
}  // namespace engine::ui

namespace game {

// The settings panel: sound and music volume, touch sensitivity, the language and the privacy
// page. Settings apply while the sliders move; closing the panel writes them with a full save.
class SettingsPanel : public UIScreen {
public:
    // The chosen language, as its place among the enabled languages (the store keeps numbers).
    static constexpr const char* PREF_LANGUAGE = "PREF_LANGUAGE";

    // Showing sets the controls to the values in force; hiding saves.
    void SetPanelVisible(bool isVisible);
    void OnAudioVolumeChanged(float value);
    void OnMusicVolumeChanged(float value);
    void OnTouchSensitivityChanged(float value);
    // Every text re-translates into the enabled language at that place; the choice is kept.
    void OnLanguageChanged(int index);
    void OnPrivacyPolicyButton();
    // The language chosen last time, at start; an unknown one leaves the language as it is.
    static void RestoreLanguage();

    void OnEnable() override;
    static void Describe(engine::TypeBuilder<SettingsPanel>& t);

private:
    engine::Ref<engine::ui::Slider> _audioVolumeSlider;
    engine::Ref<engine::ui::Slider> _musicVolumeSlider;
    engine::Ref<engine::ui::Slider> _touchSensitivitySlider;
    engine::Ref<engine::ui::Dropdown> _languageDropdown;
};

}  // namespace game
