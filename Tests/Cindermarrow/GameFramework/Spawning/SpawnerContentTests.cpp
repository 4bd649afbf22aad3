// What content relies on from the spawners: the named components it sets values on, their defaults, and the start
// and stop functions it calls by name on any kind of spawner.

#include "Components/ArrowComponent.h"
#include "Components/BoxComponent.h"
#include "Core/GameFramework/Spawning/RandomSpawnVolume.h"
#include "Core/GameFramework/Spawning/SpawnArea.h"
#include "Core/GameFramework/Spawning/SpawnPoint.h"
#include "Core/GameFramework/Spawning/SpawnerComponent.h"
#include "TimerManager.h"
#include "UObject/ReflectionCall.h"

#include "SpawningTest.h"

namespace
{
	/** The actor's component of that name, or null. */
	USceneComponent* FindComponent(AActor* Actor, const TCHAR* Name)
	{
		// Names are compared as FName, so letter case does not matter but spaces do: "Spawn Point"
		// and "SpawnPoint" are different names. The first match is returned.
		TArray<USceneComponent*> Components;
		Actor->GetComponents(Components);
		for (USceneComponent* Component : Components)
		{
			if (Component->GetFName() == FName(Name))
			{
				return Component;
			}
		}
		return nullptr;
	}

	using SpawnerContentTest = FSpawningTest;
}

TEST_F(SpawnerContentTest, SpawnersOfferTheirNamedComponents)
{
	// One row per component that content looks up. Renaming a component or attaching it elsewhere
	// in a constructor breaks its row here.
	const struct
	{
		UClass* Spawner;
		const TCHAR* Component;
		UClass* ComponentClass;
		const TCHAR* Parent; // null for the root
	} Cases[] = {
		{ASpawnPoint::StaticClass(), TEXT("Spawn Point"), USceneComponent::StaticClass(), nullptr},
		{ASpawnPoint::StaticClass(), TEXT("SpawnerComponent"), USpawnerComponent::StaticClass(), TEXT("Spawn Point")},
		{ASpawnPoint::StaticClass(), TEXT("ArrowComp"), UArrowComponent::StaticClass(), TEXT("Spawn Point")},
		{ASpawnArea::StaticClass(), TEXT("SpawnBoxVolume"), UBoxComponent::StaticClass(), TEXT("Spawn Point")},
		{ARandomSpawnVolume::StaticClass(), TEXT("Spawn Point"), USceneComponent::StaticClass(), nullptr},
		{ARandomSpawnVolume::StaticClass(), TEXT("Spawn Volume"), UBoxComponent::StaticClass(), TEXT("Spawn Point")},
		{ARandomSpawnVolume::StaticClass(), TEXT("SpawnerComponent"), USpawnerComponent::StaticClass(), TEXT("Spawn Point")},
	};
	for (const auto& Case : Cases)
	{
		// Each row spawns its own actor, so no row depends on what an earlier one did.
		AActor* Actor = World->SpawnActor(Case.Spawner);
		ASSERT_NE(Actor, nullptr);
		USceneComponent* Component = FindComponent(Actor, Case.Component);
		ASSERT_NE(Component, nullptr) << *Case.Spawner->GetName() << "." << *FString(Case.Component);
		EXPECT_TRUE(Component->IsA(Case.ComponentClass));
		if (!Case.Parent)
		{
			EXPECT_EQ(Actor->GetRootComponent(), Component);
		}
		else
		{
			ASSERT_NE(Component->GetAttachParent(), nullptr);
			EXPECT_EQ(Component->GetAttachParent()->GetFName(), FName(Case.Parent));
		}
		// Other component classes give null from the cast and skip this, so the collision checks
		// apply to the box rows alone.
		if (const UBoxComponent* Box = Cast<UBoxComponent>(Component))
		{
			// The "NoCollision" profile, with collision switched off on top (which makes the profile read as custom).
			EXPECT_EQ(Box->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
			EXPECT_EQ(Box->GetCollisionResponseToChannel(ECC_WorldDynamic), ECR_Ignore);
		}
		// Spawners advance through timers and have no need of an actor tick.
		EXPECT_FALSE(Actor->PrimaryActorTick.bCanEverTick);
	}

	// The class default object is read, so these are the values a newly placed volume begins with,
	// before content changes any.
	const ARandomSpawnVolume* Defaults = GetDefault<ARandomSpawnVolume>();
	EXPECT_EQ(Defaults->RandomDrop.NumberItemsDrop, 1);
	EXPECT_EQ(Defaults->RandomDrop.NoneSpawnChance, 1.f);
	EXPECT_EQ(Defaults->TimeBetweenSpawns, 1.f);
	EXPECT_EQ(Defaults->MaxNumOfSpawnedActors, 3);
	// Code that knows only ASpawner has to reach the very component that the volume itself uses.
	EXPECT_EQ(Cast<ASpawner>(Defaults)->SpawnerComponent, Defaults->SpawnerComponent);
}

TEST_F(SpawnerContentTest, StartAndStopByNameReachEveryKindOfSpawner)
{
	// An instruction without a class halts its program but leaves it marked as spawning, so the
	// start can be seen without any pool in the world.
	ASpawnPoint* Point = SpawnSpawner<ASpawnPoint>(FVector::ZeroVector, [](ASpawnPoint& P) { P.Instructions = {Instruction(nullptr, 1)}; });
	ARandomSpawnVolume* Volume = SpawnSpawner<ARandomSpawnVolume>(FVector::ZeroVector, [](ARandomSpawnVolume&) {});
	ASpawner* Plain = Spawn<ASpawner>();
	// The casts give the braced list a single element type, which the loop needs to deduce it. The
	// plain spawner is included to show that the call by name also works on the base class.
	for (ASpawner* Spawner : {static_cast<ASpawner*>(Point), static_cast<ASpawner*>(Volume), Plain})
	{
		CallFunctionByName(Spawner, FName("StartSpawning"));
	}
	EXPECT_TRUE(Point->bIsSpawning);
	// The volume's start is read from its timer, where the spawn point's is read from bIsSpawning.
	EXPECT_TRUE(World->GetTimerManager().IsTimerActive(Volume->SpawnTimerHandle));
	for (ASpawner* Spawner : {static_cast<ASpawner*>(Point), static_cast<ASpawner*>(Volume), Plain})
	{
		CallFunctionByName(Spawner, FName("StopSpawning"));
	}
	EXPECT_FALSE(Point->bIsSpawning);
	EXPECT_FALSE(World->GetTimerManager().IsTimerActive(Volume->SpawnTimerHandle));
}
