// The destructible prop: only explosions charge its health, by the amount the engine made of them (falloff included),
// and it is destroyed when they empty it.

#include "Placeables/Scenery/DestructibleActor.h"

#include "Components/StaticMeshComponent.h"
#include "Core/Damage/BulletDamageType.h"
#include "Core/Damage/EnemyPunchDamageType.h"
#include "Core/Damage/ExplosionDamageType.h"
#include "Core/Damage/HealthComponent.h"
#include "Core/Damage/PunchDamageType.h"
#include "DamageTestTypes.h"
#include "Engine/StaticMesh.h"
#include "Kismet/GameplayStatics.h"
#include "Support/BareWorld.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <vector>

using DestructibleActorTest = FBareWorldTest;

TEST_F(DestructibleActorTest, OnlyExplosionsChargeTheHealthAndEmptyingItDestroysTheProp)
{
	// One hit and the state expected right after it. Type may be null, which stands for damage
	// without a type.
	struct FHit
	{
		UClass* Type;
		float Amount;
		float HealthAfter;
		bool bDestroyed;
	};
	struct FCase
	{
		const char* What;
		std::vector<FHit> Hits;
	};
	// Hits within a case add up on the same prop: 100 - 40 = 60, then 60 - 60 = 0, and only that
	// second hit destroys it. The 250 case shows that health stops at 0 and does not go to -150.
	const FCase Cases[] = {
		{"a bullet of its whole health", {{UBulletDamageType::StaticClass(), 100.f, 100.f, false}}},
		{"punches", {{UPunchDamageType::StaticClass(), 50.f, 100.f, false}, {UEnemyPunchDamageType::StaticClass(), 50.f, 100.f, false}}},
		{"untyped damage", {{nullptr, 500.f, 100.f, false}}},
		{"two explosions", {{UExplosionDamageType::StaticClass(), 40.f, 60.f, false}, {UExplosionDamageType::StaticClass(), 60.f, 0.f, true}}},
		{"one explosion beyond its health", {{UExplosionDamageType::StaticClass(), 250.f, 0.f, true}}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// Each case gets a fresh prop, so health lost in one case cannot leak into the next.
		ADestructibleActor* Prop = Spawn<ADestructibleActor>();
		for (const FHit& Hit : Case.Hits)
		{
			// An ignored hit still returns its full amount, so the return value does not tell
			// whether health was charged. Only the health check below does.
			EXPECT_EQ(UGameplayStatics::ApplyDamage(Prop, Hit.Amount, nullptr, nullptr, Hit.Type), Hit.Amount) << "the engine's amount comes back";
			EXPECT_EQ(Prop->HealthComponent->Health, Hit.HealthAfter);
			EXPECT_EQ(Prop->IsPendingKillPending(), Hit.bDestroyed);
		}
	}
}

TEST_F(DestructibleActorTest, ABlastChargesTheAmountAfterFalloff)
{
	// Radial damage finds its victims by a physics overlap, so the prop needs a mesh with
	// collision geometry. The single sphere of radius 10 provides it.
	UStaticMesh* Mesh = NewObject<UStaticMesh>();
	FKSphereElem Sphere;
	Sphere.Radius = 10.f;
	Mesh->AggGeom.SphereElems.Add(Sphere);
	ADestructibleActor* Prop = Spawn<ADestructibleActor>(FVector(100.f, 0.f, 0.f));
	Prop->MeshComponent->SetStaticMesh(Mesh);
	UDamageTestListener* Listener = NewObject<UDamageTestListener>(World);
	Listener->Watch(Prop);

	// The prop stands 100 from the centre of a blast of radius 200, inside its reach but off its
	// centre, so falloff must leave part of the 100 damage.
	ASSERT_TRUE(UGameplayStatics::ApplyRadialDamage(World, 100.f, FVector::ZeroVector, 200.f, UExplosionDamageType::StaticClass(), {}));
	ASSERT_EQ(Listener->Records.Num(), 2) << "the radial and the any-damage notification";
	// The amount is taken from the notification and not computed here, so the test does not depend
	// on the exact falloff. If 55 arrived, health would have to be 45.
	const float Charged = Listener->Records.Last().Damage;
	EXPECT_GT(Charged, 0.f);
	EXPECT_LT(Charged, 100.f) << "scaled down with the distance";
	EXPECT_FLOAT_EQ(Prop->HealthComponent->Health, 100.f - Charged);
	EXPECT_FALSE(Prop->IsPendingKillPending());
}
