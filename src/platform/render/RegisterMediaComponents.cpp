/*
 * Registers the sound, animation and render components, plus the Material asset, by name with two
 * process-wide registries. The names are the link between data and C++ types, so changing a string
 * here changes what data has to say.
 */
#include "platform/render/RegisterMediaComponents.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/LevelTheme.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/WorldLabel.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/DataAssetRegistry.h"

namespace Platform {

void RegisterMediaComponents() {
    ComponentRegistry& components = ComponentRegistry::Instance();
    components.Register<AudioSource>("AudioSource");
    components.Register<Animator>("Animator");
    // This type, ParticleSystem, TrailRenderer and WorldLabel also register through a
    // ComponentType constant in their headers, so a rename has to be made in both places.
    components.Register<MeshRenderer>("MeshRenderer");
    components.Register<ParticleSystem>("ParticleSystem");
    components.Register<TrailRenderer>("TrailRenderer");
    components.Register<LineRenderer>("LineRenderer");
    components.Register<WorldLabel>("WorldLabel");
    components.Register<Light>("Light");
    components.Register<BlobShadow>("BlobShadow");
    components.Register<LevelTheme>("LevelTheme");
    DataAssetRegistry::Instance().Register<Material>("Material");
}

}  // namespace Platform
