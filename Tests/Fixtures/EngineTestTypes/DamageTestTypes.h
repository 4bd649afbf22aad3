#pragma once

// Types used only by the damage tests: an actor with a sphere root that counts its TakeDamage calls, a damage type,
// and a listener that records every damage notification (and any event without parameters) it is bound to.

#include "Components/SphereComponent.h"
#include "Engine/HitResult.h"
#include "GameFramework/Actor.h"
#include "GameFramework/DamageType.h"
#include "DamageTestTypes.generated.h"

class AController;
class UPrimitiveComponent;
struct FDamageEvent;

/** A damageable actor whose root is a sphere of radius 50. */
UCLASS()
class ADamageTestActor : public AActor
{
	GENERATED_BODY()

public:
	ADamageTestActor();

	UPROPERTY(VisibleAnywhere)
	USphereComponent* Sphere = nullptr;

	/** TakeDamage calls so far, and the component hits of the last radial one. */
	int32 TakeDamageCount = 0;
	TArray<FHitResult> LastComponentHits;

	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;
};

/** A damage type of the tests. */
UCLASS()
class UDamageTestDamageType : public UDamageType
{
	GENERATED_BODY()

public:
	UDamageTestDamageType() = default;
};

/** One notification a listener received; fields the notification does not carry keep their defaults. */
struct FDamageTestRecord
{
	/** "Any", "Point" or "Radial". */
	FName Kind;
	AActor* DamagedActor = nullptr;
	float Damage = 0.f;
	const UDamageType* DamageType = nullptr;
	AController* InstigatedBy = nullptr;
	AActor* DamageCauser = nullptr;
	FVector HitLocation = FVector::ZeroVector;
	UPrimitiveComponent* HitComponent = nullptr;
	FName BoneName;
	FVector ShotFromDirection = FVector::ZeroVector;
	FVector Origin = FVector::ZeroVector;
	FHitResult HitInfo;
};

/** Records the damage notifications of the actors it watches, in arrival order. */
UCLASS()
class UDamageTestListener : public UObject
{
	GENERATED_BODY()

public:
	UDamageTestListener() = default;

	/** Every damage notification received. */
	TArray<FDamageTestRecord> Records;
	/** Calls of RecordEvent. */
	int32 EventCount = 0;

	/** Binds the actor's three damage notifications. */
	void Watch(AActor* Actor);
	/** The records of one kind, in order. */
	TArray<FDamageTestRecord> OfKind(FName Kind) const;

	UFUNCTION()
	void RecordAnyDamage(AActor* DamagedActor, float Damage, const UDamageType* DamageType, AController* InstigatedBy, AActor* DamageCauser);
	UFUNCTION()
	void RecordPointDamage(AActor* DamagedActor, float Damage, AController* InstigatedBy, FVector HitLocation, UPrimitiveComponent* FHitComponent, FName BoneName, FVector ShotFromDirection, const UDamageType* DamageType, AActor* DamageCauser);
	UFUNCTION()
	void RecordRadialDamage(AActor* DamagedActor, float Damage, const UDamageType* DamageType, FVector Origin, FHitResult HitInfo, AController* InstigatedBy, AActor* DamageCauser);
	/** For any event without parameters. */
	UFUNCTION()
	void RecordEvent();
};
