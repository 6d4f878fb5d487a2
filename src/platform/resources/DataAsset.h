#pragma once
// Shared data loaded from a file such as Gates/SpeedGate.json:
//
//     {"type": "GateData", "fields": {"speed": 12.5, "tint": [1, 0.5, 0]}}
//
// "type" names a type registered in the DataAssetRegistry; "fields" is read through the
// type's Reflect exactly like a component's fields (it may refer to other assets and to
// templates, but not to objects). Each path gives one shared instance per engine, owned
// by the engine's resource cache: everybody else holds a Ref<T>, which reads null once
// the cache is cleared or the engine is gone. Components refer to an asset with a Ref<T>
// field written {"asset": "Gates/SpeedGate"}; copies made by Instantiate share it.

#include <string>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Object.h"

namespace Platform {

class DataAsset : public Object {
public:
    ~DataAsset() override = default;

    // The path it was loaded from ("Gates/SpeedGate"), empty for one made in code.
    const std::string& path() const { return _path; }

    virtual void Reflect(FieldVisitor&) {}

    // Checks the values just read from the file: "" when the game can use them, else what is
    // wrong, and the load fails with that text after the file and the asset type. Every load
    // calls it, so whatever loads or checks the assets reports the same problems.
    virtual std::string Validate() const { return {}; }

protected:
    DataAsset() = default;

private:
    friend class ResourceCache;
    std::string _path;
};

}  // namespace Platform
