/*
 * Pairs the path of each settings screen with the function that builds it, so that code such as
 * SettingPage can open a popup by its kPath without calling the builder.
 */
#include "app/settings/register.h"

#include "app/settings/language_layer.h"
#include "app/settings/notices.h"
#include "app/settings/setting_layer.h"
#include "engine/catalog/catalog.h"

namespace orvane {

void RegisterSettings() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddScreen(SettingLayer::kPath, BuildSettingLayer);
  catalog.AddScreen(LanguageLayer::kPath, BuildLanguageLayer);
  catalog.AddScreen(RateLayer::kPath, BuildRateLayer);
  catalog.AddScreen(NoticeLayer::kPath, BuildNoticeLayer);
  catalog.AddScreen(ComingSoon::kPath, ComingSoon::Build);
  catalog.AddScreen(ContactUs::kPath, ContactUs::Build);
}

}  // namespace orvane
