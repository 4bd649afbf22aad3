// The defended altar: enemy punches, bullets and half of each explosion charge its health; the life left goes to the
// sphere's material at once and to its size at 0.1 per second.

#include "Placeables/Scenery/FinalDefenseAltar.h"

#include "Components/StaticMeshComponent.h"
#include "Core/Damage/BaitDamageType.h"
#include "Core/Damage/BulletDamageType.h"
#include "Core/Damage/EnemyPunchDamageType.h"
#include "Core/Damage/ExplosionDamageType.h"
#include "Core/Damage/HealthComponent.h"
#include "Core/Damage/PunchDamageType.h"
#include "Core/Damage/StunDamageType.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Support/BareWorld.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	class FinalDefenseAltarTest : public FBareWorldTest
	{
	protected:
		/** An altar whose sphere has a material, so that it shows the life left through it. */
		AFinalDefenseAltar* SpawnAltar(float MaxHealth = 100.f)
		{
			const FTransform Placement;
			// The sphere's material and MaxHealth are set before FinishSpawning, so they are
			// already in place when the altar initialises itself from them.
			AFinalDefenseAltar* Altar = World->SpawnActorDeferred<AFinalDefenseAltar>(AFinalDefenseAltar::StaticClass(), Placement);
			Altar->HealthSphere->SetMaterial(0, NewObject<UMaterial>());
			Altar->HealthComponent->MaxHealth = MaxHealth;
			Altar->FinishSpawning(Placement);
			return Altar;
		}

		static float ShownLife(const AFinalDefenseAltar* Altar)
		{
			const UMaterialInstanceDynamic* Material = Cast<UMaterialInstanceDynamic>(Altar->HealthSphere->GetMaterial(0));
			// -1 lies outside the range of life shares, so a sphere without a dynamic material
			// cannot be mistaken for one that shows 0 life.
			return Material ? Material->K2_GetScalarParameterValue(TEXT("LifePercent")) : -1.f;
		}
	};
}

TEST_F(FinalDefenseAltarTest, EnemyHitsAndHalfOfEachExplosionAreCharged)
{
	struct FCase
	{
		const char* What;
		UClass* Type;
		float Amount;
		float Returned;
		float HealthAfter;
	};
	// For charged types the returned amount is what health loses: an explosion of 40 returns 20
	// and leaves 80. The other types return their amount unchanged while health stays at 100.
	const FCase Cases[] = {
		{"enemy punch", UEnemyPunchDamageType::StaticClass(), 10.f, 10.f, 90.f},
		{"bullet", UBulletDamageType::StaticClass(), 10.f, 10.f, 90.f},
		{"explosion", UExplosionDamageType::StaticClass(), 40.f, 20.f, 80.f},
		{"the player's punch", UPunchDamageType::StaticClass(), 10.f, 10.f, 100.f},
		{"stun", UStunDamageType::StaticClass(), 10.f, 10.f, 100.f},
		{"bait", UBaitDamageType::StaticClass(), 10.f, 10.f, 100.f},
		{"untyped", nullptr, 10.f, 10.f, 100.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		AFinalDefenseAltar* Altar = SpawnAltar();
		EXPECT_EQ(UGameplayStatics::ApplyDamage(Altar, Case.Amount, nullptr, nullptr, Case.Type), Case.Returned);
		EXPECT_EQ(Altar->HealthComponent->Health, Case.HealthAfter);
		// An uncharged hit leaves the parameter unwritten, and it then reads 0, not 1. So the
		// expected value is 0 when health is still 100, and the health share otherwise, such as 80
		// / 100 = 0.8 for the explosion.
		EXPECT_FLOAT_EQ(ShownLife(Altar), Case.HealthAfter == 100.f ? 0.f : Case.HealthAfter / 100.f) << "written by charged hits only";
	}

	// Damage the engine leaves at 0 or below is no hit: it neither hurts nor heals.
	AFinalDefenseAltar* Altar = SpawnAltar();
	// The negative amount comes back as it was given, and health stays at 100, neither 90 nor 110.
	EXPECT_EQ(Altar->TakeDamage(-10.f, FDamageEvent(UBulletDamageType::StaticClass()), nullptr, nullptr), -10.f);
	EXPECT_EQ(Altar->HealthComponent->Health, 100.f);
}

TEST_F(FinalDefenseAltarTest, TheSphereShowsTheLifeLeftAtOnceInItsMaterialAndSlowlyInItsSize)
{
	AFinalDefenseAltar* Altar = SpawnAltar();
	Tick();
	EXPECT_TRUE(Altar->HealthSphere->RelativeScale3D.Equals(FVector(20.f, 20.f, 8.f))) << "full life";

	// Half of 40 is charged, so life drops to 0.8. The width runs from 20 at full life down to 12
	// at none, which puts the target at 12 + 8 * 0.8 = 18.4. The height stays at 8.
	UGameplayStatics::ApplyDamage(Altar, 40.f, nullptr, nullptr, UExplosionDamageType::StaticClass());
	EXPECT_FLOAT_EQ(ShownLife(Altar), 0.8f);
	Tick(90);
	// After 90 ticks, one second, the shown life has eased from 1 to 0.9, and 12 + 8 * 0.9 = 19.2.
	EXPECT_NEAR(Altar->HealthSphere->RelativeScale3D.X, 19.2f, 0.01f) << "a tenth of life per second";
	// That makes 179 ticks, just short of the two seconds needed for 0.2 of life, so the sphere
	// must still be wider than its target. The next two ticks carry it past that point.
	Tick(89);
	EXPECT_GT(Altar->HealthSphere->RelativeScale3D.X, 18.4f);
	Tick(2);
	EXPECT_TRUE(Altar->HealthSphere->RelativeScale3D.Equals(FVector(18.4f, 18.4f, 8.f), 1e-3f)) << "two seconds from 20 to 18.4";
	// Another second must change nothing: the easing stops at the target and does not run on
	// toward the empty size.
	Tick(90);
	EXPECT_TRUE(Altar->HealthSphere->RelativeScale3D.Equals(FVector(18.4f, 18.4f, 8.f), 1e-3f));

	// Without a material the size still follows.
	const FTransform Placement;
	AFinalDefenseAltar* Plain = World->SpawnActorDeferred<AFinalDefenseAltar>(AFinalDefenseAltar::StaticClass(), Placement);
	Plain->FinishSpawning(Placement);
	// This hit is far larger than the explosion above, yet the width after one second is 19.2
	// again. The easing rate does not depend on the size of the hit.
	UGameplayStatics::ApplyDamage(Plain, 100.f, nullptr, nullptr, UBulletDamageType::StaticClass());
	EXPECT_EQ(Plain->HealthSphere->GetMaterial(0), nullptr);
	Tick(90);
	EXPECT_NEAR(Plain->HealthSphere->RelativeScale3D.X, 19.2f, 0.01f);
}

TEST_F(FinalDefenseAltarTest, AnAltarWithoutHealthShowsNoLifeRatherThanNoNumber)
{
	// With a maximum of 0, a plain health / maximum would be 0 / 0. The resulting NaN would reach
	// both the material parameter and the sphere's scale.
	AFinalDefenseAltar* Altar = SpawnAltar(0.f);
	UGameplayStatics::ApplyDamage(Altar, 10.f, nullptr, nullptr, UBulletDamageType::StaticClass());
	EXPECT_EQ(ShownLife(Altar), 0.f);
	Tick(90);
	const FVector Scale = Altar->HealthSphere->RelativeScale3D;
	EXPECT_FALSE(Scale.ContainsNaN());
	EXPECT_NEAR(Scale.X, 19.2f, 0.01f) << "easing toward the empty size";
}
