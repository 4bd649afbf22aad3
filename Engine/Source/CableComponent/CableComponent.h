#pragma once

// UCableComponent: a rope drawn from this component to an end point. Visual only: it has no collision and applies
// no force. The end is EndLocation in this component's space, or, when attached, a point on another component found
// through an actor and the name of its reflected component property.

#include "Components/MeshComponent.h"
#include "Engine/EngineTypes.h"
#include "CableComponent.generated.h"

class AActor;
class USceneComponent;

UCLASS(BlueprintType)
class CABLECOMPONENT_API UCableComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	UCableComponent();

	// Shape
	/** Whether the end is held by another component (otherwise it hangs at EndLocation). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bAttachEnd = true;
	/** The component holding the end: OtherActor (null: the owner) and its component property (None: its root). */
	UPROPERTY(EditAnywhere)
	FComponentReference AttachEndTo;
	/** A socket of the end component, or None. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName AttachEndToSocketName;
	/** Where the end is, in the end component's space when attached, else in this component's space. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector EndLocation = FVector(100.f, 0.f, 0.f);
	/** Rest length in centimetres. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float CableLength = 100.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 NumSegments = 10;
	/** Stored; nothing is drawn. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float CableWidth = 10.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 NumSides = 4;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float TileMaterial = 1.f;

	// Operations
	/** Holds the end with a component of Actor found by property name (None: its root). */
	UFUNCTION(BlueprintCallable)
	void SetAttachEndTo(AActor* Actor, FName ComponentProperty, FName SocketName = NAME_None);
	/** The actor holding the end, or null. */
	UFUNCTION(BlueprintCallable)
	AActor* GetAttachedActor() const;
	/** The component holding the end, or null. */
	UFUNCTION(BlueprintCallable)
	USceneComponent* GetAttachedComponent() const;
	/** The end point in world space. */
	FVector GetCableEndLocation() const;
	/** NumSegments + 1 points from this component to the end, sagging down when the rope is longer than the gap. */
	UFUNCTION(BlueprintCallable)
	void GetCableParticleLocations(TArray<FVector>& Locations) const;
};
