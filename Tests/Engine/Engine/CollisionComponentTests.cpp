// The collision defaults of the engine's components and actors, bounds from geometry, the cable's shape, and the
// overlap queries of actors.

#include "CableComponent.h"
#include "CollisionTestTypes.h"

#include "Components/ArrowComponent.h"
#include "Components/BrushComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/TriggerBox.h"
#include "Engine/World.h"
#include "Support/BareWorld.h"
#include "GameFramework/Character.h"
#include "GameFramework/Volume.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// Checks the collision state that engine classes start with and the geometry their components
	// report, inside the world that the base fixture supplies. The profile and volume checks read
	// class default objects, while the scale and cable checks spawn actors, attach a component
	// made with NewObject, register it and only then change it. The getters are read after those
	// changes, so the answers have to follow the present state and not the one at registration.
	class CollisionComponentTest : public FBareWorldTest
	{
	};
}

TEST_F(CollisionComponentTest, EngineClassesStartWithTheirProfiles)
{
	struct FCase
	{
		UClass* Class;
		const TCHAR* Component;
		FName Profile;
		bool bHidden;
	};
	const FCase Cases[] = {
		{ ATriggerBox::StaticClass(), TEXT("CollisionComp"), UCollisionProfile::Trigger_ProfileName, true },
		{ ACharacter::StaticClass(), TEXT("CollisionCylinder"), UCollisionProfile::Pawn_ProfileName, true },
		{ ACharacter::StaticClass(), TEXT("CharacterMesh0"), UCollisionProfile::CharacterMesh_ProfileName, false },
		{ ACollisionSphereActor::StaticClass(), TEXT("Sphere"), UCollisionProfile::OverlapAllDynamic_ProfileName, true },
	};
	for (const FCase& Case : Cases)
	{
		const AActor* Default = Case.Class->GetDefaultObject<AActor>();
		const UPrimitiveComponent* Component = Cast<UPrimitiveComponent>(Default->GetDefaultSubobjectByName(FName(Case.Component)));
		// A missing component leaves the whole test here, because the next lines dereference the
		// pointer; the later rows and the brush and arrow checks then do not run.
		ASSERT_NE(Component, nullptr) << Case.Component;
		EXPECT_EQ(Component->GetCollisionProfileName(), Case.Profile) << Case.Component;
		EXPECT_EQ(Component->bHiddenInGame, Case.bHidden) << Case.Component;
	}
	// The brush and the arrow are neither attached nor registered, so what is read back is what
	// construction alone gives them.
	const UBrushComponent* Brush = NewObject<UBrushComponent>(World, FName("Brush"));
	EXPECT_EQ(Brush->GetCollisionEnabled(), ECollisionEnabled::NoCollision) << "a brush has no collision unless content gives it a profile";
	const UArrowComponent* Arrow = NewObject<UArrowComponent>(World, FName("Arrow"));
	EXPECT_EQ(Arrow->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	EXPECT_TRUE(Arrow->bHiddenInGame);
}

TEST_F(CollisionComponentTest, ShapesScaleAsTheEngineScalesThem)
{
	const FVector Location(100.f, 0.f, 0.f);
	ACollisionSphereActor* Actor = Cast<ACollisionSphereActor>(World->SpawnActor(ACollisionSphereActor::StaticClass(), &Location));
	UCapsuleComponent* Capsule = NewObject<UCapsuleComponent>(Actor, FName("Capsule"));
	Capsule->SetupAttachment(Actor->Sphere);
	Capsule->InitCapsuleSize(10.f, 30.f);
	Capsule->RegisterComponent();
	// Scaling comes after the capsule is registered, so it has to reach a child that is already in
	// the world. The smallest axis is 2, which turns the sphere's radius 10 into 20 and the
	// capsule's 10 and 30 into 20 and 60.
	Actor->SetActorScale3D(FVector(2.f, 3.f, 4.f));

	// Shape components use the smallest axis for radii and half heights.
	EXPECT_EQ(Actor->Sphere->GetScaledSphereRadius(), 20.f);
	const FCollisionShape Shape = Capsule->GetCollisionShape();
	EXPECT_EQ(Shape.GetCapsuleRadius(), 20.f);
	EXPECT_EQ(Shape.GetCapsuleHalfHeight(), 60.f);
	const FBox Bounds = Capsule->GetWorldBounds();
	EXPECT_TRUE(Bounds.GetExtent().Equals(FVector(20.f, 20.f, 60.f), 1.e-3f)) << *Bounds.GetExtent().ToString();

	FVector Origin;
	FVector Extent;
	// The result joins the sphere and the capsule, which share a centre. The sphere reaches 20 on
	// each axis and the capsule 60 along z, so the capsule decides the extent.
	Actor->GetActorBounds(false, Origin, Extent);
	EXPECT_TRUE(Origin.Equals(Location, 1.e-3f));
	EXPECT_TRUE(Extent.Equals(FVector(20.f, 20.f, 60.f), 1.e-3f)) << *Extent.ToString();

	// A trace finds the scaled sphere where it is.
	FHitResult Hit;
	// The near surface lies at 100 - 20 = 80. An unscaled radius would put it at 90, well outside
	// the tolerance.
	ASSERT_TRUE(World->LineTraceSingleByObjectType(Hit, FVector(0.f, 0.f, 0.f), FVector(200.f, 0.f, 0.f), FCollisionObjectQueryParams(ECC_WorldDynamic)));
	EXPECT_NEAR(Hit.ImpactPoint.X, 80.f, 0.5f);
}

TEST_F(CollisionComponentTest, CableSagsBetweenItsEnds)
{
	const FVector Location(0.f, 0.f, 300.f);
	ACollisionBoxActor* Holder = Cast<ACollisionBoxActor>(World->SpawnActor(ACollisionBoxActor::StaticClass(), &Location));
	const FVector EndLocation(200.f, 0.f, 300.f);
	ACollisionBoxActor* End = Cast<ACollisionBoxActor>(World->SpawnActor(ACollisionBoxActor::StaticClass(), &EndLocation));
	UCableComponent* Cable = NewObject<UCableComponent>(Holder, FName("Cable"));
	Cable->SetupAttachment(Holder->Box);
	Cable->RegisterComponent();
	Cable->SetAttachEndTo(End, FName("Box"));
	// A zero offset puts the cable's end exactly on the attached box, so the last point can be
	// compared with that actor's location.
	Cable->EndLocation = FVector::ZeroVector;
	Cable->CableLength = 300.f;
	Cable->NumSegments = 4;

	EXPECT_EQ(Cable->GetAttachedActor(), End);
	EXPECT_EQ(Cable->GetAttachedComponent(), End->Box);
	EXPECT_EQ(Cable->GetCollisionEnabled(), ECollisionEnabled::NoCollision) << "visual only";
	TArray<FVector> Points;
	Cable->GetCableParticleLocations(Points);
	// Four segments have five end points, and the middle one is index 2.
	ASSERT_EQ(Points.Num(), 5);
	EXPECT_EQ(Points[0], Location);
	EXPECT_TRUE(Points[4].Equals(EndLocation, 1.e-3f));
	// The rope is 300 long over a gap of 200. Pulled into a V it would drop about 112 (150 along
	// each side, 100 across), so 50 asks for a clear sag without fixing the curve.
	EXPECT_LT(Points[2].Z, 300.f - 50.f) << "a rope longer than the gap sags in the middle";

	Cable->SetAttachEndTo(End, FName("NoSuchComponent"));
	EXPECT_EQ(Cable->GetAttachedComponent(), nullptr);
	Cable->bAttachEnd = false;
	// With the end unattached, the offset counts from the cable itself: 300 - 100 = 200 in z.
	Cable->EndLocation = FVector(0.f, 0.f, -100.f);
	EXPECT_TRUE(Cable->GetCableEndLocation().Equals(FVector(0.f, 0.f, 200.f), 1.e-3f));
}

TEST_F(CollisionComponentTest, VolumeTellsWhetherItEncompassesAPoint)
{
	// Volumes are placed through their subclasses; the default object has the brush every one inherits.
	ASSERT_TRUE(AVolume::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	const AVolume* Default = AVolume::StaticClass()->GetDefaultObject<AVolume>();
	ASSERT_NE(Default->GetBrushComponent(), nullptr);
	EXPECT_EQ(Default->GetBrushComponent()->GetName(), TEXT("BrushComponent0"));
	// Starting at -1 shows that the call wrote the 0 expected for a point inside.
	float Distance = -1.f;
	EXPECT_TRUE(Default->EncompassesPoint(FVector(50.f, 0.f, 0.f), 0.f, &Distance));
	EXPECT_EQ(Distance, 0.f);
	// The distance of 30 is measured to the brush and not reduced by the radius; since 30 is more
	// than 10, the point counts as outside.
	EXPECT_FALSE(Default->EncompassesPoint(FVector(130.f, 0.f, 0.f), 10.f, &Distance));
	EXPECT_NEAR(Distance, 30.f, 1.e-3f);
}
