#pragma once

#include "platform/scene/Component.h"

namespace ct {

class MeshRenderer;

/// One vertex whole and fully dented, in its mesh's space.
struct DeformedVert {
    int vertIndex = 0;
    Vec3 defaultPos;
    Vec3 deformedPos;
    Vec3 defaultNormal;

    void Fields(FieldList& fields) { CT_FIELDS(fields, vertIndex, defaultPos, deformedPos, defaultNormal); }
};

struct DeformedVertsArray {
    Ref<MeshRenderer> meshFilter;
    std::vector<DeformedVert> deformedVerts;

    void Fields(FieldList& fields) { CT_FIELDS(fields, meshFilter, deformedVerts); }
};

/// The front or the rear of a car, which crumples. Lengths are metres in the car's space.
struct DamageArea {
    std::vector<DeformedVertsArray> deformedVertArrays;
    float zStart = 0;  ///< Nothing moves here, and everything from `zEnd` on.
    float zEnd = 0;
    float deformPower_X = 0.1f;
    float deformPower_Y = 0.15f;
    float deformPower_Z = 0.45f;
    int deformationDirection = 1;  ///< Along z: -1 pushes a nose in.
    float deformationStep = 2.2f;  ///< The size of the noise.
    int seed = 0;
    Ref<SceneObject> licensePlateToMove;
    float maxLicensePlateOffset = 0.2f;
    float shownDamage = 0;  ///< What the meshes are blended to; an undamaged car goes on sharing its model's.

    void CacheLicensePlatePositions(const SceneObject& car);
    void LerpLicensePlate(const SceneObject& car, float damage);
    void Fields(FieldList& fields);

private:
    Vec3 defaultLicensePlatePos;
    Vec3 shiftedLicensePlatePos;
    bool cached = false;
};

}  // namespace ct
