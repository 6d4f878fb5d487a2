/*
 * Turns the references and type names met while reading files into set fields and readable
 * messages. ResolveReference is the way in: it looks for the target by kind, in the file's own
 * object tree or through the ReferenceSource, which may load another file, then offers it to the
 * slot and writes the field only when the slot accepts it. Problems travel back as text rather
 * than as exceptions or log lines, and each caller further out can put its own place in front.
 */
#include "platform/resources/ResourceLoading.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/resources/DataAssetRegistry.h"

namespace Platform {
namespace {

Object* FindInFile(GameObject& root, const std::string& path) {
    if (path.empty())
        return &root;
    Transform* found = root.GetTransform().Find(path);
    return found ? &found->GetGameObject() : nullptr;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The target for one reference, or null with `problem` set.
Object* Resolve(const PendingReference& reference, GameObject* root, ReferenceSource& source,
                std::string& problem) {
    const std::string wanted = ReadableTypeName(reference.slot.typeName);
    switch (reference.kind) {
        // A data asset file has no root, so an object reference in it fails here with the same
        // message as an unknown path.
        case PendingReference::Kind::Object: {
            Object* candidate = root ? FindInFile(*root, reference.path) : nullptr;
            if (!candidate) {
                problem = "no object " + Quoted(reference.path) + " in this file";
                return nullptr;
            }
            // The slot decides what the field can hold. A null answer means the object exists but
            // does not fit the field's type, which gets its own message.
            Object* target = reference.slot.accept(candidate);
            if (!target)
                problem = "object " + Quoted(reference.path) + " has no " + wanted;
            return target;
        }
        case PendingReference::Kind::Asset: {
            LoadResult<DataAsset> asset = source.AssetFor(reference.path);
            if (!asset.value) {
                // The message is passed on as it is; ResolveReference puts the place of the
                // reference in front of it.
                problem = asset.error;
                return nullptr;
            }
            Object* target = reference.slot.accept(asset.value);
            if (!target) {
                problem = "asset " + Quoted(reference.path) + " is a " +
                          std::string(DataAssetRegistry::Instance().NameOf(*asset.value)) +
                          ", not a " + wanted;
            }
            return target;
        }
        case PendingReference::Kind::Template: {
            LoadResult<GameObject> found = source.TemplateFor(reference.path);
            if (!found.value) {
                problem = found.error;
                return nullptr;
            }
            Object* target = reference.slot.accept(found.value);
            if (!target)
                problem = "template " + Quoted(reference.path) + " has no " + wanted;
            return target;
        }
    }
    // Reached only for a kind outside the three enumerators, since each case returns by itself.
    return nullptr;
}

}  // namespace

std::string ResolveReference(const PendingReference& reference, GameObject* root,
                             ReferenceSource& source) {
    std::string problem;
    Object* target = Resolve(reference, root, source, problem);
    if (!target)
        return PrefixLines(reference.place, problem);
    reference.slot.set(reference.slot.field, target);
    return {};
}

std::string ReadableTypeName(const char* mangledName) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must release it with
    // std::free and not with delete. A name that cannot be demangled is used as it stands.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangledName;
    // Namespaces only add noise, but a template argument list may contain "::" too.
    if (name.find('<') == std::string::npos) {
        // In "Platform::Transform" the last "::" is at 8, so ten characters go and "Transform" is
        // left. The same cut in "A::List<B::C>" would leave "C>", hence the test for '<'.
        std::size_t last = name.rfind("::");
        if (last != std::string::npos)
            name.erase(0, last + 2);
    }
    return name;
}

// Works line by line so that a report of several problems keeps the whole place on each of them:
// prefix "a" with the lines "x" and "y" gives "a: x" and "a: y". Empty text still gives one line,
// "a: ".
std::string PrefixLines(const std::string& prefix, const std::string& text) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        // On the last line end is npos, and substr cuts the oversized length down to what is left.
        out += prefix + ": " + text.substr(start, end - start);
        if (end == std::string::npos)
            return out;
        out += '\n';
        start = end + 1;
    }
}

std::string ObjectPlace(const std::string& path, const std::string& rootName) {
    return path.empty() ? "root object " + Quoted(rootName) : "object " + Quoted(path);
}

}  // namespace Platform
