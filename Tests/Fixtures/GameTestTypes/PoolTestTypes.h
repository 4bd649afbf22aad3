#pragma once

// Pooled actors used only by the pool and spawner tests: they count their enable and disable calls.

#include "Components/SceneComponent.h"
#include "Components/SphereComponent.h"
#include "Core/GameFramework/Spawning/Spawner.h"
#include "Core/Pool/PoolableActor.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "PoolTestTypes.generated.h"

/** A ticking, colliding pooled actor with a sphere root. */
UCLASS()
class APoolTestActor : public AActor, public IPoolableActor
{
	GENERATED_BODY()

public:
	APoolTestActor();

	UPROPERTY(VisibleAnywhere)
	USphereComponent* Sphere = nullptr;

	int32 EnableCalls = 0;
	int32 DisableCalls = 0;
	int32 HeardDisabled = 0;
	int32 HeardEnabled = 0;

	void Enable() override { ++EnableCalls; }
	void Disable() override { ++DisableCalls; }
	::OnActorEnabledEvent& GetOnActorEnabledEvent() override { return OnActorEnabledEvent; }
	::OnActorDisabledEvent& GetOnActorDisabledEvent() override { return OnActorDisabledEvent; }
	bool IsEnabled() override { return !IsHidden(); }

	UFUNCTION()
	void HandleDisabled() { ++HeardDisabled; }
	UFUNCTION()
	void HandleEnabled() { ++HeardEnabled; }

private:
	UPROPERTY()
	::OnActorEnabledEvent OnActorEnabledEvent;
	UPROPERTY()
	::OnActorDisabledEvent OnActorDisabledEvent;
};

/** A subclass of a pooled class, which has no pool of its own. */
UCLASS()
class APoolTestChildActor : public APoolTestActor
{
	GENERATED_BODY()

public:
	APoolTestChildActor() = default;
};

/** Ticks itself, but its root's class cannot tick; without gravity by default. */
UCLASS()
class APoolTestPlainRootActor : public AActor
{
	GENERATED_BODY()

public:
	APoolTestPlainRootActor();

	UPROPERTY(VisibleAnywhere)
	USceneComponent* Root = nullptr;
};

/** A character whose root is a plain scene component, so the pool reaches physics through its capsule. */
UCLASS()
class APoolTestCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	explicit APoolTestCharacter(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(VisibleAnywhere)
	USceneComponent* PlainRoot = nullptr;
};

/** An ordinary character: its capsule is the root. */
UCLASS()
class APoolTestCapsuleCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	explicit APoolTestCapsuleCharacter(const FObjectInitializer& ObjectInitializer) : ACharacter(ObjectInitializer) {}
};

/** A spawner with its component, for the spawner component tests. */
UCLASS()
class APoolTestSpawner : public ASpawner
{
	GENERATED_BODY()

public:
	APoolTestSpawner();

	int32 DoneHeard = 0;
	int32 AllDestroyedHeard = 0;
	TArray<AActor*> SpawnedHeard;

	UFUNCTION()
	void HandleDone() { ++DoneHeard; }
	UFUNCTION()
	void HandleAllDestroyed() { ++AllDestroyedHeard; }
	UFUNCTION()
	void HandleSpawned(AActor* SpawnedActor) { SpawnedHeard.Add(SpawnedActor); }
};
