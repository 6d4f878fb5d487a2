/*
 * Stores a pose relative to the parent and derives world values by recursing up the parent chain,
 * marking kept results with bits in _kept. World setters convert into the parent's space and end
 * in the local setters, whose Touch discards the kept values here and below. Code that writes a
 * local field or _parent directly must therefore see that Touch runs before this transform's world
 * values are read again. Sibling lists come from the scene, which is told when their order
 * changes.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace Platform {

// ---- local values ----------------------------------------------------------------

Vector3 Transform::LocalEulerAngles() const {
    return Mathf::EulerAngles(_localRotation);
}

void Transform::SetLocalPosition(const Vector3& position) {
    _localPosition = position;
    Touch();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Products of quaternions leave unit length by rounding; normalising here keeps repeated
    // Rotate calls from building that up.
    _localRotation = glm::normalize(rotation);
    Touch();
}

void Transform::SetLocalScale(const Vector3& scale) {
    _localScale = scale;
    Touch();
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(Mathf::Euler(degrees));
}

void Transform::CopyLocalPose(const Transform& other) {
    _localPosition = other._localPosition;
    _localRotation = other._localRotation;
    _localScale = other._localScale;
    Touch();
}

// ---- world values ----------------------------------------------------------------

void Transform::ForgetWorldValues() {
    _kept = 0;
    // Keeping a world value first keeps the matching one in the parent, so a child with no bits
    // set has no descendant with any and its branch can be skipped. A new kept value must follow
    // the same rule, or stale values would survive below such a child.
    for (Transform* child : _children) {
        if (child->_kept) {
            ++child->_worldVersion;
            child->ForgetWorldValues();
        }
    }
}

Matrix4 Transform::LocalToWorldMatrix() const {
    if (!(_kept & kWorldMatrix)) {
        Matrix4 local = Mathf::TRS(_localPosition, _localRotation, _localScale);
        // The parent's matrix goes on the left, so a point passes through the local pose first.
        // With an unrotated, unscaled parent at x = 1 and a local x of 2, the origin lands at x =
        // 3.
        _worldMatrix = _parent ? _parent->LocalToWorldMatrix() * local : local;
        _kept |= kWorldMatrix;
    }
    return _worldMatrix;
}

Matrix4 Transform::WorldToLocalMatrix() const {
    if (!(_kept & kWorldInverse)) {
        _worldInverse = glm::inverse(LocalToWorldMatrix());
        _kept |= kWorldInverse;
    }
    return _worldInverse;
}

Vector3 Transform::Position() const {
    // An object's own rotation and scale do not move its origin, so the parent's matrix is enough.
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

Quaternion Transform::Rotation() const {
    if (!(_kept & kWorldRotation)) {
        _worldRotation = _parent ? _parent->Rotation() * _localRotation : _localRotation;
        _kept |= kWorldRotation;
    }
    return _worldRotation;
}

Vector3 Transform::EulerAngles() const {
    return Mathf::EulerAngles(Rotation());
}

Vector3 Transform::LossyScale() const {
    if (!(_kept & kLossyScale)) {
        // A product per axis that leaves rotation out: parent (2, 1, 1) and local (3, 1, 1) give
        // (6, 1, 1).
        _lossyScale = _parent ? _parent->LossyScale() * _localScale : _localScale;
        _kept |= kLossyScale;
    }
    return _lossyScale;
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(_parent ? Mathf::Inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(Mathf::Euler(degrees));
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::Forward() const {
    return Rotation() * Mathf::Forward();
}
Vector3 Transform::Right() const {
    return Rotation() * Mathf::Right();
}
Vector3 Transform::Up() const {
    return Rotation() * Mathf::Up();
}

void Transform::SetForward(const Vector3& direction) {
    SetRotation(Mathf::LookRotation(direction));
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // TransformDirection rotates without scaling, so a Self translation of length 1 moves one
    // world unit whatever the object's scale.
    Vector3 world = relativeTo == Space::Self ? TransformDirection(translation) : translation;
    SetPosition(Position() + world);
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    Quaternion turn = Mathf::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case multiplies on
        // the left to turn about the world's.
        SetLocalRotation(_localRotation * turn);
    } else {
        Quaternion world = Rotation();
        SetRotation(turn * world);
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion turn = Mathf::AngleAxis(degrees, axis);
    // Swings the offset from the pivot, then turns the object by the same amount. Half a turn
    // about y around the origin takes (1, 0, 0) to (-1, 0, 0).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 direction = worldPosition - Position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (Mathf::SqrMagnitude(direction) < 1e-12f)
        return;
    SetRotation(Mathf::LookRotation(direction, worldUp));
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return Mathf::MultiplyPoint(LocalToWorldMatrix(), point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Mathf::MultiplyPoint(WorldToLocalMatrix(), point);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return Rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Mathf::Inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return Mathf::MultiplyVector(LocalToWorldMatrix(), vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return Mathf::MultiplyVector(WorldToLocalMatrix(), vector);
}

// ---- hierarchy -------------------------------------------------------------------

Transform& Transform::root() {
    Transform* at = this;
    while (at->_parent)
        at = at->_parent;
    return *at;
}

// The walk starts at this transform, so it counts as a child of itself; SetParent relies on that
// to refuse an object as its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at; at = at->_parent) {
        if (at == &ancestor)
            return true;
    }
    return false;
}

void Transform::DetachFromParent() {
    // The list is looked up through _parent, so this must come before _parent is cleared. The
    // caller still has to link the new parent and call Touch.
    std::erase(GetGameObject().GetScene().SiblingsOf(_parent), this);
    GetGameObject().GetScene().MarkOrderChanged();
    _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent)
        return;
    if (parent && parent->IsChildOf(*this)) {
        Debug::LogError("Can't make '" + name() + "' a child of its own descendant '" +
                        parent->name() + "'.");
        return;
    }
    // The world pose has to be read while the old parent is still linked; afterwards it would be
    // worked out against the new one.
    Vector3 worldPosition = Position();
    Quaternion worldRotation = Rotation();
    Vector3 worldScale = LossyScale();
    Transform* oldParent = _parent;
    DetachFromParent();
    _parent = parent;
    GetGameObject().GetScene().SiblingsOf(parent).push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1, 1, 1);
        // A world scale of 6 under a parent scale of 2 gives a local 3. On an axis where the
        // parent's scale is 0 no local value could restore the world scale, so the world value is
        // taken as it is.
        auto divide = [](float value, float by) { return by == 0 ? value : value / by; };
        _localScale =
            Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                    divide(worldScale.z, parentScale.z));
    }
    // Covers the direct write to _localScale and, when the local pose is kept, is the only step
    // that drops values derived from the old parent. It precedes OnParentChanged so that the scene
    // finds no stale ones.
    Touch();
    GetGameObject().GetScene().OnParentChanged(GetGameObject(), oldParent);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return _children[index];
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = GetGameObject().GetScene().SiblingsOf(_parent);
    auto at = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(at - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = GetGameObject().GetScene().SiblingsOf(_parent);
    // The index counts positions after removal. Moving A in A, B, C to index 1 gives B, A, C;
    // index 3 is clamped to 2 and gives B, C, A, which is how SetAsLastSibling can pass the full
    // count.
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    GetGameObject().GetScene().MarkOrderChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(GetGameObject().GetScene().SiblingsOf(_parent).size()));
}

Transform* Transform::Find(std::string_view path) const {
    // "Body/Wheel" splits into "Body" and "Wheel", and the recursion takes the remainder. A
    // trailing slash leaves nothing to look for, so "Body/" finds the same child as "Body".
    std::string_view first = path.substr(0, path.find('/'));
    std::string_view rest =
        first.size() < path.size() ? path.substr(first.size() + 1) : std::string_view();
    for (Transform* child : _children) {
        if (child->name() != first)
            continue;
        if (rest.empty())
            return child;
        // Siblings may share a name, so a miss below one of them moves on to the next instead of
        // ending the search.
        if (Transform* found = child->Find(rest))
            return found;
    }
    return nullptr;
}

}  // namespace Platform
