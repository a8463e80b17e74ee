/*
 * Keeps local values as the truth and derives world values from them lazily. Setters store a local
 * value and mark the subtree out of date; world setters first convert through the parent. Reads
 * then pull fresh values up the parent chain, with the pose and the matrix cached under separate
 * flags. Changes of parent go through SetParent, which keeps both child lists, the change log and
 * the owner's scene and activity in step.
 */
#include "engine/object/Transform.h"

#include "engine/object/GameObject.h"
#include "engine/object/TransformChangeLog.h"

#include <algorithm>
#include <cassert>

namespace engine {

Transform::~Transform() {
    if (_log) _log->Forget(*this);
}

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    _localRotation = rotation.Normalized();
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    Invalidate();
}

void Transform::Invalidate() {
    // Both flags are needed to stop. Reading only a child's matrix cleans this matrix but leaves
    // this pose dirty, so that child can hold a value that must still be invalidated.
    if (_worldDirty && _matrixDirty) return;
    const bool wasClean = !_worldDirty;
    _worldDirty = true;
    _matrixDirty = true;
    // Only the step from clean to dirty is logged. This works because the log refreshes the pose
    // when it takes an entry, so the next change is noticed again.
    if (wasClean) NoteChange();
    for (Transform* child : _children) child->Invalidate();
}

void Transform::NoteChange() {
    if (_log) _log->Note(*this);
}

void Transform::Refresh() const {
    if (!_worldDirty) return;
    if (_parent) {
        // The parent's matrix applies its scale and rotation as well as its offset: under an
        // unrotated parent at x = 10 with scale 2, local x = 3 gives world x = 16.
        _position = _parent->LocalToWorldMatrix().MultiplyPoint(_localPosition);
        _rotation = (_parent->Rotation() * _localRotation).Normalized();
        _lossyScale = Vector3::Scale(_parent->LossyScale(), _localScale);
    } else {
        _position = _localPosition;
        _rotation = _localRotation;
        _lossyScale = _localScale;
    }
    _worldDirty = false;
}

void Transform::RefreshMatrix() const {
    if (!_matrixDirty) return;
    const Matrix4 local = Matrix4::TRS(_localPosition, _localRotation, _localScale);
    _localToWorld = _parent ? _parent->LocalToWorldMatrix() * local : local;
    _matrixDirty = false;
}

Vector3 Transform::Position() const {
    Refresh();
    return _position;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    Refresh();
    return _rotation;
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
    Refresh();
    return _lossyScale;
}

const Matrix4& Transform::LocalToWorldMatrix() const {
    RefreshMatrix();
    return _localToWorld;
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
    const Vector3 direction = worldPoint - Position();
    // The length is squared, so this skips points nearer than about 1e-6 units, where no direction
    // can be trusted.
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, up));
}

void Transform::Rotate(Vector3 eulerDegrees) {
    SetLocalRotation(_localRotation * Quaternion::Euler(eulerDegrees));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    assert(parent != this && (!parent || !parent->IsChildOf(*this)));
    if (parent == _parent) return;
    // World values and the scene are read while the old parent link stands, since both are found
    // by walking up it. After the detach they would describe a different hierarchy.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    Scene* const previousScene = _owner.GetScene();
    DetachFromParent();
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    Invalidate();
    NoteChange();  // a new parent may change what the physics body belongs to, even where it stays put
    if (worldPositionStays) {
        SetPositionAndRotation(position, rotation);
        const Vector3 parentScale = _parent ? _parent->LossyScale() : Vector3::One();
        // World scale 6 under a parent scale of 2 gives local 3. A parent axis of 0 can't be
        // divided by, so the world value is kept as the local one.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                       divide(scale.z, parentScale.z)});
    }
    // Comes last because it can run component hooks, which should see the final parent and pose.
    _owner.OnParentChanged(previousScene);
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    _parent = nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

int Transform::SiblingIndex() const {
    if (!_parent) return _owner.RootIndex();
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) {
        _owner.SetRootIndex(index);
        return;
    }
    auto& siblings = _parent->_children;
    // The index counts places after removal: moving A to 1 in A, B, C gives B, A, C. A negative or
    // too large index means the end.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    const int last = static_cast<int>(siblings.size());
    const int clamped = (index < 0 || index > last) ? last : index;
    siblings.insert(siblings.begin() + clamped, this);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    // Each name is matched against direct children only, and the first match in sibling order
    // wins. An empty path returns this transform, and one trailing slash is ignored.
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const auto& kids = current->_children;
        const auto it = std::find_if(kids.begin(), kids.end(), [&](Transform* t) { return t->_owner.Name() == name; });
        if (it == kids.end()) return nullptr;
        current = *it;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace engine
