#pragma once

// Actors used only by the collision and physics tests. Each has one shape as its root and writes every overlap and
// hit event it receives, component and actor level, into a shared journal ("Actor:Event:Other").

#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "GameFramework/Actor.h"
#include "CollisionTestTypes.generated.h"

/** The shared journal of collision events, in the order they were raised. */
struct FCollisionTestJournal
{
	static TArray<FString>& Get();
	static void Record(const UObject* Self, const TCHAR* Event, const UObject* Other);
	static void Reset() { Get().Empty(); }
};

/** Binds its root's events and records them; the shape comes from the subclasses. */
UCLASS(Abstract)
class ACollisionTestActor : public AActor
{
	GENERATED_BODY()

public:
	ACollisionTestActor() = default;

	/** The last sweep result a begin overlap carried, and whether it came from a sweep. */
	FHitResult LastOverlapSweep;
	bool bLastOverlapFromSweep = false;
	/** The last hit this actor's root reported. */
	FHitResult LastHit;
	FVector LastNormalImpulse = FVector::ZeroVector;
	int32 HitCount = 0;
	/** Whether a begin overlap destroys this actor (handlers may destroy anything). */
	bool bDestroyOnBeginOverlap = false;
	/** An actor a begin overlap moves, and where to (handlers may move anything). */
	AActor* MoveOnBeginOverlap = nullptr;
	FVector MoveOnBeginOverlapTo = FVector::ZeroVector;

	UPrimitiveComponent* GetShape() const { return Cast<UPrimitiveComponent>(GetRootComponent()); }

	void BeginPlay() override;

	UFUNCTION()
	void HandleComponentBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
	UFUNCTION()
	void HandleComponentEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);
	UFUNCTION()
	void HandleActorBeginOverlap(AActor* OverlappedActor, AActor* OtherActor);
	UFUNCTION()
	void HandleActorEndOverlap(AActor* OverlappedActor, AActor* OtherActor);
	UFUNCTION()
	void HandleComponentHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, FVector NormalImpulse, const FHitResult& Hit);
	UFUNCTION()
	void HandleActorHit(AActor* SelfActor, AActor* OtherActor, FVector NormalImpulse, const FHitResult& Hit);
};

/** A box root, half size 50 unless set, "BlockAllDynamic". */
UCLASS()
class ACollisionBoxActor : public ACollisionTestActor
{
	GENERATED_BODY()

public:
	ACollisionBoxActor();

	UPROPERTY(VisibleAnywhere)
	UBoxComponent* Box = nullptr;
};

/** A sphere root, radius 10 unless set, "OverlapAllDynamic" (the shapes' default). */
UCLASS()
class ACollisionSphereActor : public ACollisionTestActor
{
	GENERATED_BODY()

public:
	ACollisionSphereActor();

	UPROPERTY(VisibleAnywhere)
	USphereComponent* Sphere = nullptr;
};
