#pragma once
// Position, rotation and scale of a scene object, relative to its parent, and the
// parent/children hierarchy with its sibling order.
//
// Conventions: left-handed, y up, z forward, x right; rotations are quaternions, Euler
// angles in degrees (see Math.h for the order). World setters keep the parent and
// compute the local value that gives the asked world value.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace Platform {

enum class Space { Self, World };

class Transform : public Component {
public:
    Transform() = default;

    // Local values (relative to the parent).
    const Vector3& LocalPosition() const { return _localPosition; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    const Vector3& LocalScale() const { return _localScale; }
    Vector3 LocalEulerAngles() const;
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalEulerAngles(const Vector3& degrees);
    // The local position, rotation and scale of `other`, bit for bit. SetLocalRotation
    // normalises what it is given, and normalising a unit quaternion again can move it by
    // a rounding step, so a copy made through it would drift from its original.
    void CopyLocalPose(const Transform& other);

    // World values.
    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 EulerAngles() const;
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;
    void SetForward(const Vector3& direction);

    // Moves along the object's own axes (Space::Self) or the world axes.
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    // Euler angles in degrees, applied about the own axes (Space::Self) or the world axes.
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3(0, 1, 0));

    Matrix4 LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    // Hierarchy.
    Transform* Parent() const { return _parent; }
    Transform& root();
    // Keeps the world pose when worldPositionStays (the default), else the local one.
    // Reparenting under one of its own descendants is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // Finds a descendant by a path of names separated by '/', e.g. "Body/Wheel".
    Transform* Find(std::string_view path) const;

    // Bumped on every change of this transform's local values or its parent; lets
    // renderers and colliders skip unchanged objects.
    std::uint32_t Version() const { return _version; }
    // Changes when the world values (pose, matrix, scale) may differ from what they were
    // when last read: a change of this transform or of one above it since then. A reader
    // that notes it, reads the world values and later finds it unchanged may keep what
    // it computed from them; cheaper than walking the versions up to the root.
    std::uint32_t WorldVersion() const { return _worldVersion; }

private:
    friend class GameObject;
    friend class Scene;
    // World values are computed on first need and kept until this transform or one above
    // it changes; a change forgets them here and below. Kept values are the very ones a
    // fresh computation gives (the same operations in the same order).
    enum WorldValue : std::uint8_t {
        kWorldMatrix = 1,
        kWorldInverse = 2,
        kWorldRotation = 4,
        kLossyScale = 8,
    };
    void Touch() {
        ++_version;
        ++_worldVersion;
        ForgetWorldValues();
    }
    // A transform whose world values are all forgotten has none kept below it either, so
    // the walk stops there. One that had some read gets a new world version: its reader
    // read them after noting the version, so it hears of every change.
    void ForgetWorldValues();
    void DetachFromParent();

    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1, 1, 1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    std::uint32_t _version = 0;
    std::uint32_t _worldVersion = 0;
    mutable std::uint8_t _kept = 0;  // WorldValue bits
    mutable Quaternion _worldRotation{1, 0, 0, 0};
    mutable Vector3 _lossyScale{1, 1, 1};
    mutable Matrix4 _worldMatrix{1.0f};
    mutable Matrix4 _worldInverse{1.0f};
};

}  // namespace Platform
