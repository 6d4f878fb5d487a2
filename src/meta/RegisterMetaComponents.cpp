#include "meta/RegisterMetaComponents.h"

#include "meta/settings/SettingElements.h"
#include "meta/settings/SettingsView.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/DataAssetRegistry.h"

namespace Brisa::Game {

void RegisterMetaComponents() {
    Platform::ComponentRegistry& components = Platform::ComponentRegistry::Instance();
    components.Register<SettingsView>("SettingsView");
    components.Register<SoundSettingElement>("SoundSettingElement");
    components.Register<HapticSettingElement>("HapticSettingElement");
    components.Register<BatterySaverSettingElement>("BatterySaverSettingElement");
}

}  // namespace Brisa::Game
