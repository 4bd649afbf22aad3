// The building: its construction builds a named piece for every piece that has a mesh, each at the base's origin
// turned by its own rotation with its material override, and leaves every scene component static.

#include "Placeables/Scenery/BuildingActor.h"

#include "Components/ChildActorComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "Materials/Material.h"
#include "Support/BareWorld.h"
#include "UObject/ReflectionCall.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

using BuildingActorTest = FBareWorldTest;

TEST_F(BuildingActorTest, OnlyThePiecesWithAMeshAreBuiltAndEverythingEndsStatic)
{
	// The 30-degree yaw of the placement is what lets the test tell a piece's rotation relative to
	// the base from its rotation in the world.
	const FTransform Placement(FRotator(0.f, 30.f, 0.f), FVector(100.f, 200.f, 0.f));
	// Spawning is deferred because construction reads the piece properties. They have to be filled
	// in between this call and FinishSpawning; set any later, they would come after the pieces
	// were built.
	ABuildingActor* Building = World->SpawnActorDeferred<ABuildingActor>(ABuildingActor::StaticClass(), Placement);
	ASSERT_NE(Building, nullptr);
	UStaticMesh* DoorMesh = NewObject<UStaticMesh>();
	UStaticMesh* WindowMesh = NewObject<UStaticMesh>();
	UMaterial* WindowMaterial = NewObject<UMaterial>();
	Building->Door1Mesh = DoorMesh;
	Building->Door1InitialRotation = FRotator(0.f, 90.f, 0.f);
	Building->Window2Mesh = WindowMesh;
	Building->Window2MaterialOverride = WindowMaterial;
	// A rotation or material alone builds nothing.
	Building->Door2InitialRotation = FRotator(0.f, 45.f, 0.f);
	// SunShade1 gets a material and no mesh, just as Door2 gets only a rotation. Either one
	// building a piece would raise the count below from 2.
	Building->SunShade1MaterialOverride = WindowMaterial;
	UChildActorComponent* Sign = NewObject<UChildActorComponent>(Building, TEXT("Sign"));
	// The class is set before the component is registered, so the child actor can be created from
	// it. That actor brings a root component of its own into the static check at the end.
	Sign->SetChildActorClass(AStaticMeshActor::StaticClass());
	Sign->SetupAttachment(Building->BuildingBase);
	Sign->RegisterComponent();
	Building->FinishSpawning(Placement);

	// The array is looked up by its property name through reflection, so renaming the property
	// breaks this at run time and not at compile time.
	const TArray<UStaticMeshComponent*> Pieces = GetPropertyValue<TArray<UStaticMeshComponent*>>(Building, TEXT("ConstructedComponents"));
	// This must be an ASSERT: the lines below index Pieces[0] and Pieces[1].
	ASSERT_EQ(Pieces.Num(), 2);
	// The order counts as well as the names: the door piece comes before the window piece.
	EXPECT_EQ(Pieces[0]->GetFName(), FName("Door1Mesh"));
	EXPECT_EQ(Pieces[1]->GetFName(), FName("Window2Mesh"));
	EXPECT_EQ(Pieces[0]->GetStaticMesh(), DoorMesh);
	EXPECT_EQ(Pieces[1]->GetStaticMesh(), WindowMesh);
	for (UStaticMeshComponent* Piece : Pieces)
	{
		EXPECT_EQ(Piece->GetOwner(), Building);
		EXPECT_TRUE(Piece->IsRegistered());
		EXPECT_EQ(Piece->GetAttachParent(), Building->BuildingBase);
		EXPECT_TRUE(Piece->RelativeLocation.IsNearlyZero());
		EXPECT_TRUE(Piece->GetComponentLocation().Equals(FVector(100.f, 200.f, 0.f))) << "at the base's origin";
	}
	EXPECT_TRUE(Pieces[0]->RelativeRotation.Equals(FRotator(0.f, 90.f, 0.f), 1e-3f));
	// The base's 30 degrees plus the door's own 90 make 120 in the world.
	EXPECT_TRUE(Pieces[0]->GetComponentRotation().Equals(FRotator(0.f, 120.f, 0.f), 1e-3f)) << "turned relative to the base";
	EXPECT_TRUE(Pieces[1]->RelativeRotation.Equals(FRotator::ZeroRotator, 1e-3f));
	EXPECT_EQ(Pieces[0]->GetMaterial(0), nullptr) << "no override keeps the mesh's";
	EXPECT_EQ(Pieces[1]->GetMaterial(0), WindowMaterial);

	TArray<USceneComponent*> SceneComponents;
	Building->GetComponents(SceneComponents, true);
	ASSERT_NE(Sign->GetChildActor(), nullptr);
	// Passing true to GetComponents also collects from child actors: 1 base + 1 corners + 1 sign +
	// 1 root of the sign's actor + 2 pieces = 6. A new default scene component on the building
	// changes this number.
	EXPECT_EQ(SceneComponents.Num(), 6) << "base, corners, the sign, its actor's root and the two pieces";
	for (USceneComponent* Component : SceneComponents)
	{
		SCOPED_TRACE(*Component->GetName());
		EXPECT_EQ(Component->Mobility, EComponentMobility::Static);
	}
}

TEST_F(BuildingActorTest, ABuildingWithoutPiecesKeepsItsBaseAndCorners)
{
	// No mesh is set before construction runs here, so the list of built pieces has to stay empty.
	ABuildingActor* Building = Spawn<ABuildingActor>();
	EXPECT_TRUE(GetPropertyValue<TArray<UStaticMeshComponent*>>(Building, TEXT("ConstructedComponents")).IsEmpty());
	EXPECT_EQ(Building->GetRootComponent(), Building->BuildingBase);
	EXPECT_EQ(Building->BuildingCorners->GetAttachParent(), Building->BuildingBase);
	EXPECT_EQ(Building->BuildingBase->Mobility, EComponentMobility::Static);
	EXPECT_EQ(Building->BuildingCorners->Mobility, EComponentMobility::Static);
}
