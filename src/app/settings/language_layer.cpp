/*
 * Runs the language chooser. A tap only moves the tick and the working id; Confirm alone writes it
 * to the save.
 */
#include "app/settings/language_layer.h"

#include "app/loading/loading_layer.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/kit/kit.h"
#include "foundation/language/language_manager.h"
#include "foundation/save/save_manager.h"

namespace orvane {

void LanguageLayer::OnStarted() {
  ui_.closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  ui_.okBtn->OnClick(this, &LanguageLayer::Confirm);
  for (int language = 0; language < std::ssize(ui_.languages); ++language) {
    ui_.languages[language]->OnClick(this, [this, language] {
      AudioManger::PlayButtonSound();
      Pick(language);
    });
  }
  Pick(Single().languageId);
}

// The button's position doubles as the language id, so an id outside the list ticks nothing.
void LanguageLayer::Pick(int language) {
  id = language;
  for (int index = 0; index < std::ssize(ui_.languages); ++index) {
    ui_.languages[index]->node().Child("tick").SetActive(index == id);
    kit::SetTone(ui_.languages[index], index == id ? kit::kReward : kit::kSky);
  }
}

// The id is set before the save, and the language loaded before the main scene is entered.
void LanguageLayer::Confirm() {
  Single().languageId = id;
  SaveManager::Instance().SaveGameData();
  LanguageManager::Instance().LoadLanguage2();
  LoadingLayer::Create(node().parent()).EnterMain();
}

}  // namespace orvane
