// Line traces meet every kind of shape at its surface, however short the line and wherever along it the surface
// lies: Bullet's default ray cast stops about a centimetre short of boxes, hulls and capsules and misses them when
// the line ends that close, which the scene must not show.

#include "CollisionTestTypes.h"

#include "Components/CapsuleComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	class CollisionRayTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			World = UWorld::CreateWorld(FName("CollisionRayMap"), 1);
			World->BeginPlay();
		}
		void TearDown() override { World->DestroyWorld(EEndPlayReason::Quit); }

		UWorld* World = nullptr;
	};
}

TEST_F(CollisionRayTest, ShortLinesMeetEachShapeAtItsSurface)
{
	// A box of half size 50 turned about Z, a sphere of radius 40 and a capsule of radius 30 and half height 60,
	// each with its centre at the origin of its own actor, side by side along Y.
	const FVector BoxPlace(0.f, 0.f, 0.f);
	ACollisionBoxActor* Box = Cast<ACollisionBoxActor>(World->SpawnActor(ACollisionBoxActor::StaticClass(), &BoxPlace));
	Box->Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
	Box->SetActorRotation(FRotator(0.f, 30.f, 0.f));
	const FVector SpherePlace(0.f, 300.f, 0.f);
	ACollisionSphereActor* Sphere = Cast<ACollisionSphereActor>(World->SpawnActor(ACollisionSphereActor::StaticClass(), &SpherePlace));
	Sphere->Sphere->SetSphereRadius(40.f);
	Sphere->Sphere->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
	const FVector CapsulePlace(0.f, 600.f, 0.f);
	AActor* CapsuleActor = World->SpawnActor(AActor::StaticClass(), &CapsulePlace);
	UCapsuleComponent* Capsule = NewObject<UCapsuleComponent>(CapsuleActor, FName("Capsule"));
	CapsuleActor->SetRootComponent(Capsule);
	Capsule->InitCapsuleSize(30.f, 60.f);
	Capsule->SetWorldLocation(CapsulePlace);
	Capsule->RegisterComponent();
	Capsule->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);

	struct FShape
	{
		const char* Name;
		const AActor* Actor;
		/** A point on the top of the shape, straight above a point of its footprint. */
		FVector Top;
	};
	const FShape Shapes[] = {
		{ "box", Box, FVector(20.f, 10.f, 50.f) },
		{ "sphere", Sphere, FVector(0.f, 300.f, 40.f) },
		{ "capsule", CapsuleActor, FVector(0.f, 600.f, 60.f) },
	};
	const float Lengths[] = { 1.f, 4.f, 30.f, 500.f };
	// Where along the line the surface lies: near its start, its middle, near its end.
	const float Fractions[] = { 0.05f, 0.5f, 0.95f };
	for (const FShape& Shape : Shapes)
	{
		for (const float Length : Lengths)
		{
			for (const float Fraction : Fractions)
			{
				const FVector Start = Shape.Top + FVector(0.f, 0.f, Length * Fraction);
				const FVector End = Start - FVector(0.f, 0.f, Length);
				FHitResult Hit;
				const bool bHit = World->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility);
				const FString Case = FString::Printf(TEXT("%s, %.0f cm line, surface at %.2f"), Shape.Name, Length, Fraction);
				ASSERT_TRUE(bHit) << *Case;
				EXPECT_EQ(Hit.GetActor(), Shape.Actor) << *Case;
				EXPECT_NEAR(Hit.ImpactPoint.Z, Shape.Top.Z, 0.15f) << *Case;
				EXPECT_NEAR(Hit.Time, Fraction, 0.15f / Length) << *Case;
				EXPECT_GT(Hit.ImpactNormal.Z, 0.99f) << *Case;
				EXPECT_FALSE(Hit.bStartPenetrating) << *Case;
			}
		}
	}
}
