/*
 * Checks the geometry of the built-in shapes and the rules a mesh keeps when its triangles,
 * normals or bounds change. The shape tests run once per primitive and walk the index list in
 * threes, using the cross product of two edges both for a triangle's facing and for its area. The
 * remaining tests build tiny meshes by hand, so that the expected normals and index lists can be
 * worked out on paper. Winding matters throughout: reversing the index order flips the normal.
 */
#include "RenderTestHelpers.h"
#include "engine/core/Debug.h"
#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Primitives.h"

#include <cmath>
#include <ostream>
#include <vector>

namespace bw {
namespace {

using test::ExpectVectorNear;

// One primitive with the bounds it should have. The name serves twice, as the expected mesh name
// and as the suffix of the generated test, so it must be unique and made of letters, digits or
// underscores.
struct ShapeCase {
    PrimitiveType type;
    const char* name;
    Vector3 size;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShapeCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class PrimitiveShapes : public test::WorldTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(PrimitiveShapes, HaveTheirSizeAndOutwardFacingTriangles) {
    const ShapeCase& c = GetParam();
    const auto mesh = Primitives::Build(c.type);
    EXPECT_EQ(mesh->name, c.name);
    ExpectVectorNear(mesh->bounds().size(), c.size, 1e-4f);
    ExpectVectorNear(mesh->bounds().center, Vector3::zero, 1e-4f);
    // These sizes are asserted, not just expected, because the loop below indexes normals with
    // vertex indices.
    ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
    ASSERT_EQ(mesh->uv.size(), mesh->vertices.size());
    ASSERT_GT(mesh->triangleCount(), 0);

    for (const Vector3& n : mesh->normals) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f);
    const std::vector<int> tris = mesh->GetTriangles(0);
    // The loop reads three indices at a time, so a leftover one or two would run past the end.
    ASSERT_EQ(tris.size() % 3, 0u);
    int inward = 0;
    double area = 0.0;
    for (size_t i = 0; i < tris.size(); i += 3) {
        const Vector3 a = mesh->vertices[static_cast<size_t>(tris[i])];
        const Vector3 b = mesh->vertices[static_cast<size_t>(tris[i + 1])];
        const Vector3 d = mesh->vertices[static_cast<size_t>(tris[i + 2])];
        const Vector3 face = Vector3::Cross(b - a, d - a);
        area += face.magnitude() * 0.5;
        // Closed shapes: the face normal points away from the centre. Flat ones: along their normal.
        const Vector3 centroid = (a + b + d) / 3.0f;
        // The bounds are centred on the origin, so a triangle's centroid also serves as the
        // direction away from the centre. That fails for a flat shape, whose centroids lie in its
        // own plane and give a dot product of zero.
        const Vector3 outward = (c.type == PrimitiveType::Plane || c.type == PrimitiveType::Quad)
                                    ? mesh->normals[static_cast<size_t>(tris[i])]
                                    : centroid;
        // Zero counts as inward too, so a triangle without area, whose cross product vanishes,
        // fails the test as well.
        if (Vector3::Dot(face, outward) <= 0.0f) ++inward;
    }
    EXPECT_EQ(inward, 0) << "every front face winds clockwise seen from outside";
    EXPECT_GT(area, 0.0);
}

INSTANTIATE_TEST_SUITE_P(AllShapes, PrimitiveShapes,
                         ::testing::Values(ShapeCase{PrimitiveType::Box, "Box", Vector3(1, 1, 1)},
                                           ShapeCase{PrimitiveType::Sphere, "Sphere", Vector3(1, 1, 1)},
                                           ShapeCase{PrimitiveType::Capsule, "Capsule", Vector3(1, 2, 1)},
                                           ShapeCase{PrimitiveType::Cylinder, "Cylinder", Vector3(1, 2, 1)},
                                           ShapeCase{PrimitiveType::Cone, "Cone", Vector3(1, 1, 1)},
                                           ShapeCase{PrimitiveType::Plane, "Plane", Vector3(10, 0, 10)},
                                           ShapeCase{PrimitiveType::Quad, "Quad", Vector3(1, 1, 0)}),
                         [](const auto& shape) { return std::string(shape.param.name); });

// Adding up triangle areas catches missing or doubled faces that the bounds would not show. The
// round shapes are made of flat facets, so they get a tolerance of 0.01 where the box gets 0.0001.
TEST(PrimitiveSurface, SphereAndBoxAreasMatchTheirShapes) {
    auto surface = [](const Mesh& mesh) {
        double area = 0.0;
        const auto tris = mesh.triangles();
        for (size_t i = 0; i < tris.size(); i += 3) {
            const Vector3 a = mesh.vertices[static_cast<size_t>(tris[i])];
            area += Vector3::Cross(mesh.vertices[static_cast<size_t>(tris[i + 1])] - a,
                                   mesh.vertices[static_cast<size_t>(tris[i + 2])] - a)
                        .magnitude() *
                    0.5;
        }
        return area;
    };
    EXPECT_NEAR(surface(*Primitives::Build(PrimitiveType::Box)), 6.0, 1e-4);
    // A fine sphere of radius 0.5 approaches 4 pi r^2 = pi.
    EXPECT_NEAR(surface(*Primitives::Build(PrimitiveType::Sphere, 96)), 3.14159, 0.01);
    // Cylinder: side 2 pi r h = 2 pi, two caps of pi r^2 = pi / 4 each.
    EXPECT_NEAR(surface(*Primitives::Build(PrimitiveType::Cylinder, 128)), 2.0 * 3.14159 + 3.14159 / 2.0, 0.01);
}

TEST(MeshTriangles, AreRefusedWhenTheyPointPastTheVertices) {
    LogCapture log;
    Mesh mesh;
    mesh.name = "strip";
    mesh.vertices = {Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 0, 0)};
    // Three vertices allow the indices 0 to 2, so 3 is refused. Two indices are refused because
    // they make no whole triangle.
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 2}, 1)) << "no second sub-mesh yet";
    EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{0, 1, 2})) << "a refused list leaves the old one";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "out of range"));

    mesh.SetSubMeshCount(2);
    // This is the first triangle with its winding reversed. The combined list joins the sub-meshes
    // in order, without merging the two faces.
    EXPECT_TRUE(mesh.SetTriangles({2, 1, 0}, 1));
    EXPECT_EQ(mesh.triangleCount(), 2);
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2, 2, 1, 0}));

    // The faces have opposite normals, so each vertex sums to zero. The result has to stay the
    // zero vector, where a plain division by the length would give NaN.
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals.size(), 3u);
    ExpectVectorNear(mesh.normals[0], Vector3::zero);  // the two faces cancel
}

TEST(MeshNormals, SmoothNormalsFollowTheWinding) {
    Mesh mesh;
    // The edges from the first vertex are (0, 0, 1) and (1, 0, 0), and their cross product in that
    // order is (0, 1, 0), which is up.
    mesh.vertices = {Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0)};
    ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}));
    mesh.RecalculateNormals();
    for (const Vector3& n : mesh.normals) ExpectVectorNear(n, Vector3::up);
}

class MeshFilterTest : public test::WorldTest {};

TEST_F(MeshFilterTest, CopiesTheSharedMeshBeforeItIsEdited) {
    GameObject* object = Primitives::Create(PrimitiveType::Box);
    auto* filter = object->GetComponent<MeshFilter>();
    const auto shared = Primitives::Shared(PrimitiveType::Box);
    ASSERT_EQ(filter->sharedMesh, shared);

    // Asking for mesh() is what makes the private copy. Reading sharedMesh, as above, leaves the
    // filter on the mesh that Primitives::Shared hands out, where an edit would reach its other
    // users.
    Mesh* own = filter->mesh();
    ASSERT_NE(own, shared.get());
    own->vertices[0] = Vector3(9, 9, 9);
    EXPECT_NE(shared->vertices[0], Vector3(9, 9, 9));
    EXPECT_EQ(filter->mesh(), own) << "the copy is made once";
    EXPECT_EQ(own->name, "Box (Instance)");
}

TEST(BoundsMath, TransformedBoxEnclosesTheTurnedCorners) {
    const Bounds box(Vector3(1, 0, 0), Vector3(2, 2, 2));
    const Matrix4x4 m = Matrix4x4::TRS(Vector3(0, 5, 0), Quaternion::Euler(0, 45, 0), Vector3(1, 1, 1));
    const Bounds moved = box.Transformed(m);
    // A half-extent of 1 on both x and z reaches cos 45° + sin 45° = 1.414 along each axis after
    // the turn, while y keeps its 1.
    const float half = std::sqrt(2.0f);  // a unit half-extent turned 45 degrees
    ExpectVectorNear(moved.extents, Vector3(half, 1, half));
    ExpectVectorNear(moved.center, m.MultiplyPoint3x4(Vector3(1, 0, 0)));

    // The box starts as a single point at the origin and keeps it while growing, so it ends up
    // spanning (0, -1, 0) to (2, 0, 3).
    Bounds grow(Vector3::zero, Vector3::zero);
    grow.Encapsulate(Vector3(2, -1, 3));
    ExpectVectorNear(grow.min(), Vector3(0, -1, 0));
    ExpectVectorNear(grow.max(), Vector3(2, 0, 3));
    EXPECT_TRUE(grow.Contains(Vector3(1, -0.5f, 3)));
    EXPECT_FALSE(grow.Contains(Vector3(1, 0.5f, 3)));
    // This box spans x from 2 to 3 and meets the other at x = 2, so touching counts as
    // intersecting. The next one starts at 3.1 and misses.
    EXPECT_TRUE(grow.Intersects(Bounds(Vector3(2.5f, 0, 0), Vector3::one)));
    EXPECT_FALSE(grow.Intersects(Bounds(Vector3(3.6f, 0, 0), Vector3::one)));
}

}  // namespace
}  // namespace bw
