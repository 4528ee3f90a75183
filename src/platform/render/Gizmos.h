#pragma once

#include "platform/core/Color.h"

/// Lines over the scene, for one frame: what a component draws in OnDrawGizmos to explain itself in the editor.
namespace ct::Gizmos {

void DrawLine(Vec3 from, Vec3 to, Color color = kWhite);
/// A line with a head at `to`.
void DrawArrow(Vec3 from, Vec3 to, Color color = kWhite);
/// `box` is given in the space that `toWorld` leads out of.
void DrawBox(const Bounds& box, Color color = kWhite, const Mat4& toWorld = {});
void DrawCircle(Vec3 center, float radius, Color color = kWhite, Vec3 axis = kUp);
void DrawSphere(Vec3 center, float radius, Color color = kWhite);

}  // namespace ct::Gizmos
