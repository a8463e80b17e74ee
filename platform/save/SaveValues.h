#pragma once

namespace platform {

// A 3D vector as the save file keeps it; the engine converts to and from its own type.
struct SaveVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    bool operator==(const SaveVector3&) const = default;
};

// A rotation as the save file keeps it, x, y, z, w.
struct SaveQuaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    bool operator==(const SaveQuaternion&) const = default;
};

}  // namespace platform
