#pragma once

namespace Platform {

// Registers Camera, VirtualCamera and CameraBrain under their type names for data files.
// Safe to call more than once.
void RegisterCameraComponents();

}  // namespace Platform
