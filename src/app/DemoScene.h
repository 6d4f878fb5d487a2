#pragma once
// The scene the windowed app shows while there is no game scene to load: a toy car
// turning on a road between a few blocks, a see-through gate with a label, sparks, and a
// HUD placeholder (a top strip with the title, a radial timer, a progress slider and a
// button). It exercises every kind of thing the renderer draws, and its debug options
// (category "Demo") give the console something to list.
//
// Everything is made in the current engine's scene; nothing reads files.

namespace Brisa::App {

void BuildDemoScene();

}  // namespace Brisa::App
