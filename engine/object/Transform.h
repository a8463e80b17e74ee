#pragma once

#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class TransformChangeLog;

// Position, rotation and scale of a scene object, relative to its parent, with the ordered list
// of its children. World values are worked out on the first read after a change (of this
// transform or of a parent) and kept until the next one.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return _owner; }

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    // Local Euler angles in degrees, each read back in [0, 360).
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // The product of the scales up the hierarchy (exact for unrotated parents).
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    const Matrix4& LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(Rotation()) * world; }

    // Turns the forward axis towards a world point; nothing happens when the point is here.
    void LookAt(Vector3 worldPoint, Vector3 up = Vector3::Up());
    void Rotate(Vector3 eulerDegrees);  // about the local axes
    void Translate(Vector3 worldOffset) { SetPosition(Position() + worldOffset); }

    Transform* Parent() const { return _parent; }
    // Re-parents this transform (null: a root of its scene). With worldPositionStays the world
    // pose is kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A descendant by a slash-separated path of names ("Panel/Button"), or null.
    Transform* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Runtime;
    friend class TransformChangeLog;
    void DetachFromParent();
    // Marks the world values of this transform and everything below it as out of date. What is
    // out of date in a transform is out of date in its children already, so the walk stops at a
    // transform whose values and matrix both are.
    void Invalidate();
    // Tells the change log, if one watches, that this transform needs looking at again.
    void NoteChange();
    // The world pose and the matrix are brought up to date apart: most readers want the pose
    // alone, which a root has without any arithmetic.
    void Refresh() const;
    void RefreshMatrix() const;

    GameObject& _owner;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

    // World values, valid while !_worldDirty; the matrix while !_matrixDirty.
    mutable Matrix4 _localToWorld;
    mutable Vector3 _position;
    mutable Quaternion _rotation;
    mutable Vector3 _lossyScale = Vector3::One();
    mutable bool _worldDirty = false;
    mutable bool _matrixDirty = false;

    TransformChangeLog* _log = nullptr;
    int _watchers = 0;
    int _logIndex = -1;  // place in the log's list of changes, -1 when not in it
    int _watchSlot = -1;  // its number in the log while watched
};

}  // namespace engine
