#pragma once
// Whether two collision shapes overlap where they stand: an intersection test
// (GJK) that makes no contact points, which is all a trigger needs. A compound
// shape overlaps when one of its children does, a triangle mesh when one of
// its triangles does; two meshes are never tested against each other.
class btCollisionShape;
class btTransform;

namespace hs {

bool ShapesOverlap(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
                   const btTransform& tb);

}  // namespace hs
