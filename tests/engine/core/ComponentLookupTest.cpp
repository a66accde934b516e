// Component lookups remember which concrete types failed a lookup; these cases check the memo never
// hides a component: a type that missed for one lookup still hits for another, subclasses still match
// their bases, and more types than the memo holds still resolve.
#include "support/HeadlessWorld.h"

#include <gmock/gmock.h>

#include <utility>

namespace bw {
namespace {

using ComponentLookup = test::WorldTest;

class Weapon : public Component {};
class Sword final : public Weapon {};
class Shield final : public Component {};
template <int N>
class Badge final : public Component {};

TEST_F(ComponentLookup, TypesThatMissedOneLookupStillMatchAnother) {
    GameObject* knight = world.Spawn("knight");
    Shield* shield = knight->AddComponent<Shield>();
    Sword* sword = knight->AddComponent<Sword>();
    for (int pass = 0; pass < 2; ++pass) {  // the second pass goes through the remembered misses
        SCOPED_TRACE(pass);
        EXPECT_EQ(knight->GetComponent<Weapon>(), sword) << "a subclass matches its base past a miss";
        EXPECT_EQ(knight->GetComponent<Sword>(), sword);
        EXPECT_EQ(knight->GetComponent<Shield>(), shield) << "Shield missed Weapon and Sword, yet is a Shield";
        EXPECT_THAT(knight->GetComponents<Weapon>(), ::testing::ElementsAre(sword));
    }

    GameObject* squire = world.Spawn("squire", knight);
    Weapon* stick = squire->AddComponent<Weapon>();
    EXPECT_EQ(squire->GetComponent<Sword>(), nullptr) << "a plain Weapon is no Sword";
    EXPECT_THAT(knight->GetComponentsInChildren<Weapon>(), ::testing::ElementsAre(sword, stick));
    EXPECT_EQ(squire->GetComponentInParent<Shield>(), shield);
}

template <int... N>
void AddBadges(GameObject* o, std::integer_sequence<int, N...>) {
    (o->AddComponent<Badge<N>>(), ...);
}

TEST_F(ComponentLookup, MoreTypesThanTheMemoHoldsStillResolve) {
    GameObject* general = world.Spawn("general");
    AddBadges(general, std::make_integer_sequence<int, 24>{});
    Shield* shield = general->AddComponent<Shield>();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(general->GetComponent<Shield>(), shield) << "found behind 24 other types";
        EXPECT_EQ(general->GetComponent<Weapon>(), nullptr);
        EXPECT_NE(general->GetComponent<Badge<23>>(), nullptr);
        EXPECT_NE(general->GetComponent<Badge<0>>(), nullptr);
    }
    GameObject* recruit = world.Spawn("recruit");
    Sword* sword = recruit->AddComponent<Sword>();
    EXPECT_EQ(recruit->GetComponent<Weapon>(), sword) << "a full memo does not stop new hits";
}

}  // namespace
}  // namespace bw
