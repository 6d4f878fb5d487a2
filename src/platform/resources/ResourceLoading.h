#pragma once
// Pieces shared by the loaders of templates, scene files and data assets.
//
// Messages: a failed load yields exactly one message, built from where the problem is,
// outermost first, e.g.
//   Levels/Level_3.json: object "Track/Gate (2)": component "BoxCollider": field "size":
//   expected an array of 3 numbers
// A failure inside a file that this file refers to is appended to the place of the
// reference, so it still reads as one line. A load that finds several problems reports
// them all, one a line, each with its whole place.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FieldVisitor.h"

namespace Platform {

class DataAsset;
class GameObject;

// A loaded thing, or the message that says why there is none.
template <typename T>
struct LoadResult {
    T* value = nullptr;
    std::string error;

    static LoadResult Fail(std::string message) { return {nullptr, std::move(message)}; }
};

// Where references to other files are looked up (the engine's resource cache).
class ReferenceSource {
public:
    virtual ~ReferenceSource() = default;
    virtual LoadResult<DataAsset> AssetFor(std::string_view path) = 0;
    virtual LoadResult<GameObject> TemplateFor(std::string_view path) = 0;
};

// A reference as a file names it. It is resolved while the field is read, so the Ref is
// set before the component's Reflect goes on (a Reflect may move what it just read).
struct PendingReference {
    enum class Kind { Object, Asset, Template };

    ReferenceSlot slot;
    Kind kind;
    // An object path from the file's root ("" is the root), or a resource path.
    std::string path;
    // The start of any message about it: `file: object "X": component "Y": field "z"`.
    std::string place;
};

// Points the reference's field at its target. `root` is the file's root object, null for
// a data asset file (which has no objects); every object of the file exists by then.
// Returns the problem, or "" when resolved.
std::string ResolveReference(const PendingReference& reference, GameObject* root,
                             ReferenceSource& source);

// "Platform::Transform" -> "Transform": a C++ type name for messages, from typeid().name().
std::string ReadableTypeName(const char* mangledName);

// `text` with `prefix` + ": " before each of its lines.
std::string PrefixLines(const std::string& prefix, const std::string& text);

// How messages name an object: `root object "Car"` or `object "Body/Wheel"`.
std::string ObjectPlace(const std::string& path, const std::string& rootName);

}  // namespace Platform
