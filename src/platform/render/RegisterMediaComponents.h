#pragma once
// Registers the sound, animation and render components with the ComponentRegistry under
// their class names (AudioSource, Animator, MeshRenderer, ParticleSystem, TrailRenderer,
// LineRenderer, WorldLabel, Light), and the Material data asset with the
// DataAssetRegistry as "Material". Call once at start-up; calling again is harmless.

namespace Platform {

void RegisterMediaComponents();

}  // namespace Platform
