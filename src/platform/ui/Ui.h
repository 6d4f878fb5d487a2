#pragma once
// Making UI objects, and naming the UI component types for data files.
//
// A UI object is one whose transform is a RectTransform. In a scene or template file it
// says so in its transform: "transform": {"type": "RectTransform", "fields": {...}}
// (the fields RectTransform::Reflect lists). Its layout belongs in those fields; a
// "position" next to them is applied first and then overridden by "anchoredPosition".

#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

class GameObject;

namespace Ui {

// A new active UI object under `parent` (or at the scene root) of the current engine,
// centred in its parent at the default size (100x100).
GameObject& CreateObject(std::string name, Transform* parent = nullptr);
// A new root canvas object at the scene root, fitted to the screen.
Canvas& CreateCanvas(std::string name = "Canvas", int sortingOrder = 0);

}  // namespace Ui

}  // namespace Platform
