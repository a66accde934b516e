/*
 * Builds the battlefield scenes out of primitives and registers them by name. Register hands the
 * scene manager one callback per map; when it runs, Build finds the map's function in kBuilders by
 * enum value, creates session objects, lets the function fill a MapKit and then calls Armies. The
 * map functions share no state but that kit, and each sets sky and sun before ground and scenery.
 * Prop serves what is only seen, Block and the floor calls what must be solid. Cylinders and
 * capsules take half their height as y scale; boxes, spheres and cones take all of it.
 */
#include "content/battlefields/Battlefields.h"

#include "content/battlefields/MapKit.h"
#include "content/scenes/SessionObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/persistence/PlacerStateType.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace bw::battlefields {

namespace {

using P = PrimitiveType;
using Mat = std::shared_ptr<Material>;

// The flag sits on the shared material, not on one prop, so whatever is given this pointer shows
// hard facets. A smooth object in the same colour needs a material of its own.
Mat Faceted(MapKit& k, const std::string& name, Color color) {
    Mat m = k.Paint(name, color, 0.05f);
    m->flatShading = true;
    return m;
}

// Like Faceted, this changes the material Paint returned, so the whole look travels with the
// pointer. It suits bodies in the sky, whose colour should not depend on where the sun stands.
Mat Unlit(MapKit& k, const std::string& name, Color color) {
    Mat m = k.Paint(name, color);
    m->unlit = true;
    return m;
}

// Calls `place` for up to `count` spots between `inner` and `outer` from the middle (a box ring,
// longer along z like the field), never over the fight or `margin` around it.
void Scatter(MapKit& k, int count, float inner, float outer, float margin, const std::function<void(Vector3)>& place) {
    int placed = 0;
    // Rejection sampling: a spot is drawn anywhere in the outer box and dropped if it is not
    // allowed. The limit of 20 tries per wanted spot ends the loop even when nearly the whole box
    // is forbidden, so fewer than `count` may be placed. For a count of 40 it gives up after 800
    // tries.
    for (int attempt = 0; attempt < count * 20 && placed < count; ++attempt) {
        const Vector3 p(k.Range(-outer, outer), 0.0f, k.Range(-outer, outer) * 1.2f);
        if (MapKit::BattleArea(p, margin)) continue;
        // Both axes must be inside for a spot to be dropped, so the hole is a box. With inner 30,
        // x 10 and z 35 is rejected because 35 is below 36, while x 10 and z 40 passes. With inner
        // 0 this test cannot succeed, and the fight area alone is kept clear.
        if (std::fabs(p.x) < inner && std::fabs(p.z) < inner * 1.2f) continue;
        // The spot has height 0; scenery that floats adds its own y in the callback. Random sizes
        // drawn there come from the same k.Range as the spots, so an extra draw in a callback also
        // moves what is placed after it.
        place(p);
        ++placed;
    }
}

// A squashed sphere whose centre is lifted by less than its half height, so it is bedded in the
// ground and does not hover. With size 4 the centre is at 0.8 and the half height between 1.2 and
// 2, which sinks the rock by 0.4 to 1.2 before the small tilt.
void Rock(MapKit& k, Vector3 at, float size, const Mat& m) {
    k.Prop(P::Sphere, at + Vector3(0.0f, size * 0.2f, 0.0f),
           Vector3(size * k.Range(1.0f, 1.6f), size * k.Range(0.6f, 1.0f), size * k.Range(0.9f, 1.3f)), m,
           Vector3(k.Range(-10.0f, 10.0f), k.Range(0.0f, 360.0f), k.Range(-10.0f, 10.0f)));
}

// All parts scale with `h`, so one number sets the tree. The trunk runs from 0 to 0.6h and the
// crown from 0.47h to 0.97h; the overlap hides the trunk's flat top inside the leaves.
void RoundTree(MapKit& k, Vector3 at, float h, const Mat& trunk, const Mat& leaves) {
    k.Prop(P::Cylinder, at + Vector3(0.0f, h * 0.3f, 0.0f), Vector3(h * 0.1f, h * 0.3f, h * 0.1f), trunk);
    k.Prop(P::Sphere, at + Vector3(0.0f, h * 0.72f, 0.0f), Vector3(h * 0.55f, h * 0.5f, h * 0.55f), leaves);
}

void Pine(MapKit& k, Vector3 at, float h, const Mat& trunk, const Mat& leaves) {
    k.Prop(P::Cylinder, at + Vector3(0.0f, h * 0.15f, 0.0f), Vector3(h * 0.08f, h * 0.15f, h * 0.08f), trunk);
    k.Prop(P::Cone, at + Vector3(0.0f, h * 0.45f, 0.0f), Vector3(h * 0.5f, h * 0.5f, h * 0.5f), leaves);
    k.Prop(P::Cone, at + Vector3(0.0f, h * 0.75f, 0.0f), Vector3(h * 0.36f, h * 0.42f, h * 0.36f), leaves);
}

// A mountain with its foot at `at`: a cone of the rock and, when tall enough, a snow cap.
void Peak(MapKit& k, Vector3 at, float width, float height, const Mat& rock, const Mat& snow) {
    k.Prop(P::Cone, at + Vector3(0.0f, height * 0.5f, 0.0f), Vector3(width, height, width), rock,
           Vector3(0.0f, k.Range(0.0f, 360.0f), 0.0f));
    // A null snow material is the way to ask for a bare peak; Mountain does so for its low ridges.
    if (!snow) return;
    const float cap = 0.3f;
    // The cap is a smaller cone of the same slope, lifted a little and 4% wider, so it lies
    // outside the rock and the two surfaces do not flicker through each other. At height 100 it
    // spans 71.5 to 101.5. There the rock is 0.285 of its full width, and the cap's foot is 0.312.
    k.Prop(P::Cone, at + Vector3(0.0f, height * (1.0f - cap * 0.5f) + 0.05f * height * cap, 0.0f),
           Vector3(width * cap * 1.04f, height * cap, width * cap * 1.04f), snow);
}

// Gives a map its sea in one call, both the surface and the floor 4 below it. Level -0.7 puts that
// floor at -4.7, level -3 at -7, so raising or lowering the water moves the two together.
void Water(MapKit& k, float level, Color color) {
    Mat water = k.Paint("Water", color, 0.85f);
    k.Prop(P::Plane, Vector3(0.0f, level, 0.0f), Vector3(120.0f, 1.0f, 120.0f), water);
    // The sea floor: the fallen sink out of the fight instead of dropping for ever.
    k.CatchFloor(Vector3(0.0f, level - 4.0f, 0.0f), Vector2(1200.0f, 1200.0f));
}

// An object without a MeshRenderer is passed over quietly. The object itself is used unchecked, so
// it must not be null.
void NoShadow(GameObject* object) {
    if (auto* renderer = object->GetComponent<MeshRenderer>()) renderer->castShadows = false;
}

// ------------------------------------------------------------------ the maps

void PlanetCramo(MapKit& k) {
    // The reference matters: the assignments that follow edit the settings the kit returned. With
    // a plain `auto` they would change a copy, and fog and ambient colours would be lost. The
    // other maps rely on the same thing.
    auto& sky = k.Sky(Color(0.16f, 0.05f, 0.28f), Color(0.95f, 0.52f, 0.42f), Color(0.40f, 0.22f, 0.30f));
    sky.fog = true;
    sky.fogStartDistance = 60.0f;
    sky.fogEndDistance = 420.0f;
    sky.ambientSkyColor = Color(0.42f, 0.30f, 0.55f);
    k.Sun(Vector3(28.0f, -35.0f, 0.0f), Color(1.0f, 0.78f, 0.70f), 1.15f);
    k.Floor(Vector3::zero, Vector2(600.0f, 600.0f), k.Paint("Regolith", Color(0.62f, 0.36f, 0.34f)));

    const Mat dark = k.Paint("Dust", Color(0.45f, 0.24f, 0.28f));
    const Mat lip = k.Paint("CraterLip", Color(0.74f, 0.46f, 0.40f));
    const Mat rock = Faceted(k, "VioletRock", Color(0.30f, 0.20f, 0.42f));
    const Mat crystal = k.Glow("Crystal", Color(0.30f, 0.95f, 0.85f), Color(0.05f, 0.45f, 0.40f));
    // Shallow craters pock the plain; the ones under the fight are only stains on the ground.
    for (int i = 0; i < 26; ++i) {
        // These spots skip the BattleArea test that Scatter makes, which is fine for discs whose
        // tops are at most 0.02 above the ground.
        const Vector3 p(k.Range(-80.0f, 80.0f), 0.01f, k.Range(-60.0f, 140.0f));
        const float r = k.Range(3.0f, 10.0f);
        const float stretch = k.Range(0.8f, 1.2f);
        // The lip is drawn 1.25 times as wide and 0.005 lower than the dark disc, so its top is at
        // 0.015 against 0.02. The dark one covers the middle and leaves a pale ring; at equal
        // heights the two would fight for the same pixels.
        k.Prop(P::Cylinder, p - Vector3(0.0f, 0.005f, 0.0f), Vector3(r * 1.25f, 0.01f, r * 1.25f * stretch), lip);
        k.Prop(P::Cylinder, p, Vector3(r, 0.01f, r * stretch), dark);
    }
    Scatter(k, 40, 0.0f, 110.0f, 4.0f, [&](Vector3 p) { Rock(k, p, k.Range(1.5f, 5.0f), rock); });
    Scatter(k, 30, 0.0f, 80.0f, 3.0f, [&](Vector3 p) {
        const float h = k.Range(2.0f, 7.0f);
        // Three shards share one `h` but get their own offset, length and tilt, which makes a
        // cluster out of one spot.
        for (int i = 0; i < 3; ++i) {
            GameObject* shard = k.Prop(P::Cylinder, p + Vector3(k.Range(-1.0f, 1.0f), h * 0.4f, k.Range(-1.0f, 1.0f)),
                                       Vector3(h * 0.18f, h * 0.5f * k.Range(0.6f, 1.0f), h * 0.18f), crystal,
                                       Vector3(k.Range(-25.0f, 25.0f), k.Range(0.0f, 60.0f), k.Range(-25.0f, 25.0f)));
            // The primitive type repeats the one the prop was made with. Six sides turn the round
            // cylinder into a hexagonal crystal.
            k.SetSides(shard, P::Cylinder, 6);
        }
    });
    // Cramo's neighbours hang in the sky: a ringed giant and a small moon.
    const Mat giant = Unlit(k, "Giant", Color(0.85f, 0.55f, 0.75f));
    const Mat rings = Unlit(k, "Rings", Color(0.95f, 0.80f, 0.65f));
    // The giant and its rings share one centre and must be moved together. The disc is 400 wide
    // against the sphere's 220, so 90 of it shows on each side. The braced list collects the three
    // bodies so that one loop can treat them alike.
    for (GameObject* body :
         {k.Prop(P::Sphere, Vector3(-180.0f, 160.0f, 520.0f), Vector3(220.0f, 220.0f, 220.0f), giant),
          k.Prop(P::Cylinder, Vector3(-180.0f, 160.0f, 520.0f), Vector3(400.0f, 0.5f, 400.0f), rings,
                 Vector3(-18.0f, 0.0f, 14.0f)),
          k.Prop(P::Sphere, Vector3(160.0f, 120.0f, 420.0f), Vector3(40.0f, 40.0f, 40.0f),
                 Unlit(k, "Moon", Color(0.85f, 0.88f, 0.95f)))}) {
        // The bodies are backdrop hundreds of units across the sky, so they are kept from shading
        // the plain.
        NoShadow(body);
    }
}

void Desert(MapKit& k) {
    auto& sky = k.Sky(Color(0.28f, 0.52f, 0.86f), Color(0.96f, 0.86f, 0.70f), Color(0.80f, 0.66f, 0.45f));
    sky.fog = true;
    sky.fogStartDistance = 80.0f;
    sky.fogEndDistance = 500.0f;
    sky.ambientSkyColor = Color(0.55f, 0.55f, 0.60f);
    sky.ambientGroundColor = Color(0.45f, 0.36f, 0.24f);
    k.Sun(Vector3(42.0f, -40.0f, 0.0f), Color(1.0f, 0.90f, 0.72f), 1.05f);
    const Mat sand = k.Paint("Sand", Color(0.78f, 0.62f, 0.40f));
    k.Floor(Vector3::zero, Vector2(600.0f, 600.0f), sand);

    const Mat dune = k.Paint("Dune", Color(0.82f, 0.66f, 0.43f));
    Scatter(k, 22, 30.0f, 160.0f, 12.0f, [&](Vector3 p) {
        const float w = k.Range(20.0f, 45.0f);
        // The centre is 1 below the ground and the height 5 to 12, so only a low hump of 1.5 to 5
        // shows. The wide margin of 12 allows for a dune reaching far beyond its own spot.
        k.Prop(P::Sphere, p + Vector3(0.0f, -1.0f, 0.0f), Vector3(w, k.Range(5.0f, 12.0f), w * k.Range(0.5f, 0.8f)),
               dune, Vector3(0.0f, k.Range(0.0f, 180.0f), 0.0f));
    });
    const Mat cactus = k.Paint("Cactus", Color(0.30f, 0.52f, 0.26f));
    Scatter(k, 18, 0.0f, 60.0f, 3.0f, [&](Vector3 p) {
        const float h = k.Range(2.5f, 5.0f);
        k.Prop(P::Capsule, p + Vector3(0.0f, h * 0.5f, 0.0f), Vector3(0.7f, h * 0.5f, 0.7f), cactus);
        // One draw picks the side for both arm pieces and the sign of the 60 degree tilt. Drawing
        // again for each piece could put the upright half of the arm on the other side of the
        // trunk from the slanted half.
        const float side = k.Range(0.0f, 1.0f) < 0.5f ? -1.0f : 1.0f;
        k.Prop(P::Capsule, p + Vector3(side * 0.7f, h * 0.55f, 0.0f), Vector3(0.45f, 0.6f, 0.45f), cactus,
               Vector3(0.0f, 0.0f, side * 60.0f));
        k.Prop(P::Capsule, p + Vector3(side * 1.05f, h * 0.72f, 0.0f), Vector3(0.45f, 0.5f, 0.45f), cactus);
    });
    const Mat rock = Faceted(k, "RedRock", Color(0.66f, 0.38f, 0.24f));
    Scatter(k, 24, 0.0f, 90.0f, 4.0f, [&](Vector3 p) { Rock(k, p, k.Range(1.0f, 4.0f), rock); });
    // Mesas on the horizon.
    for (int i = 0; i < 10; ++i) {
        // The integer division pairs the mesas: i = 0 and 1 share the column near x = -220, i = 8
        // and 9 the one near 220, with steps of 110 between. The parity below then sends one of
        // each pair to the far horizon and the other behind.
        const float x = -220.0f + static_cast<float>(i / 2) * 110.0f + k.Range(-20.0f, 20.0f);
        const float h = k.Range(25.0f, 50.0f);
        const float far = (i % 2 == 0 ? 1.0f : -1.0f) * k.Range(260.0f, 340.0f);
        GameObject* mesa = k.Prop(P::Cylinder, Vector3(x, h * 0.5f, far),
                                  Vector3(k.Range(50.0f, 90.0f), h * 0.5f, 40.0f), rock,
                                  Vector3(0.0f, k.Range(0.0f, 90.0f), 0.0f));
        k.SetSides(mesa, P::Cylinder, 7);
        // A flat cone around the mesa's foot, from -2 to 6 high, reads as fallen rubble and hides
        // the hard edge between cylinder and sand.
        k.Prop(P::Cone, Vector3(x, 2.0f, far), Vector3(k.Range(90.0f, 130.0f), 8.0f, 60.0f), rock);
    }
}

void Hangar(MapKit& k) {
    auto& sky = k.Sky(Color(0.10f, 0.12f, 0.16f), Color(0.20f, 0.23f, 0.27f), Color(0.15f, 0.15f, 0.16f));
    sky.ambientSkyColor = Color(0.42f, 0.48f, 0.56f);
    sky.ambientEquatorColor = Color(0.34f, 0.38f, 0.44f);
    sky.ambientGroundColor = Color(0.22f, 0.23f, 0.25f);
    k.Sun(Vector3(72.0f, 20.0f, 0.0f), Color(0.78f, 0.88f, 1.0f), 0.95f);
    k.Floor(Vector3::zero, Vector2(80.0f, 110.0f), k.Paint("Concrete", Color(0.56f, 0.57f, 0.58f), 0.25f));
    // The concrete ends at x = 40 and z = 55 on either side, a little outside the walls. This much
    // larger floor at the same height takes over for whatever gets beyond them.
    k.CatchFloor(Vector3::zero, Vector2(600.0f, 600.0f));

    const Mat paint = k.Paint("FloorPaint", Color(0.95f, 0.78f, 0.15f));
    // Thin boxes centred at 0.01 put the paint 0.02 above the concrete, enough to be drawn over it
    // and too low to matter as an obstacle.
    for (float x : {-14.0f, 14.0f}) k.Prop(P::Box, Vector3(x, 0.01f, 0.0f), Vector3(0.35f, 0.02f, 90.0f), paint);
    k.Prop(P::Box, Vector3(0.0f, 0.01f, 0.0f), Vector3(28.0f, 0.02f, 0.35f), paint);

    const Mat wall = k.Paint("HangarWall", Color(0.42f, 0.47f, 0.52f));
    const Mat steel = k.Paint("Girder", Color(0.30f, 0.33f, 0.38f), 0.5f);
    const float wallX = 36.0f, backZ = 52.0f, frontZ = -48.0f, height = 18.0f;
    // The side walls are centred at z = 2 because the hall is not symmetrical: it runs from -48 to
    // 52, and 2 is the middle. Changing backZ or frontZ means changing this 2 as well, here and
    // for the roof.
    k.Block(Vector3(-wallX, height * 0.5f, 2.0f), Vector3(1.5f, height, backZ - frontZ), wall);
    k.Block(Vector3(wallX, height * 0.5f, 2.0f), Vector3(1.5f, height, backZ - frontZ), wall);
    k.Block(Vector3(0.0f, height * 0.5f, backZ), Vector3(wallX * 2.0f, height, 1.5f), wall);
    k.Block(Vector3(0.0f, height * 0.5f, frontZ), Vector3(wallX * 2.0f, height, 1.5f), wall);
    // The great doors in the back wall, a shade darker, with their rails.
    k.Prop(P::Box, Vector3(0.0f, 7.0f, backZ - 0.9f), Vector3(40.0f, 14.0f, 0.3f),
           k.Paint("Door", Color(0.30f, 0.36f, 0.42f), 0.4f));
    GameObject* roof = k.Block(Vector3(0.0f, height + 0.5f, 2.0f), Vector3(wallX * 2.0f, 1.0f, backZ - frontZ),
                               k.Paint("Roof", Color(0.25f, 0.27f, 0.30f)));
    // The sun stands in for the roof lamps, so the roof throws no shadow.
    if (auto* r = roof->GetComponent<MeshRenderer>()) r->castShadows = false;
    const Mat lamp = k.Glow("LampGlass", Color(0.85f, 0.92f, 1.0f), Color(0.75f, 0.85f, 1.0f));
    // One frame every 10 units, from z = -42 to 48, which makes ten. Each has a cross girder, two
    // wall posts and three lamp glasses. The glass tops are at 16.05, just under the girder's
    // lower edge at 16.1.
    for (float z = frontZ + 6.0f; z < backZ; z += 10.0f) {
        k.Prop(P::Box, Vector3(0.0f, height - 1.5f, z), Vector3(wallX * 2.0f, 0.8f, 0.6f), steel);
        for (float x : {-wallX + 0.8f, wallX - 0.8f})
            k.Prop(P::Box, Vector3(x, height * 0.5f, z), Vector3(0.8f, height, 0.8f), steel);
        for (float x : {-18.0f, 0.0f, 18.0f})
            k.Prop(P::Box, Vector3(x, height - 2.1f, z), Vector3(3.0f, 0.3f, 0.8f), lamp);
    }
    // Two lights serve the whole hall; the thirty glasses of the loop above are props with a
    // glowing material.
    k.Lamp(Vector3(-18.0f, 12.0f, 10.0f), Color(0.70f, 0.82f, 1.0f), 1.2f, 30.0f);
    k.Lamp(Vector3(18.0f, 12.0f, 10.0f), Color(0.70f, 0.82f, 1.0f), 1.2f, 30.0f);

    // A fighter plane parked to the right, clear of the field.
    const Mat body = k.Paint("PlaneBody", Color(0.72f, 0.76f, 0.80f), 0.6f);
    const Mat glass = k.Glow("Canopy", Color(0.20f, 0.35f, 0.50f), Color(0.02f, 0.06f, 0.10f));
    // The other parts are offsets from this point, so the plane moves as one. Its wing spans x =
    // 15.5 to 34.5, which just fits between the painted line at 14 and the wall posts that begin
    // at 34.8.
    const Vector3 plane(25.0f, 2.4f, 12.0f);
    // Turned 90 degrees about x, the upright capsule lies along z as a fuselage 16 long.
    k.Prop(P::Capsule, plane, Vector3(2.4f, 8.0f, 2.4f), body, Vector3(90.0f, 0.0f, 0.0f));
    k.Prop(P::Box, plane + Vector3(0.0f, -0.2f, 0.5f), Vector3(19.0f, 0.35f, 4.0f), body);
    k.Prop(P::Box, plane + Vector3(0.0f, 0.2f, -6.5f), Vector3(7.0f, 0.25f, 2.0f), body);
    k.Prop(P::Box, plane + Vector3(0.0f, 2.0f, -6.8f), Vector3(0.3f, 3.5f, 2.2f), body, Vector3(-15.0f, 0.0f, 0.0f));
    k.Prop(P::Sphere, plane + Vector3(0.0f, 1.0f, 3.5f), Vector3(1.6f, 1.4f, 3.5f), glass);
    const Mat tyre = k.Paint("Tyre", Color(0.08f, 0.08f, 0.09f));
    // The wheels hang 1.9 below a centre at 2.4, so their middle is at 0.5. With a diameter of 1
    // they just touch the ground; a change of the plane's height must be made good here.
    for (Vector3 w : {Vector3(-3.0f, -1.9f, 0.0f), Vector3(3.0f, -1.9f, 0.0f), Vector3(0.0f, -1.9f, 6.0f)})
        k.Prop(P::Cylinder, plane + w, Vector3(1.0f, 0.25f, 1.0f), tyre, Vector3(0.0f, 0.0f, 90.0f));
    // Crates and drums along the left wall.
    const Mat crate = k.Paint("Crate", Color(0.55f, 0.42f, 0.26f));
    const Mat drum = k.Paint("Drum", Color(0.70f, 0.22f, 0.18f), 0.4f);
    for (int i = 0; i < 10; ++i) {
        const float z = -30.0f + static_cast<float>(i) * 7.0f;
        const float s = k.Range(1.5f, 2.5f);
        // Half the size as height stands a crate of random size exactly on the floor.
        k.Block(Vector3(-31.0f + k.Range(-1.0f, 1.0f), s * 0.5f, z), Vector3(s, s, s), crate,
                Vector3(0.0f, k.Range(-15.0f, 15.0f), 0.0f));
        // Every second crate carries a smaller one: its centre is the lower crate's top, `s`, plus
        // half of its own 1.2.
        if (i % 2 == 0) k.Block(Vector3(-31.0f, s + 0.6f, z), Vector3(1.2f, 1.2f, 1.2f), crate);
        k.Prop(P::Cylinder, Vector3(-27.5f, 0.75f, z + 3.0f), Vector3(1.0f, 0.75f, 1.0f), drum);
    }
}

void Spaceport(MapKit& k) {
    auto& sky = k.Sky(Color(0.10f, 0.22f, 0.50f), Color(0.80f, 0.72f, 0.80f), Color(0.30f, 0.30f, 0.34f));
    sky.fog = true;
    sky.fogStartDistance = 90.0f;
    sky.fogEndDistance = 520.0f;
    k.Sun(Vector3(35.0f, 50.0f, 0.0f), Color(1.0f, 0.93f, 0.85f), 1.1f);
    k.Floor(Vector3::zero, Vector2(600.0f, 600.0f), k.Paint("Tarmac", Color(0.32f, 0.33f, 0.35f)));

    // The landing pad: a yellow-edged disc with a bright target in the middle.
    k.Prop(P::Cylinder, Vector3(0.0f, 0.01f, 0.0f), Vector3(50.0f, 0.01f, 70.0f),
           k.Paint("PadEdge", Color(0.95f, 0.75f, 0.12f)));
    // The four discs are stacked 0.01 apart, from 0.01 to 0.04, and drawn larger to smaller. Each
    // leaves the edge of the one below visible, and the steps keep them from flickering. A new
    // marking has to take its own height in this order.
    k.Prop(P::Cylinder, Vector3(0.0f, 0.02f, 0.0f), Vector3(47.0f, 0.01f, 67.0f),
           k.Paint("Pad", Color(0.52f, 0.54f, 0.58f), 0.3f));
    k.Prop(P::Cylinder, Vector3(0.0f, 0.03f, 0.0f), Vector3(9.0f, 0.01f, 9.0f),
           k.Paint("PadEdge", Color(0.95f, 0.75f, 0.12f)));
    k.Prop(P::Cylinder, Vector3(0.0f, 0.04f, 0.0f), Vector3(7.0f, 0.01f, 7.0f),
           k.Paint("Pad", Color(0.52f, 0.54f, 0.58f), 0.3f));
    const Mat beacon = k.Glow("Beacon", Color(1.0f, 0.3f, 0.2f), Color(0.9f, 0.15f, 0.1f));
    for (int i = 0; i < 16; ++i) {
        // Sixteen steps of 22.5 degrees close the circle. The radii 26 and 36 are one more than
        // the pad's 25 and 35, so the lamps stand just outside its yellow edge.
        const float a = static_cast<float>(i) * 22.5f * Mathf::Deg2Rad;
        k.Prop(P::Sphere, Vector3(std::sin(a) * 26.0f, 0.2f, std::cos(a) * 36.0f), Vector3(0.5f, 0.5f, 0.5f), beacon);
    }

    // The rocket on its stand beyond the pad, with its service tower.
    const Mat hull = k.Paint("RocketHull", Color(0.92f, 0.92f, 0.94f), 0.5f);
    const Mat red = k.Paint("RocketRed", Color(0.80f, 0.16f, 0.14f), 0.4f);
    const Vector3 base(-34.0f, 0.0f, 46.0f);
    k.Block(base + Vector3(0.0f, 1.5f, 0.0f), Vector3(14.0f, 3.0f, 14.0f), k.Paint("Stand", Color(0.4f, 0.4f, 0.42f)));
    // The hull stands on the 3 high stand and spans 3 to 31. The red band is 0.05 wider so that it
    // shows over the hull, and the nose cone starts at 30.5, overlapping the top by 0.5 to close
    // the seam.
    k.Prop(P::Cylinder, base + Vector3(0.0f, 17.0f, 0.0f), Vector3(5.0f, 14.0f, 5.0f), hull);
    k.Prop(P::Cylinder, base + Vector3(0.0f, 28.0f, 0.0f), Vector3(5.05f, 1.2f, 5.05f), red);
    k.Prop(P::Cone, base + Vector3(0.0f, 34.5f, 0.0f), Vector3(5.0f, 8.0f, 5.0f), red);
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * 90.0f + 45.0f;
        // The same angle turns the offset and the fin, so the fin's long z side points away from
        // the axis. It reaches from 1.5 to 4.5 out; the hull's radius is 2.5, so 2 units stick out
        // and the rest is buried.
        const Vector3 out = Quaternion::Euler(0.0f, a, 0.0f) * Vector3(0.0f, 0.0f, 3.0f);
        k.Prop(P::Box, base + out + Vector3(0.0f, 5.5f, 0.0f), Vector3(0.3f, 5.0f, 3.0f), red, Vector3(0.0f, a, 0.0f));
    }
    const Mat truss = k.Paint("Truss", Color(0.85f, 0.40f, 0.12f), 0.3f);
    const Vector3 tower = base + Vector3(7.5f, 0.0f, 0.0f);
    for (float dx : {-1.5f, 1.5f})
        for (float dz : {-1.5f, 1.5f}) k.Prop(P::Box, tower + Vector3(dx, 20.0f, dz), Vector3(0.4f, 40.0f, 0.4f), truss);
    // Cross bars at 4, 8 and so on up to 36. The top of the legs at 40 is left out by the strict
    // comparison.
    for (float y = 4.0f; y < 40.0f; y += 4.0f) {
        k.Prop(P::Box, tower + Vector3(0.0f, y, -1.5f), Vector3(3.4f, 0.3f, 0.3f), truss);
        k.Prop(P::Box, tower + Vector3(0.0f, y, 1.5f), Vector3(3.4f, 0.3f, 0.3f), truss);
    }
    // The arm covers the gap between the tower's near legs and the hull: measured from the
    // rocket's axis it spans 3 to 6, which stops 0.5 short of the skin.
    k.Prop(P::Box, tower + Vector3(-3.0f, 30.0f, 0.0f), Vector3(3.0f, 0.4f, 1.0f), truss);

    // The control tower and hangars to the right.
    const Mat concrete = k.Paint("TowerConcrete", Color(0.78f, 0.78f, 0.76f));
    const Mat glass = k.Glow("TowerGlass", Color(0.25f, 0.55f, 0.70f), Color(0.05f, 0.18f, 0.25f));
    const Vector3 control(30.0f, 0.0f, 62.0f);
    k.Block(control + Vector3(0.0f, 12.0f, 0.0f), Vector3(5.0f, 24.0f, 5.0f), concrete);
    k.Prop(P::Cylinder, control + Vector3(0.0f, 25.5f, 0.0f), Vector3(10.0f, 1.8f, 10.0f), glass);
    k.Prop(P::Cylinder, control + Vector3(0.0f, 27.6f, 0.0f), Vector3(11.0f, 0.3f, 11.0f), concrete);
    k.Prop(P::Box, control + Vector3(0.0f, 30.0f, 0.0f), Vector3(0.3f, 4.0f, 0.3f), truss);
    for (int i = 0; i < 3; ++i) {
        const float z = 70.0f + static_cast<float>(i) * 28.0f;
        k.Block(Vector3(60.0f, 6.0f, z), Vector3(24.0f, 12.0f, 22.0f), concrete);
        // A cylinder laid along z with its axis at the roof line: the upper half is the barrel
        // roof, 11 high, and the lower half is hidden in the block. The three sizes follow the
        // block's 24 by 22 and must change with it.
        k.Prop(P::Cylinder, Vector3(60.0f, 12.0f, z), Vector3(24.0f, 11.0f, 22.0f), k.Paint("HangarRoof",
               Color(0.45f, 0.50f, 0.56f), 0.4f), Vector3(90.0f, 0.0f, 0.0f));
    }
    // Behind the other army: the fuel farm, the terminal and a shuttle waiting on its own pad.
    for (int i = 0; i < 4; ++i) {
        // Remainder and quotient of `i` make a two by two grid, at x = -44 and -32 and z = -20 and
        // -34.
        const Vector3 tank(-44.0f + static_cast<float>(i % 2) * 12.0f, 0.0f, -20.0f - static_cast<float>(i / 2) * 14.0f);
        k.Block(tank + Vector3(0.0f, 2.0f, 0.0f), Vector3(6.0f, 4.0f, 6.0f), concrete);
        // The tank's lowest point is at 3, inside a base that reaches 4, so the ball sits in its
        // support instead of balancing on a point.
        k.Prop(P::Sphere, tank + Vector3(0.0f, 8.0f, 0.0f), Vector3(10.0f, 10.0f, 10.0f), hull);
    }
    k.Block(Vector3(0.0f, 6.0f, -82.0f), Vector3(90.0f, 12.0f, 16.0f), concrete);
    // The terminal's near face is at z = -74. The glass is centred 0.1 in front of it and is 0.3
    // thick, so it is partly sunk and still shows.
    k.Prop(P::Box, Vector3(0.0f, 7.0f, -73.9f), Vector3(86.0f, 4.0f, 0.3f), glass);
    k.Prop(P::Cylinder, Vector3(0.0f, 12.5f, -82.0f), Vector3(30.0f, 1.0f, 14.0f), glass);
    const Vector3 shuttle(38.0f, 0.0f, -48.0f);
    k.Prop(P::Cylinder, shuttle + Vector3(0.0f, 0.02f, 0.0f), Vector3(22.0f, 0.01f, 22.0f),
           k.Paint("PadEdge", Color(0.95f, 0.75f, 0.12f)));
    k.Prop(P::Capsule, shuttle + Vector3(0.0f, 2.6f, 0.0f), Vector3(3.2f, 6.0f, 3.2f), hull, Vector3(90.0f, 0.0f, 0.0f));
    k.Prop(P::Box, shuttle + Vector3(0.0f, 1.6f, -1.5f), Vector3(13.0f, 0.4f, 5.0f), hull);
    k.Prop(P::Box, shuttle + Vector3(0.0f, 4.5f, -5.0f), Vector3(0.4f, 4.0f, 2.5f), red);
    k.Prop(P::Sphere, shuttle + Vector3(0.0f, 3.6f, 4.0f), Vector3(2.2f, 1.6f, 3.0f), glass);
}

void Island(MapKit& k) {
    auto& sky = k.Sky(Color(0.18f, 0.50f, 0.90f), Color(0.78f, 0.92f, 0.98f), Color(0.10f, 0.40f, 0.55f));
    sky.fog = true;
    sky.fogStartDistance = 120.0f;
    sky.fogEndDistance = 700.0f;
    k.Sun(Vector3(50.0f, -25.0f, 0.0f), Color(1.0f, 0.96f, 0.86f), 1.05f);
    Water(k, -0.7f, Color(0.10f, 0.48f, 0.66f));

    const Mat sand = k.Paint("Sand", Color(0.82f, 0.72f, 0.50f));
    const Mat wet = k.Paint("WetSand", Color(0.66f, 0.58f, 0.40f));
    // An oval of sand, its shallow shelf showing through the water.
    k.Prop(P::Cylinder, Vector3(0.0f, -1.0f, 0.0f), Vector3(84.0f, 0.5f, 98.0f), wet);
    // The top of this disc is at height 0, where the palms and the hidden slabs also have their
    // surface. It is an oval with radii 35 and 42.
    k.Prop(P::Cylinder, Vector3(0.0f, -0.5f, 0.0f), Vector3(70.0f, 0.5f, 84.0f), sand);
    // The oval's solid part, in three overlapping slabs that stay inside the sand.
    for (Vector2 half : {Vector2(20.0f, 30.0f), Vector2(28.0f, 20.0f), Vector2(10.0f, 37.0f)}) {
        // Boxes are used to approximate the oval, and each corner must stay within it. For the
        // first, (20/35)² + (30/42)² is 0.84, below 1; the others give about 0.87 and 0.86. A
        // larger half size can leave a figure standing on air beside the sand.
        GameObject* slab = k.Block(Vector3(0.0f, -0.5f, 0.0f), Vector3(half.x * 2.0f, 1.0f, half.y * 2.0f), sand);
        // Just the renderer goes off; the block itself stays in place to stand on.
        slab->GetComponent<MeshRenderer>()->SetEnabled(false);
        // GroundArea gets the same full size as the slab, from the same `half`, so the two cannot
        // drift apart.
        k.GroundArea(Vector3::zero, half * 2.0f);
    }

    const Mat trunk = k.Paint("PalmTrunk", Color(0.55f, 0.42f, 0.28f));
    const Mat leaf = k.Paint("PalmLeaf", Color(0.22f, 0.58f, 0.20f));
    leaf->doubleSided = true;
    const std::array<Vector3, 9> palms = {Vector3(-22.0f, 0, 10.0f), Vector3(-24.0f, 0, -12.0f), Vector3(23.0f, 0, 16.0f),
                                          Vector3(26.0f, 0, -4.0f),  Vector3(-16.0f, 0, 32.0f),  Vector3(8.0f, 0, 35.0f),
                                          Vector3(20.0f, 0, -22.0f), Vector3(-6.0f, 0, 38.0f),   Vector3(-27.0f, 0, 2.0f)};
    for (const Vector3& at : palms) {
        const float lean = k.Range(-14.0f, 14.0f);
        const float h = k.Range(7.0f, 10.0f);
        Vector3 top = at;
        for (int s = 0; s < 3; ++s) {
            // The tilt grows along the trunk and bends it into a curve: a lean of 10 gives
            // segments at 5, 10 and 15 degrees. The same `tilt` has to turn both the step and the
            // cylinder, or the pieces would not lie along the path.
            const float tilt = lean * static_cast<float>(s + 1) * 0.5f;
            const Quaternion r = Quaternion::Euler(0.0f, 0.0f, tilt);
            const Vector3 step = r * Vector3(0.0f, h / 3.0f, 0.0f);
            // Each piece is a third of the height plus 0.1 at either end, so neighbours overlap
            // where the angle changes and no gap opens on the outer side of the bend.
            k.Prop(P::Cylinder, top + step * 0.5f, Vector3(0.55f, h / 6.0f + 0.1f, 0.55f), trunk, Vector3(0.0f, 0.0f, tilt));
            // `top` walks up the trunk, and after the loop it is the crown's position for the
            // leaves and the nut cluster.
            top = top + step;
        }
        for (int l = 0; l < 6; ++l) {
            const float yaw = static_cast<float>(l) * 60.0f + k.Range(0.0f, 20.0f);
            // The frond's middle is 2 out and 0.5 down from the crown. Together with the 25 degree
            // pitch this lets the leaf droop outward from the trunk.
            const Vector3 out = Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3(0.0f, -0.5f, 2.0f);
            k.Prop(P::Box, top + out, Vector3(1.2f, 0.08f, 4.5f), leaf, Vector3(25.0f, yaw, 0.0f));
        }
        k.Prop(P::Sphere, top + Vector3(0.0f, -0.3f, 0.0f), Vector3(0.9f, 0.8f, 0.9f), trunk);
    }
    const Mat rock = Faceted(k, "ShoreRock", Color(0.45f, 0.44f, 0.42f));
    for (int i = 0; i < 12; ++i) {
        const float a = k.Range(0.0f, 2.0f * Mathf::PI);
        // The radii 37 and 44 are 2 beyond the sand's edge, so the rocks line the shore. They need
        // no BattleArea test because of that distance.
        Rock(k, Vector3(std::sin(a) * 37.0f, -0.8f, std::cos(a) * 44.0f), k.Range(1.5f, 3.5f), rock);
    }
    // Other islands on the horizon.
    for (Vector3 far : {Vector3(-160.0f, -2.0f, 300.0f), Vector3(200.0f, -2.0f, 380.0f), Vector3(120.0f, -2.0f, -340.0f)}) {
        k.Prop(P::Sphere, far, Vector3(90.0f, 24.0f, 60.0f), k.Paint("FarIsland", Color(0.30f, 0.52f, 0.32f)));
    }
}

void Forrest(MapKit& k) {
    auto& sky = k.Sky(Color(0.32f, 0.56f, 0.85f), Color(0.76f, 0.85f, 0.82f), Color(0.30f, 0.38f, 0.25f));
    sky.fog = true;
    sky.fogStartDistance = 40.0f;
    sky.fogEndDistance = 260.0f;
    sky.ambientGroundColor = Color(0.22f, 0.28f, 0.16f);
    k.Sun(Vector3(48.0f, -30.0f, 0.0f), Color(1.0f, 0.95f, 0.80f), 1.1f);
    k.Floor(Vector3::zero, Vector2(600.0f, 600.0f), k.Paint("Grass", Color(0.34f, 0.56f, 0.24f)));

    const Mat trunk = k.Paint("Bark", Color(0.38f, 0.26f, 0.16f));
    const Mat pine = Faceted(k, "Pine", Color(0.14f, 0.40f, 0.20f));
    const Mat oak = Faceted(k, "Leaves", Color(0.26f, 0.52f, 0.18f));
    const Mat bush = Faceted(k, "Bush", Color(0.30f, 0.48f, 0.20f));
    Scatter(k, 160, 0.0f, 110.0f, 3.0f, [&](Vector3 p) {
        const float h = k.Range(7.0f, 15.0f);
        // Slightly more than half the spots become pines. Round trees get 0.8 of the drawn height,
        // so they stay between 5.6 and 12 while pines reach 15.
        if (k.Range(0.0f, 1.0f) < 0.55f)
            Pine(k, p, h, trunk, pine);
        else
            RoundTree(k, p, h * 0.8f, trunk, oak);
    });
    // The bushes stop at 40, where the trees go on to 110: small things are spent near the fight.
    Scatter(k, 40, 0.0f, 40.0f, 1.5f, [&](Vector3 p) {
        const float s = k.Range(1.0f, 2.2f);
        k.Prop(P::Sphere, p + Vector3(0.0f, s * 0.3f, 0.0f), Vector3(s * 1.4f, s, s * 1.2f), bush);
    });
    const Mat flowers = k.Paint("Flowers", Color(0.95f, 0.85f, 0.30f));
    for (int i = 0; i < 60; ++i) {
        // Flowers may grow right under the fight, since they are a fifth of a unit high, so this
        // loop uses plain draws instead of Scatter.
        const Vector3 p(k.Range(-30.0f, 30.0f), 0.08f, k.Range(-35.0f, 40.0f));
        k.Prop(P::Sphere, p, Vector3(0.25f, 0.2f, 0.25f), flowers);
    }
    const Mat rock = Faceted(k, "Mossy", Color(0.42f, 0.45f, 0.40f));
    Scatter(k, 14, 0.0f, 50.0f, 2.0f, [&](Vector3 p) { Rock(k, p, k.Range(1.0f, 2.5f), rock); });
}

void Mountain(MapKit& k) {
    auto& sky = k.Sky(Color(0.20f, 0.42f, 0.82f), Color(0.80f, 0.87f, 0.95f), Color(0.45f, 0.52f, 0.55f));
    sky.fog = true;
    sky.fogStartDistance = 90.0f;
    sky.fogEndDistance = 700.0f;
    k.Sun(Vector3(38.0f, -50.0f, 0.0f), Color(1.0f, 0.97f, 0.92f), 1.2f);
    const Mat rock = Faceted(k, "Granite", Color(0.48f, 0.46f, 0.44f));
    const Mat dark = Faceted(k, "DarkRock", Color(0.34f, 0.33f, 0.34f));
    const Mat snow = k.Paint("Snow", Color(0.95f, 0.97f, 1.0f), 0.3f);
    // The plateau: a flat-topped block of rock with cliffs down to the valley.
    k.Floor(Vector3::zero, Vector2(52.0f, 74.0f), k.Paint("Plateau", Color(0.52f, 0.50f, 0.45f)), 40.0f);
    // The cliff box spans -40 to -4: it rises from the valley floor and ends below the plateau's
    // surface. It is wider than the floor by a few units and turned by 3 degrees, which breaks up
    // the straight edge with a ledge.
    k.Prop(P::Box, Vector3(0.0f, -22.0f, 0.0f), Vector3(60.0f, 36.0f, 80.0f), rock, Vector3(0.0f, 3.0f, 0.0f));
    k.Floor(Vector3(0.0f, -40.0f, 0.0f), Vector2(1200.0f, 1200.0f), k.Paint("Valley", Color(0.34f, 0.46f, 0.28f)));
    // Snow patches and boulders at the plateau's edges.
    for (int i = 0; i < 18; ++i) {
        // Alternating sides puts nine boulders left and nine right. The range of 17 to 24 for x
        // keeps their centres at the rims and on the plateau, whose edge is at 26.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        Rock(k, Vector3(side * k.Range(17.0f, 24.0f), 0.0f, k.Range(-34.0f, 34.0f)), k.Range(1.2f, 3.5f), dark);
    }
    for (int i = 0; i < 8; ++i) {
        k.Prop(P::Sphere, Vector3(k.Range(-22.0f, 22.0f), 0.0f, k.Range(28.0f, 36.0f)),
               Vector3(k.Range(3.0f, 8.0f), 0.5f, k.Range(2.0f, 4.0f)), snow);
    }
    // The peaks around.
    for (int i = 0; i < 22; ++i) {
        // Even spacing with a little noise: the peaks are 0.286 radians apart and move by at most
        // 0.1, so neighbours stay at least 0.086 apart and cannot swap places or leave a wide hole
        // in the horizon.
        const float a = static_cast<float>(i) / 22.0f * 2.0f * Mathf::PI + k.Range(-0.1f, 0.1f);
        const float d = k.Range(170.0f, 300.0f);
        const float h = k.Range(80.0f, 160.0f);
        // The foot is at the valley's -40, so a height of 80 to 160 gives summits between 40 and
        // 120 above the plateau. The width follows the height, which keeps tall peaks from looking
        // like needles.
        Peak(k, Vector3(std::sin(a) * d, -40.0f, std::cos(a) * d * 1.2f), h * k.Range(1.0f, 1.3f), h,
             i % 3 == 0 ? dark : rock, snow);
    }
    // Lower ridges across the valley in front, so the plateau's edge shows against them.
    for (int i = 0; i < 5; ++i) {
        const float x = -120.0f + static_cast<float>(i) * 60.0f;
        // Heights of 40 to 60 from the valley floor bring these summits to between 0 and 20, near
        // the plateau's own level.
        Peak(k, Vector3(x, -40.0f, k.Range(120.0f, 150.0f)), 70.0f, k.Range(40.0f, 60.0f), dark, nullptr);
    }
}

void Clouds(MapKit& k) {
    auto& sky = k.Sky(Color(0.22f, 0.48f, 0.92f), Color(0.85f, 0.92f, 1.0f), Color(0.70f, 0.82f, 0.98f));
    sky.fog = true;
    sky.fogStartDistance = 80.0f;
    sky.fogEndDistance = 500.0f;
    sky.ambientSkyColor = Color(0.62f, 0.68f, 0.80f);
    sky.ambientGroundColor = Color(0.55f, 0.60f, 0.70f);
    k.Sun(Vector3(40.0f, -30.0f, 0.0f), Color(1.0f, 0.97f, 0.90f), 1.05f);
    const Mat cloud = k.Paint("Cloud", Color(0.88f, 0.90f, 0.95f), 0.0f);
    // The floor of cloud the fight stands on, rounded off by puffs along its rim.
    GameObject* floor = k.Floor(Vector3::zero, Vector2(54.0f, 70.0f), cloud, 2.0f);
    // The box carries the fighters but would look like a slab, so it is hidden and the puffs below
    // give the visible surface.
    floor->GetComponent<MeshRenderer>()->SetEnabled(false);
    for (float x = -24.0f; x <= 24.0f; x += 8.0f) {
        for (float z = -32.0f; z <= 32.0f; z += 8.0f) {
            const float s = k.Range(11.0f, 14.0f);
            // The puff's centre is 0.22s down and its half height 0.225s, so its top ends 0.005s
            // above the floor. For s = 12 that is 0.06: feet seem to touch cloud without sinking
            // in. Changing one factor without the other raises or lowers the whole surface.
            k.Prop(P::Sphere, Vector3(x, -s * 0.22f, z), Vector3(s, s * 0.45f, s), cloud);
        }
    }
    for (int i = 0; i < 36; ++i) {
        const float a = static_cast<float>(i) / 36.0f * 2.0f * Mathf::PI;
        const float s = k.Range(7.0f, 12.0f);
        // The ring's radii 30 and 39 lie beyond the floor's half sizes of 27 and 35, so these
        // puffs cover its straight edges. They are decoration and do not extend the ground.
        k.Prop(P::Sphere, Vector3(std::sin(a) * 30.0f, -1.5f + k.Range(-0.5f, 1.0f), std::cos(a) * 39.0f),
               Vector3(s, s * 0.6f, s), cloud);
    }
    // Other clouds drifting above and below.
    Scatter(k, 45, 60.0f, 260.0f, 20.0f, [&](Vector3 p) {
        // Drawn once for the group, so the four puffs stay together as one cloud. A height drawn
        // per puff would scatter them over 100 units.
        const float y = k.Range(-60.0f, 40.0f);
        for (int i = 0; i < 4; ++i) {
            const float s = k.Range(10.0f, 24.0f);
            k.Prop(P::Sphere, p + Vector3(k.Range(-12.0f, 12.0f), y + k.Range(-2.0f, 3.0f), k.Range(-8.0f, 8.0f)),
                   Vector3(s * 1.4f, s * 0.6f, s), cloud);
        }
    });
    // Far below the lowest drifting cloud, so a fall off the edge is long but does end.
    k.CatchFloor(Vector3(0.0f, -300.0f, 0.0f), Vector2(2000.0f, 2000.0f));
}

void Boat(MapKit& k) {
    auto& sky = k.Sky(Color(0.25f, 0.50f, 0.85f), Color(0.80f, 0.88f, 0.95f), Color(0.08f, 0.30f, 0.45f));
    sky.fog = true;
    sky.fogStartDistance = 100.0f;
    sky.fogEndDistance = 650.0f;
    k.Sun(Vector3(45.0f, 35.0f, 0.0f), Color(1.0f, 0.95f, 0.85f), 1.15f);
    Water(k, -3.0f, Color(0.07f, 0.30f, 0.50f));

    const Mat deck = k.Paint("Deck", Color(0.62f, 0.44f, 0.26f));
    const Mat hull = k.Paint("Hull", Color(0.36f, 0.22f, 0.14f));
    const Mat trim = k.Paint("HullTrim", Color(0.82f, 0.78f, 0.68f));
    const float halfWidth = 25.0f, stern = -40.0f, bow = 42.0f;
    // Stern and bow are not equally far from the origin, so the ship's middle, z = 1, is worked
    // out from them. The hull, trim, seams and rails below use the same expression and follow when
    // either end moves.
    k.Floor(Vector3(0.0f, 0.0f, (stern + bow) * 0.5f), Vector2(halfWidth * 2.0f, bow - stern), deck, 0.6f);
    k.Prop(P::Box, Vector3(0.0f, -4.0f, (stern + bow) * 0.5f), Vector3(halfWidth * 2.0f + 0.6f, 7.0f, bow - stern), hull);
    k.Prop(P::Box, Vector3(0.0f, -1.2f, (stern + bow) * 0.5f), Vector3(halfWidth * 2.0f + 0.8f, 0.5f, bow - stern + 0.2f),
           trim);
    // The bow: a square turned on its corner closes the hull to a point.
    const float bowSide = halfWidth * 1.41421f;
    // The side is halfWidth times the root of 2, so the turned square's half diagonal is 25 again.
    // Its side corners meet the deck's edges at the bow line and its tip lies at z = 67; the rear
    // half is hidden in the hull. The centre at -0.3 with 0.6 thickness keeps the top level with
    // the deck.
    k.Block(Vector3(0.0f, -0.3f, bow), Vector3(bowSide, 0.6f, bowSide), deck, Vector3(0.0f, 45.0f, 0.0f));
    k.Prop(P::Box, Vector3(0.0f, -4.0f, bow), Vector3(bowSide + 0.4f, 7.0f, bowSide + 0.4f), hull,
           Vector3(0.0f, 45.0f, 0.0f));
    // Planks along the deck.
    const Mat seam = k.Paint("DeckSeam", Color(0.48f, 0.33f, 0.19f));
    for (float x = -halfWidth + 1.5f; x < halfWidth - 1.0f; x += 1.5f)
        k.Prop(P::Box, Vector3(x, 0.005f, (stern + bow) * 0.5f), Vector3(0.08f, 0.01f, bow - stern), seam);
    // Rails along the sides.
    const Mat rail = k.Paint("Rail", Color(0.45f, 0.30f, 0.18f));
    for (float x : {-halfWidth + 0.2f, halfWidth - 0.2f}) {
        // The long rail is a Block and holds figures on board; the thicker posts set along it are
        // for looks.
        k.Block(Vector3(x, 0.6f, (stern + bow) * 0.5f), Vector3(0.3f, 1.2f, bow - stern), rail);
        for (float z = stern + 2.0f; z < bow; z += 4.0f)
            k.Prop(P::Box, Vector3(x, 0.6f, z), Vector3(0.5f, 1.2f, 0.5f), rail);
    }
    // Masts fore and aft, with yards and sails.
    const Mat wood = k.Paint("Mast", Color(0.42f, 0.30f, 0.20f));
    const Mat sail = k.Paint("Sail", Color(0.95f, 0.92f, 0.84f));
    sail->doubleSided = true;
    const Mat rope = k.Paint("Rope", Color(0.30f, 0.26f, 0.20f));
    for (float z : {34.0f, -34.0f}) {
        // The fore mast, at positive z, is the taller. Yards, sails and ropes are all fractions of
        // `h`, so they fit either mast.
        const float h = z > 0.0f ? 26.0f : 22.0f;
        k.Block(Vector3(0.0f, h * 0.5f, z), Vector3(1.0f, h, 1.0f), wood);
        for (float y : {h * 0.45f, h * 0.8f}) {
            k.Prop(P::Box, Vector3(0.0f, y, z), Vector3(32.0f, 0.5f, 0.5f), wood);
            // The sail hangs from 0.01h to 0.31h under its yard and 0.6 in front of it. On the
            // fore mast the lower yard is at 11.7, so that sail ends about 3.6 above the deck and
            // leaves room beneath.
            k.Prop(P::Box, Vector3(0.0f, y - h * 0.16f, z + 0.6f), Vector3(29.0f, h * 0.3f, 0.2f), sail,
                   Vector3(-6.0f, 0.0f, 0.0f));
        }
        for (float x : {-halfWidth + 0.5f, halfWidth - 0.5f}) {
            const Vector3 from(x, 1.0f, z - 6.0f), to(0.0f, h * 0.95f, z);
            const Vector3 mid = (from + to) * 0.5f;
            // A rope between two points: a cylinder centred on the midpoint, with half the
            // distance as its y scale, because the primitive is two units high.
            GameObject* line = k.Prop(P::Cylinder, mid, Vector3(0.12f, (to - from).magnitude() * 0.5f, 0.12f), rope);
            // The cylinder's own axis is y, so it is turned from up onto the rope's direction. The
            // ends always differ in height and depth here, so the length being normalized is not
            // zero.
            line->transform()->SetRotation(Quaternion::FromToRotation(Vector3::up, (to - from).normalized()));
        }
    }
    k.Prop(P::Box, Vector3(0.0f, 28.0f, 34.0f), Vector3(0.1f, 2.0f, 3.0f),
           k.Paint("Flag", Color(0.85f, 0.15f, 0.12f)));
    // Cargo at the rails.
    const Mat barrel = k.Paint("Barrel", Color(0.50f, 0.34f, 0.18f));
    for (int i = 0; i < 8; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        // Two barrels, one per side, share each place: the quotient gives z = -28, -10, 8 and 26.
        // The second barrel of a pair is 1.4 further, a little more than its 1.2 diameter.
        const float z = -28.0f + static_cast<float>(i / 2) * 18.0f;
        k.Prop(P::Cylinder, Vector3(side * (halfWidth - 1.7f), 0.75f, z), Vector3(1.2f, 0.75f, 1.2f), barrel);
        k.Prop(P::Cylinder, Vector3(side * (halfWidth - 1.7f), 0.75f, z + 1.4f), Vector3(1.2f, 0.75f, 1.2f), barrel);
    }
}

void Crater(MapKit& k) {
    auto& sky = k.Sky(Color(0.30f, 0.30f, 0.36f), Color(0.85f, 0.62f, 0.45f), Color(0.35f, 0.28f, 0.24f));
    sky.fog = true;
    sky.fogStartDistance = 50.0f;
    sky.fogEndDistance = 380.0f;
    sky.ambientSkyColor = Color(0.45f, 0.40f, 0.40f);
    k.Sun(Vector3(30.0f, -60.0f, 0.0f), Color(1.0f, 0.80f, 0.60f), 1.15f);
    k.Floor(Vector3::zero, Vector2(600.0f, 600.0f), k.Paint("Ash", Color(0.50f, 0.42f, 0.34f)));
    // The scorched bowl: darker rings towards the middle.
    k.Prop(P::Cylinder, Vector3(0.0f, 0.01f, 0.0f), Vector3(84.0f, 0.01f, 104.0f),
           k.Paint("Scorched", Color(0.32f, 0.25f, 0.20f)));
    k.Prop(P::Cylinder, Vector3(0.0f, 0.02f, 0.0f), Vector3(50.0f, 0.01f, 66.0f),
           k.Paint("Burnt", Color(0.22f, 0.18f, 0.15f)));
    const Mat ember = k.Glow("Ember", Color(0.9f, 0.35f, 0.08f), Color(0.9f, 0.30f, 0.05f));
    for (int i = 0; i < 24; ++i) {
        const float a = k.Range(0.0f, 2.0f * Mathf::PI);
        const float d = k.Range(0.55f, 0.95f);
        // `d` runs from 0.55 to 0.95 of an oval of 40 by 50, so the embers lie in the outer part
        // of the scorched disc and at most 47.5 from the middle. The height of 0.03 puts them over
        // both dark rings.
        const Vector3 p(std::sin(a) * 40.0f * d, 0.03f, std::cos(a) * 50.0f * d);
        // A spot in the fight is dropped without a new try, so 24 is the upper limit and not the
        // number that will appear.
        if (MapKit::BattleArea(p, 1.0f)) continue;
        k.Prop(P::Box, p, Vector3(k.Range(0.2f, 0.5f), 0.02f, k.Range(3.0f, 8.0f)), ember,
               Vector3(0.0f, k.Range(0.0f, 180.0f), 0.0f));
    }
    // The rim: slabs tipped outward in a ring, and boulders thrown beyond it.
    const Mat rim = Faceted(k, "RimRock", Color(0.46f, 0.38f, 0.32f));
    for (int i = 0; i < 40; ++i) {
        // Forty slabs at 9 degrees go once round. At these radii the steps are about 7 to 9 units
        // and each slab is 14 wide, so they overlap into a closed wall; fewer or narrower ones
        // would open gaps.
        const float deg = static_cast<float>(i) * 9.0f;
        const float a = deg * Mathf::Deg2Rad;
        const Vector3 p(std::sin(a) * 45.0f, 2.0f, std::cos(a) * 56.0f);
        const float h = k.Range(5.0f, 10.0f);
        // The yaw equals the angle that placed the slab, so the pitch of about -35 degrees leans
        // each one along its own radius.
        k.Block(p, Vector3(14.0f, h, 8.0f), rim, Vector3(-35.0f + k.Range(-8.0f, 8.0f), deg, k.Range(-6.0f, 6.0f)));
    }
    Scatter(k, 30, 60.0f, 140.0f, 30.0f, [&](Vector3 p) { Rock(k, p, k.Range(2.0f, 6.0f), rim); });
}

// A chess piece standing at `at`, `h` tall.
void ChessPiece(MapKit& k, Vector3 at, int kind, float h, const Mat& m) {
    // Foot and body are the same for all kinds; the switch adds just the head. All sizes are
    // fractions of `h`, so one piece can be drawn at different heights.
    k.Prop(P::Cylinder, at + Vector3(0.0f, h * 0.05f, 0.0f), Vector3(h * 0.45f, h * 0.05f, h * 0.45f), m);
    k.Prop(P::Cylinder, at + Vector3(0.0f, h * 0.35f, 0.0f), Vector3(h * 0.26f, h * 0.28f, h * 0.26f), m);
    switch (kind) {
        case 0:  // pawn
            k.Prop(P::Sphere, at + Vector3(0.0f, h * 0.78f, 0.0f), Vector3(h * 0.36f, h * 0.36f, h * 0.36f), m);
            break;
        case 1:  // rook
            k.Prop(P::Cylinder, at + Vector3(0.0f, h * 0.8f, 0.0f), Vector3(h * 0.38f, h * 0.14f, h * 0.38f), m);
            for (int i = 0; i < 4; ++i) {
                // Four merlons at quarter turns, 0.14h from the axis, which is inside the rook's
                // head of radius 0.19h.
                const Vector3 out = Quaternion::Euler(0.0f, static_cast<float>(i) * 90.0f, 0.0f) * Vector3(0, 0, h * 0.14f);
                k.Prop(P::Box, at + out + Vector3(0.0f, h * 0.98f, 0.0f), Vector3(h * 0.12f, h * 0.1f, h * 0.12f), m);
            }
            break;
        case 2:  // bishop
            k.Prop(P::Sphere, at + Vector3(0.0f, h * 0.78f, 0.0f), Vector3(h * 0.3f, h * 0.42f, h * 0.3f), m);
            k.Prop(P::Sphere, at + Vector3(0.0f, h * 1.02f, 0.0f), Vector3(h * 0.08f, h * 0.08f, h * 0.08f), m);
            break;
        default:  // king
            // Values other than 0, 1 and 2 all end here. The cone is turned upside down so the
            // head widens upward, and two crossed boxes make the cross on it.
            k.Prop(P::Cone, at + Vector3(0.0f, h * 0.8f, 0.0f), Vector3(h * 0.42f, h * 0.22f, h * 0.42f), m,
                   Vector3(180.0f, 0.0f, 0.0f));
            k.Prop(P::Box, at + Vector3(0.0f, h * 1.02f, 0.0f), Vector3(h * 0.06f, h * 0.22f, h * 0.06f), m);
            k.Prop(P::Box, at + Vector3(0.0f, h * 1.05f, 0.0f), Vector3(h * 0.18f, h * 0.06f, h * 0.06f), m);
            break;
    }
}

void Chessboard(MapKit& k) {
    auto& sky = k.Sky(Color(0.20f, 0.18f, 0.30f), Color(0.55f, 0.45f, 0.55f), Color(0.25f, 0.18f, 0.15f));
    sky.ambientSkyColor = Color(0.50f, 0.48f, 0.55f);
    k.Sun(Vector3(55.0f, -35.0f, 0.0f), Color(1.0f, 0.92f, 0.80f), 1.15f);
    k.Floor(Vector3(0.0f, -1.0f, 0.0f), Vector2(600.0f, 600.0f), k.Paint("Table", Color(0.36f, 0.20f, 0.12f), 0.4f));
    const float tile = 8.0f;
    k.Floor(Vector3::zero, Vector2(tile * 8.0f + 4.0f, tile * 8.0f + 4.0f), k.Paint("Frame", Color(0.25f, 0.14f, 0.08f), 0.5f),
            1.0f);
    const Mat light = k.Paint("WhiteSquare", Color(0.92f, 0.88f, 0.78f), 0.5f);
    const Mat dark = k.Paint("BlackSquare", Color(0.14f, 0.12f, 0.12f), 0.5f);
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            // Subtracting 3.5 centres eight squares on the origin: columns 0 and 7 land at -28 and
            // 28. The tiles are 0.04 thick and centred at 0.02, so their tops are at 0.04, the
            // height at which the pieces are set down.
            const Vector3 p((static_cast<float>(col) - 3.5f) * tile, 0.02f, (static_cast<float>(row) - 3.5f) * tile);
            // The parity of row plus column alternates the colours along both axes, with dark in
            // the corner at row 0, column 0.
            k.Prop(P::Box, p, Vector3(tile, 0.04f, tile), (row + col) % 2 == 0 ? dark : light);
        }
    }
    // The two back ranks, and pawns on the outer files, watching from the edges.
    const Mat ivory = k.Paint("Ivory", Color(0.95f, 0.93f, 0.86f), 0.6f);
    const Mat ebony = k.Paint("Ebony", Color(0.12f, 0.10f, 0.10f), 0.7f);
    // Kinds for ChessPiece by column. It has no shape for a knight or a queen, so columns 1 and 6
    // use the bishop's and the two middle ones both use the king's.
    const std::array<int, 8> rank = {1, 2, 2, 3, 3, 2, 2, 1};
    for (int col = 0; col < 8; ++col) {
        const float x = (static_cast<float>(col) - 3.5f) * tile;
        // Columns stand at 4, 12, 20 and 28 either side of the middle. The test lets 20 and 28
        // through, and columns 3 and 4 by number, so the two at 12 stay empty.
        if (std::fabs(x) > 14.0f || col == 3 || col == 4) {
            const float h = rank[static_cast<size_t>(col)] == 3 ? 11.0f : 8.0f;
            ChessPiece(k, Vector3(x, 0.04f, 30.0f), rank[static_cast<size_t>(col)], h, ebony);
            ChessPiece(k, Vector3(x, 0.04f, -30.0f), rank[static_cast<size_t>(col)], h, ivory);
        }
        // Only the columns at 28 pass, so each army gets two pawns, on the far left and right.
        if (std::fabs(x) > 24.0f) {
            ChessPiece(k, Vector3(x, 0.04f, 20.0f), 0, 5.5f, ebony);
            ChessPiece(k, Vector3(x, 0.04f, -20.0f), 0, 5.5f, ivory);
        }
    }
    k.Lamp(Vector3(0.0f, 30.0f, 0.0f), Color(1.0f, 0.9f, 0.75f), 0.6f, 60.0f);
}

void Castle(MapKit& k) {
    auto& sky = k.Sky(Color(0.30f, 0.52f, 0.85f), Color(0.90f, 0.86f, 0.78f), Color(0.35f, 0.40f, 0.30f));
    sky.fog = true;
    sky.fogStartDistance = 80.0f;
    sky.fogEndDistance = 450.0f;
    k.Sun(Vector3(40.0f, 30.0f, 0.0f), Color(1.0f, 0.90f, 0.75f), 1.15f);
    k.Floor(Vector3::zero, Vector2(600.0f, 600.0f), k.Paint("Meadow", Color(0.36f, 0.52f, 0.26f)));
    k.Prop(P::Box, Vector3(0.0f, 0.01f, 0.0f), Vector3(60.0f, 0.02f, 88.0f), k.Paint("Courtyard", Color(0.58f, 0.54f, 0.46f)));

    const Mat stone = Faceted(k, "Stone", Color(0.62f, 0.60f, 0.55f));
    const Mat roof = k.Paint("TowerRoof", Color(0.62f, 0.18f, 0.16f));
    const float wx = 30.0f, wz = 44.0f, h = 10.0f;
    k.Block(Vector3(-wx, h * 0.5f, 0.0f), Vector3(3.0f, h, wz * 2.0f), stone);
    k.Block(Vector3(wx, h * 0.5f, 0.0f), Vector3(3.0f, h, wz * 2.0f), stone);
    k.Block(Vector3(0.0f, h * 0.5f, wz), Vector3(wx * 2.0f, h, 3.0f), stone);
    // The near wall is two pieces reaching from 6 to 30 on either side, which leaves a 12 wide gap
    // for the gate. The gate towers at x = -6 and 6 stand on its ends and narrow it.
    k.Block(Vector3(-18.0f, h * 0.5f, -wz), Vector3(24.0f, h, 3.0f), stone);
    k.Block(Vector3(18.0f, h * 0.5f, -wz), Vector3(24.0f, h, 3.0f), stone);
    // Battlements.
    for (float z = -wz; z <= wz; z += 3.0f) {
        // Merlons 1.4 wide at steps of 3 leave gaps of 1.6. Their centre is 0.6 above the wall,
        // half their height, so they rest on its top.
        for (float x : {-wx, wx}) k.Prop(P::Box, Vector3(x, h + 0.6f, z), Vector3(3.2f, 1.2f, 1.4f), stone);
    }
    for (float x = -wx; x <= wx; x += 3.0f) k.Prop(P::Box, Vector3(x, h + 0.6f, wz), Vector3(1.4f, 1.2f, 3.2f), stone);
    // Corner towers, the keep behind the far wall and the gate towers.
    auto tower = [&](Vector3 at, float r, float th) {
        // The solid part is a hidden square block in place of the round tower. Its sides are 0.8r
        // from the centre and its corners 1.13r, a compromise around the visible radius `r`.
        GameObject* body = k.Block(at + Vector3(0.0f, th * 0.5f, 0.0f), Vector3(r * 1.6f, th, r * 1.6f), stone);
        body->GetComponent<MeshRenderer>()->SetEnabled(false);
        k.Prop(P::Cylinder, at + Vector3(0.0f, th * 0.5f, 0.0f), Vector3(r * 2.0f, th * 0.5f, r * 2.0f), stone);
        // The cone's centre is half its height above `th`, so the roof begins where the cylinder
        // ends; 2.5r against 2r gives it eaves.
        k.Prop(P::Cone, at + Vector3(0.0f, th + r * 1.2f, 0.0f), Vector3(r * 2.5f, r * 2.4f, r * 2.5f), roof);
    };
    for (float x : {-wx, wx})
        for (float z : {-wz, wz}) tower(Vector3(x, 0.0f, z), 4.5f, 17.0f);
    tower(Vector3(-6.0f, 0.0f, -wz), 3.5f, 14.0f);
    tower(Vector3(6.0f, 0.0f, -wz), 3.5f, 14.0f);
    // The keep reaches from z = 51 to 69, wholly behind the far wall at 44, so it towers over the
    // yard without taking space from it.
    k.Block(Vector3(0.0f, 16.0f, wz + 16.0f), Vector3(22.0f, 32.0f, 18.0f), stone);
    k.Prop(P::Cone, Vector3(0.0f, 38.0f, wz + 16.0f), Vector3(20.0f, 12.0f, 16.0f), roof, Vector3(0.0f, 45.0f, 0.0f));
    tower(Vector3(-14.0f, 0.0f, wz + 16.0f), 4.0f, 36.0f);
    tower(Vector3(14.0f, 0.0f, wz + 16.0f), 4.0f, 36.0f);
    // Banners and a well and carts at the courtyard's sides.
    const Mat banner = k.Paint("Banner", Color(0.15f, 0.25f, 0.65f));
    banner->doubleSided = true;
    for (float z = -30.0f; z <= 30.0f; z += 15.0f)
        for (float x : {-wx + 1.7f, wx - 1.7f}) k.Prop(P::Box, Vector3(x, 6.5f, z), Vector3(0.1f, 5.0f, 2.2f), banner);
    k.Block(Vector3(-22.0f, 0.6f, 30.0f), Vector3(3.5f, 1.2f, 3.5f), stone);
    const Mat wood = k.Paint("Wood", Color(0.50f, 0.34f, 0.20f));
    for (Vector3 p : {Vector3(24.0f, 0.8f, 32.0f), Vector3(25.0f, 0.8f, -34.0f), Vector3(-24.0f, 0.8f, -34.0f)}) {
        k.Block(p, Vector3(3.0f, 1.6f, 3.0f), wood, Vector3(0.0f, 20.0f, 0.0f));
    }
    const Mat forest = Faceted(k, "Pine", Color(0.14f, 0.36f, 0.18f));
    // The inner box of 55 holds the trees outside the walls at 30 and 44. It does so in both
    // directions, as z is tested against 66.
    Scatter(k, 60, 55.0f, 200.0f, 40.0f, [&](Vector3 p) { Pine(k, p, k.Range(10.0f, 18.0f), wood, forest); });
}

void Ring(MapKit& k) {
    auto& sky = k.Sky(Color(0.03f, 0.03f, 0.05f), Color(0.10f, 0.09f, 0.12f), Color(0.05f, 0.05f, 0.06f));
    sky.ambientSkyColor = Color(0.45f, 0.45f, 0.52f);
    sky.ambientEquatorColor = Color(0.30f, 0.28f, 0.32f);
    sky.ambientGroundColor = Color(0.16f, 0.14f, 0.16f);
    k.Sun(Vector3(62.0f, -25.0f, 0.0f), Color(1.0f, 0.96f, 0.88f), 1.2f);
    k.Floor(Vector3(0.0f, -1.6f, 0.0f), Vector2(600.0f, 600.0f), k.Paint("ArenaFloor", Color(0.12f, 0.12f, 0.14f)));
    const float half = 32.0f;
    k.Floor(Vector3::zero, Vector2(half * 2.0f, half * 2.0f), k.Paint("Canvas", Color(0.30f, 0.45f, 0.72f)), 1.6f);
    // Wider than the canvas by 0.05 on each side, so the red cloth covers the platform's sides
    // without sharing a plane with them. It ends 0.3 below the canvas, leaving a blue edge.
    k.Prop(P::Box, Vector3(0.0f, -0.9f, 0.0f), Vector3(half * 2.0f + 0.1f, 1.2f, half * 2.0f + 0.1f),
           k.Paint("Apron", Color(0.70f, 0.10f, 0.10f)));
    // Corner posts, red and blue, and three ropes on each side.
    const Mat red = k.Paint("RedCorner", Color(0.85f, 0.12f, 0.12f), 0.5f);
    const Mat blue = k.Paint("BlueCorner", Color(0.12f, 0.25f, 0.85f), 0.5f);
    const Mat white = k.Paint("WhiteCorner", Color(0.92f, 0.92f, 0.92f), 0.5f);
    const Mat rope = k.Paint("RopeRed", Color(0.90f, 0.15f, 0.15f), 0.4f);
    const Mat ropeWhite = k.Paint("RopeWhite", Color(0.95f, 0.95f, 0.95f), 0.4f);
    int corner = 0;
    for (float x : {-half + 0.6f, half - 0.6f}) {
        for (float z : {-half + 0.6f, half - 0.6f}) {
            // The nested loops visit (-,-), (-,+), (+,-) and (+,+) in turn, so numbers 0 and 3 are
            // diagonal corners: red faces blue across the ring, with white at the other two.
            // Swapping the loops keeps that, reversing one does not.
            const Mat& post = corner == 0 ? red : corner == 3 ? blue : white;
            k.Block(Vector3(x, 1.6f, z), Vector3(0.8f, 3.2f, 0.8f), post);
            k.Prop(P::Box, Vector3(x, 2.0f, z), Vector3(1.0f, 2.4f, 1.0f), post);
            ++corner;
        }
    }
    for (int level = 0; level < 3; ++level) {
        // Ropes at 0.9, 1.7 and 2.5, all under the posts' top at 3.2. They are Blocks, so they
        // fence the ring in as well as marking it.
        const float y = 0.9f + static_cast<float>(level) * 0.8f;
        const Mat& m = level == 1 ? ropeWhite : rope;
        for (float s : {-half + 0.6f, half - 0.6f}) {
            k.Block(Vector3(s, y, 0.0f), Vector3(0.2f, 0.2f, half * 2.0f - 1.2f), m);
            k.Block(Vector3(0.0f, y, s), Vector3(half * 2.0f - 1.2f, 0.2f, 0.2f), m);
        }
    }
    // The stands around, climbing away into the dark, with the crowd in them.
    const Mat seat = k.Paint("Stand", Color(0.20f, 0.20f, 0.24f));
    const std::array<Mat, 4> crowd = {k.Paint("FanRed", Color(0.75f, 0.22f, 0.20f)), k.Paint("FanBlue", Color(0.20f, 0.32f, 0.70f)),
                                      k.Paint("FanYellow", Color(0.85f, 0.75f, 0.25f)),
                                      k.Paint("FanWhite", Color(0.80f, 0.80f, 0.80f))};
    for (int tier = 0; tier < 6; ++tier) {
        // Each tier goes 3 back, its own depth, and 1.5 up, its own height, so seen from the ring
        // the steps join without gaps. The sides are twice the distance `d` long and therefore
        // meet at the corners.
        const float d = half + 10.0f + static_cast<float>(tier) * 3.0f;
        const float y = -1.6f + static_cast<float>(tier) * 1.5f;
        for (int side = 0; side < 4; ++side) {
            const Quaternion turn = Quaternion::Euler(0.0f, static_cast<float>(side) * 90.0f, 0.0f);
            // One side is laid out facing z and turned by quarter turns. The position is turned by
            // the quaternion and the box by the same angle; both are needed.
            k.Prop(P::Box, turn * Vector3(0.0f, y + 0.75f, d), Vector3(d * 2.0f, 1.5f, 3.0f), seat,
                   Vector3(0.0f, static_cast<float>(side) * 90.0f, 0.0f));
            for (float along = -d + 2.0f; along < d - 2.0f; along += 2.6f) {
                // The cast cuts off the fraction, so 0 to 3.99 gives the indices 0 to 3. An upper
                // limit of 4 or more could read past the array; a new colour means raising it
                // together with the array's size.
                const Mat& fan = crowd[static_cast<size_t>(k.Range(0.0f, 3.99f))];
                k.Prop(P::Capsule, turn * Vector3(along + k.Range(-0.5f, 0.5f), y + 2.2f, d), Vector3(0.9f, 0.7f, 0.9f), fan);
            }
        }
    }
    // The lighting rig over the ring.
    const Mat truss = k.Paint("Truss", Color(0.25f, 0.25f, 0.28f), 0.5f);
    const Mat glow = k.Glow("Spot", Color(1.0f, 0.97f, 0.90f), Color(1.0f, 0.95f, 0.85f));
    for (float s : {-20.0f, 20.0f}) {
        // The rig is where the light comes from, so it throws no shadow on the canvas.
        NoShadow(k.Prop(P::Box, Vector3(s, 22.0f, 0.0f), Vector3(0.8f, 0.8f, 50.0f), truss));
        NoShadow(k.Prop(P::Box, Vector3(0.0f, 22.0f, s), Vector3(50.0f, 0.8f, 0.8f), truss));
        for (float t = -18.0f; t <= 18.0f; t += 9.0f) {
            NoShadow(k.Prop(P::Cylinder, Vector3(s, 21.2f, t), Vector3(1.2f, 0.4f, 1.2f), glow));
            NoShadow(k.Prop(P::Cylinder, Vector3(t, 21.2f, s), Vector3(1.2f, 0.4f, 1.2f), glow));
        }
    }
}

void Cubes(MapKit& k) {
    auto& sky = k.Sky(Color(0.35f, 0.25f, 0.70f), Color(0.95f, 0.75f, 0.85f), Color(0.55f, 0.50f, 0.85f));
    sky.ambientSkyColor = Color(0.55f, 0.50f, 0.70f);
    sky.ambientGroundColor = Color(0.40f, 0.35f, 0.55f);
    k.Sun(Vector3(45.0f, -35.0f, 0.0f), Color(1.0f, 0.95f, 0.95f), 1.1f);
    const std::array<Mat, 4> paint = {k.Paint("CubeTeal", Color(0.25f, 0.75f, 0.75f), 0.3f),
                                      k.Paint("CubePink", Color(0.95f, 0.50f, 0.65f), 0.3f),
                                      k.Paint("CubeYellow", Color(0.98f, 0.82f, 0.35f), 0.3f),
                                      k.Paint("CubeWhite", Color(0.92f, 0.92f, 0.95f), 0.3f)};
    // The floor is a grid of big cubes with their tops flush; one invisible slab holds it up.
    const float cube = 6.0f;
    for (int ix = 0; ix < 10; ++ix) {
        for (int iz = 0; iz < 12; ++iz) {
            const Vector3 p((static_cast<float>(ix) - 4.5f) * cube, -cube * 0.5f, (static_cast<float>(iz) - 5.5f) * cube);
            // One step in x changes the colour index by 1 and one step in z by 3, and neither is a
            // multiple of 4, so cubes that share a side differ in colour.
            k.Prop(P::Box, p, Vector3(cube, cube, cube), paint[static_cast<size_t>((ix + iz * 3) % 4)]);
        }
    }
    // Same size as the grid, 60 by 72, and level with the cubes' tops. The cubes are Props, so
    // this slab has to grow with the loops above.
    k.CatchFloor(Vector3::zero, Vector2(cube * 10.0f, cube * 12.0f));
    // Stacks on the outer cubes and cubes hanging in the air around.
    for (int i = 0; i < 14; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        // The outer column of floor cubes spans 24 to 30, so the stacks stand on it and away from
        // the middle.
        const Vector3 base(side * k.Range(26.0f, 28.0f), 0.0f, k.Range(-34.0f, 34.0f));
        const float s = k.Range(2.0f, 4.0f);
        // Stacks of one, two and three cubes in turn. Each cube sits half its size above the last
        // one's top and gets its own yaw, which makes the pile look untidy while it stays upright.
        const int stack = 1 + i % 3;
        for (int j = 0; j < stack; ++j)
            k.Block(base + Vector3(0.0f, s * (static_cast<float>(j) + 0.5f), 0.0f), Vector3(s, s, s),
                    paint[static_cast<size_t>((i + j) % 4)], Vector3(0.0f, k.Range(0.0f, 90.0f), 0.0f));
    }
    Scatter(k, 70, 30.0f, 160.0f, 10.0f, [&](Vector3 p) {
        const float s = k.Range(3.0f, 14.0f);
        k.Prop(P::Box, p + Vector3(0.0f, k.Range(-40.0f, 50.0f), 0.0f), Vector3(s, s, s),
               paint[static_cast<size_t>(k.Range(0.0f, 3.99f))],
               Vector3(k.Range(0.0f, 90.0f), k.Range(0.0f, 90.0f), k.Range(0.0f, 90.0f)));
    });
    k.CatchFloor(Vector3(0.0f, -300.0f, 0.0f), Vector2(2000.0f, 2000.0f));
}

void BrawlwoodArena(MapKit& k) {
    auto& sky = k.Sky(Color(0.06f, 0.08f, 0.20f), Color(0.40f, 0.30f, 0.45f), Color(0.10f, 0.10f, 0.12f));
    sky.ambientSkyColor = Color(0.42f, 0.44f, 0.55f);
    k.Sun(Vector3(55.0f, 30.0f, 0.0f), Color(1.0f, 0.98f, 0.92f), 1.15f);
    const float fx = 32.0f, fz = 46.0f;
    k.Floor(Vector3::zero, Vector2(600.0f, 600.0f), k.Paint("Track", Color(0.62f, 0.28f, 0.20f)));
    // A striped pitch with white lines.
    const Mat grassA = k.Paint("PitchA", Color(0.26f, 0.56f, 0.24f));
    const Mat grassB = k.Paint("PitchB", Color(0.22f, 0.48f, 0.20f));
    for (int i = 0; i < 10; ++i) {
        // Ten stripes of 9.2 fill the 92 long pitch. The added half stripe turns an edge into a
        // centre: the first lies at -46 + 4.6 = -41.4.
        const float z = -fz + (static_cast<float>(i) + 0.5f) * (fz * 0.2f);
        k.Prop(P::Box, Vector3(0.0f, 0.01f, z), Vector3(fx * 2.0f, 0.02f, fz * 0.2f), i % 2 == 0 ? grassA : grassB);
    }
    const Mat line = k.Paint("Line", Color(0.95f, 0.95f, 0.95f));
    // The lines lie at 0.03, on top of the stripes that end at 0.02, so they stay visible on both
    // greens.
    k.Prop(P::Box, Vector3(0.0f, 0.03f, 0.0f), Vector3(fx * 2.0f - 4.0f, 0.02f, 0.3f), line);
    for (float x : {-fx + 2.0f, fx - 2.0f}) k.Prop(P::Box, Vector3(x, 0.03f, 0.0f), Vector3(0.3f, 0.02f, fz * 2.0f - 4.0f), line);
    for (float z : {-fz + 2.0f, fz - 2.0f}) k.Prop(P::Box, Vector3(0.0f, 0.03f, z), Vector3(fx * 2.0f - 4.0f, 0.02f, 0.3f), line);
    for (int i = 0; i < 32; ++i) {
        // Thirty-two short boxes make the centre circle. At radius 8 each step covers 1.57, and
        // the boxes are 1.6 long, so they just overlap and the line looks unbroken.
        const float a = static_cast<float>(i) * 11.25f;
        const Vector3 p = Quaternion::Euler(0.0f, a, 0.0f) * Vector3(0.0f, 0.03f, 8.0f);
        k.Prop(P::Box, p, Vector3(1.6f, 0.02f, 0.3f), line, Vector3(0.0f, a, 0.0f));
    }
    // The stands: tiers all around an oval bowl, the crowd on them.
    const Mat concrete = k.Paint("StandConcrete", Color(0.55f, 0.55f, 0.58f));
    const std::array<Mat, 5> fans = {k.Paint("FanRed", Color(0.80f, 0.20f, 0.18f)), k.Paint("FanBlue", Color(0.18f, 0.30f, 0.75f)),
                                     k.Paint("FanYellow", Color(0.90f, 0.78f, 0.20f)), k.Paint("FanGreen", Color(0.20f, 0.60f, 0.30f)),
                                     k.Paint("FanWhite", Color(0.85f, 0.85f, 0.85f))};
    for (int tier = 0; tier < 8; ++tier) {
        // Each of the eight tiers is 3 further out and 1.8 higher than the last, which matches the
        // blocks' own depth and height and leaves no hole in the slope.
        const float grow = static_cast<float>(tier) * 3.0f;
        const float y = static_cast<float>(tier) * 1.8f;
        const float ax = fx + 8.0f + grow, az = fz + 8.0f + grow;
        k.Block(Vector3(-ax, y + 0.9f, 0.0f), Vector3(3.0f, 1.8f, az * 2.0f), concrete);
        k.Block(Vector3(ax, y + 0.9f, 0.0f), Vector3(3.0f, 1.8f, az * 2.0f), concrete);
        // The end stands are 3 longer than the distance between the side stands' centres. That
        // covers half a side block at each end and fills the corners.
        k.Block(Vector3(0.0f, y + 0.9f, az), Vector3(ax * 2.0f + 3.0f, 1.8f, 3.0f), concrete);
        k.Block(Vector3(0.0f, y + 0.9f, -az), Vector3(ax * 2.0f + 3.0f, 1.8f, 3.0f), concrete);
        // The crowd stays 2 short of the corners, so the rows of two neighbouring sides do not run
        // into each other. Heights of y + 2.5 with a half height of 0.7 put the figures on the
        // tier's top at y + 1.8.
        for (float t = -az + 2.0f; t < az - 2.0f; t += 2.4f) {
            for (float x : {-ax, ax})
                k.Prop(P::Capsule, Vector3(x, y + 2.5f, t), Vector3(0.9f, 0.7f, 0.9f),
                       fans[static_cast<size_t>(k.Range(0.0f, 4.99f))]);
        }
        for (float t = -ax + 2.0f; t < ax - 2.0f; t += 2.4f) {
            for (float z : {-az, az})
                k.Prop(P::Capsule, Vector3(t, y + 2.5f, z), Vector3(0.9f, 0.7f, 0.9f),
                       fans[static_cast<size_t>(k.Range(0.0f, 4.99f))]);
        }
    }
    // The barrier round the pitch in the club's colours, and floodlights in the corners.
    const Mat board = k.Glow("Board", Color(0.95f, 0.55f, 0.10f), Color(0.35f, 0.18f, 0.02f));
    for (float x : {-fx - 3.0f, fx + 3.0f}) k.Block(Vector3(x, 0.6f, 0.0f), Vector3(0.4f, 1.2f, fz * 2.0f + 6.0f), board);
    for (float z : {-fz - 3.0f, fz + 3.0f}) k.Block(Vector3(0.0f, 0.6f, z), Vector3(fx * 2.0f + 6.0f, 1.2f, 0.4f), board);
    const Mat mast = k.Paint("Floodmast", Color(0.40f, 0.42f, 0.45f), 0.5f);
    const Mat flood = k.Glow("Floodlight", Color(1.0f, 1.0f, 0.95f), Color(1.0f, 1.0f, 0.92f));
    for (float x : {-fx - 26.0f, fx + 26.0f}) {
        for (float z : {-fz - 26.0f, fz + 26.0f}) {
            k.Prop(P::Cylinder, Vector3(x, 20.0f, z), Vector3(1.2f, 20.0f, 1.2f), mast);
            k.Prop(P::Box, Vector3(x, 41.0f, z), Vector3(8.0f, 4.0f, 1.0f), flood,
                   Vector3(20.0f, x * z > 0.0f ? -45.0f : 45.0f, 0.0f));
        }
    }
}

void ZededIrevir(MapKit& k) {
    auto& sky = k.Sky(Color(0.02f, 0.01f, 0.06f), Color(0.10f, 0.45f, 0.42f), Color(0.12f, 0.02f, 0.16f));
    sky.fog = true;
    sky.fogColor = Color(0.12f, 0.30f, 0.32f);
    sky.fogStartDistance = 60.0f;
    sky.fogEndDistance = 420.0f;
    sky.ambientSkyColor = Color(0.30f, 0.25f, 0.45f);
    sky.ambientEquatorColor = Color(0.18f, 0.30f, 0.32f);
    k.Sun(Vector3(60.0f, 140.0f, 0.0f), Color(0.70f, 1.0f, 0.85f), 1.0f);

    // An octagonal plate of obsidian hanging in the void, a grid of green light cut into it.
    const Mat obsidian = k.Paint("Obsidian", Color(0.12f, 0.10f, 0.16f), 0.8f);
    GameObject* plate = k.Prop(P::Cylinder, Vector3(0.0f, -1.0f, 0.0f), Vector3(72.0f, 1.0f, 84.0f), obsidian, Vector3(0.0f, 22.5f, 0.0f));
    // With eight sides the plate becomes an octagon; the 22.5 degrees, half of one side's angle,
    // are meant for that count. The cone below uses the same count and yaw so that its outline
    // follows.
    k.SetSides(plate, P::Cylinder, 8);
    // Upside down, the cone runs from its wide end at -2, the plate's underside, to a point at
    // -42, so the two read as one floating rock.
    GameObject* under = k.Prop(P::Cone, Vector3(0.0f, -22.0f, 0.0f), Vector3(60.0f, 40.0f, 70.0f), obsidian,
                               Vector3(180.0f, 22.5f, 0.0f));
    k.SetSides(under, P::Cone, 8);
    for (Vector2 half : {Vector2(22.0f, 32.0f), Vector2(30.0f, 20.0f), Vector2(12.0f, 38.0f)}) {
        // As on Island, hidden boxes carry the fighters because the plate is just a Prop. Their
        // union is a stepped cross, so the ground ends at these boxes and not at the octagon's
        // drawn edge.
        GameObject* slab = k.Block(Vector3(0.0f, -0.5f, 0.0f), Vector3(half.x * 2.0f, 1.0f, half.y * 2.0f), obsidian);
        slab->GetComponent<MeshRenderer>()->SetEnabled(false);
        k.GroundArea(Vector3::zero, half * 2.0f);
    }
    const Mat grid = k.Glow("Grid", Color(0.20f, 0.95f, 0.55f), Color(0.10f, 0.80f, 0.45f));
    for (float x = -24.0f; x <= 24.0f; x += 8.0f) k.Prop(P::Box, Vector3(x, 0.01f, 0.0f), Vector3(0.15f, 0.02f, 72.0f), grid);
    for (float z = -32.0f; z <= 32.0f; z += 8.0f) k.Prop(P::Box, Vector3(0.0f, 0.01f, z), Vector3(52.0f, 0.02f, 0.15f), grid);
    // Leaning obelisks round the rim, each with an orb floating over it.
    const Mat stone = Faceted(k, "Obelisk", Color(0.25f, 0.18f, 0.35f));
    const Mat orb = k.Glow("Orb", Color(1.0f, 0.35f, 0.85f), Color(0.90f, 0.20f, 0.75f));
    for (int i = 0; i < 12; ++i) {
        // Twelve at 30 degree steps, started at 15 so that none stands on the axes, straight ahead
        // of or behind the armies' middle.
        const float deg = static_cast<float>(i) * 30.0f + 15.0f;
        const float a = deg * Mathf::Deg2Rad;
        const Vector3 p(std::sin(a) * 30.0f, 0.0f, std::cos(a) * 36.0f);
        const float h = k.Range(8.0f, 14.0f);
        // The yaw is the obelisk's own place on the rim, so the 10 degree pitch leans each along
        // its radius instead of all in one direction.
        GameObject* obelisk = k.Block(p + Vector3(0.0f, h * 0.5f, 0.0f), Vector3(1.6f, h, 1.6f), stone,
                                      Vector3(-10.0f, deg, 0.0f));
        (void)obelisk;
        k.Prop(P::Sphere, p + Vector3(0.0f, h + 2.5f, 0.0f), Vector3(1.8f, 1.8f, 1.8f), orb);
    }
    // Great rings of blocks turning slowly in the sky (still here), and drifting shards.
    const Mat ringStone = k.Glow("RingStone", Color(0.30f, 0.80f, 0.75f), Color(0.05f, 0.35f, 0.32f));
    for (int r = 0; r < 3; ++r) {
        // Every ring is higher, further off and larger than the one before: radius 40 at z = 120,
        // 65 at 180 and 90 at 240. They also differ in tilt, so they do not look like copies.
        const Vector3 centre(0.0f, 40.0f + static_cast<float>(r) * 5.0f, 120.0f + static_cast<float>(r) * 60.0f);
        const float radius = 40.0f + static_cast<float>(r) * 25.0f;
        const Quaternion tilt = Quaternion::Euler(70.0f + static_cast<float>(r) * 10.0f, static_cast<float>(r) * 25.0f, 0.0f);
        for (int i = 0; i < 28; ++i) {
            const float a = static_cast<float>(i) / 28.0f * 360.0f;
            // The ring is first laid flat by the inner yaw, then tilted as a whole, then moved to
            // its centre. Tilting after the yaw is what keeps all 28 blocks in one plane.
            const Vector3 p = centre + tilt * (Quaternion::Euler(0.0f, a, 0.0f) * Vector3(0.0f, 0.0f, radius));
            GameObject* block = k.Prop(P::Box, p, Vector3(4.0f, 2.0f, 6.0f), ringStone);
            // The block takes the same two turns as its position, in the same order, so it stays
            // tangent to the ring. They are set as a quaternion here because the product is
            // already at hand in that form.
            block->transform()->SetRotation(tilt * Quaternion::Euler(0.0f, a, 0.0f));
        }
    }
    Scatter(k, 40, 50.0f, 220.0f, 20.0f, [&](Vector3 p) {
        const float s = k.Range(2.0f, 9.0f);
        GameObject* shard = k.Prop(P::Cone, p + Vector3(0.0f, k.Range(-50.0f, 40.0f), 0.0f), Vector3(s, s * 2.5f, s), stone,
                                   Vector3(k.Range(0.0f, 360.0f), k.Range(0.0f, 360.0f), 0.0f));
        k.SetSides(shard, P::Cone, 5);
    });
    k.Lamp(Vector3(0.0f, 6.0f, 0.0f), Color(0.40f, 1.0f, 0.70f), 0.8f, 40.0f);
    k.CatchFloor(Vector3(0.0f, -300.0f, 0.0f), Vector2(2000.0f, 2000.0f));
}

using MapBuilder = void (*)(MapKit&);

// Build indexes this table with the enum's value, so the order must match PlacerStateType exactly;
// two swapped entries would put one map's scenery under another's name. Too many entries fail to
// compile, but too few would not: the rest would be null pointers.
constexpr std::array<MapBuilder, PlacerStateTypeCount> kBuilders = {
    PlanetCramo, Desert,     Hangar, Spaceport, Island, Forrest, Mountain,       Clouds,
    Boat,        Crater,     Chessboard, Castle, Ring, Cubes, BrawlwoodArena, ZededIrevir,
};

}  // namespace

void Build(PlacerStateType map) {
    // The cast to an unsigned type turns a negative value into a huge one, so the single
    // comparison below catches both ends. A value out of range builds nothing and reports nothing.
    const auto index = static_cast<size_t>(map);
    if (index >= kBuilders.size()) return;
    // Comes after the range check, so a bad value leaves no session objects behind, and before the
    // map's own content.
    scenes::CreateSessionObjects();
    // The number passed with the name is the index plus one. It starts at 1 and is the same each
    // time a given map is built.
    MapKit kit(std::string(PlacerStateTypeNames[index]), static_cast<uint32_t>(index) + 1u);
    kBuilders[index](kit);
    // Called last, when the map function has finished its ground and scenery.
    kit.Armies();
}

// Has to run before a battlefield scene is asked for by name. It walks the whole enum, so a new
// map needs a name and a builder but no change here.
void Register() {
    for (int i = 0; i < PlacerStateTypeCount; ++i) {
        const auto map = static_cast<PlacerStateType>(i);
        // The scene is filed under the same name table that Build uses for the kit. The lambda
        // copies `map`, since the variable is gone after this turn of the loop.
        SceneManager::RegisterScene(std::string(PlacerStateTypeNames[static_cast<size_t>(i)]),
                                    [map](Scene&) { Build(map); });
    }
}

}  // namespace bw::battlefields
