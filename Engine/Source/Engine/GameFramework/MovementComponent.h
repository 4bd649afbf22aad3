#pragma once

// UMovementComponent: moves the scene component it updates (by default its owner's root) with a velocity. Movement
// ticks before its owner unless told otherwise, so the owner sees this frame's position.

#include "Components/ActorComponent.h"
#include "MovementComponent.generated.h"

class UPrimitiveComponent;
class USceneComponent;

UCLASS(Abstract, BlueprintType)
class ENGINE_API UMovementComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UMovementComponent();

	// State
	/** The component this one moves. */
	UPROPERTY(BlueprintReadOnly)
	USceneComponent* UpdatedComponent = nullptr;

	/** UpdatedComponent when it is a primitive, else null. */
	UPROPERTY(BlueprintReadOnly)
	UPrimitiveComponent* UpdatedPrimitive = nullptr;

	/** Current velocity of the updated component. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector Velocity = FVector::ZeroVector;

	/** Whether registration picks the owner's root when no updated component is set. */
	UPROPERTY(EditAnywhere)
	bool bAutoRegisterUpdatedComponent = true;

	/** Whether this component ticks before its owner rather than after it. */
	UPROPERTY(EditAnywhere)
	bool bTickBeforeOwner = true;

	// Operations
	/** Makes the component the one moved (null: none). */
	UFUNCTION(BlueprintCallable)
	virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent);
	/** Zeroes the velocity. */
	UFUNCTION(BlueprintCallable)
	virtual void StopMovementImmediately();
	/** The speed this movement may reach now. */
	UFUNCTION(BlueprintCallable)
	virtual float GetMaxSpeed() const { return 0.f; }
	/** Copies the velocity to the updated component, which reports it as its own. */
	void UpdateComponentVelocity();

	// Overrides
	void OnRegister() override;
	void BeginPlay() override;
};
