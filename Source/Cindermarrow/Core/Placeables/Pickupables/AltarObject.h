#pragma once

#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "Delegates/DelegateCombinations.h"
#include "AltarObject.generated.h"

class UParticleSystem;
class UParticleSystemComponent;
class UPointLightComponent;
class UScriptingActorEnablerComponent;

/** Raised once when the picked-up object has shrunk away. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(AltarObjectPicked);

/**
 * The quest object of the altar: while it rests it turns in place (and may circle a point) with its marker effect
 * on; once a hand picks it up it stops moving and shrinks every tick, and when it has shrunk away it plays its
 * effect and tells level scripting that it was picked.
 */
UCLASS()
class CINDERMARROW_API AAltarObject : public APickupableObject
{
	GENERATED_BODY()

public:
	/** Creates the marker effect (off until begin play, absolute scale), the scripting enabler and the light on the
	 *  root. */
	AAltarObject();

	// Effects
	/** Spawned once where the object is when it has shrunk away; none by default. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystem* ParticlePicked = nullptr;

	/** The marker effect around the object, on while no hand selects it. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystemComponent* PSCMarkerObject = nullptr;

	// Motion, once per tick and not scaled by the frame time
	/** Circle about the location the object began play at. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bRotatorFromPoint = false;

	/** Degrees added to the circling angle per tick. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float RFP_speed = 1.f;

	/** Axis of the circling. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector RFP_axis = FVector::ZeroVector;

	/** Offset from the centre that the circling turns. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector RFP_radius = FVector::ZeroVector;

	/** Turn in place. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bSimpleRotate = true;

	/** Rotation added per tick while turning in place. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRotator SR_axis = FRotator(0.f, 0.f, 1.f);

	/** Shrink; switched on by the pick-up. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bScaleToZero = false;

	/** Fraction of the current scale removed per tick while shrinking. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float STZ_scaleSpeed = 0.2f;

	// Events
	/** Raised once per trip out of the pool, when the shrinking object's scale first reaches a length of 0.2. */
	UPROPERTY(BlueprintAssignable)
	AltarObjectPicked ObjectPicked;

	// Components
	/** Lets level scripting show and hide the object. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UScriptingActorEnablerComponent* ScriptingActorEnabler = nullptr;

	/** The object's glow. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UPointLightComponent* PointLightComponent = nullptr;

	// Marker effect
	/** Restarts the marker effect. */
	UFUNCTION(BlueprintCallable)
	void EnableParticle();
	/** Stops the marker effect. */
	UFUNCTION(BlueprintCallable)
	void DisableParticle();

	/** One tick of shrinking; announces the pick once the scale's length is down to 0.2. */
	void UpdateScaleToZero();

	// IPickupable
	/** The hand's selection, and the marker effect off. */
	void OnSelected(EControllerHand Hand) override;
	/** The hand lets go of its selection, and the marker effect restarts. */
	void OnDeselected(EControllerHand Hand) override;
	/** The base pick-up; the object stops moving, restarts its marker effect and starts shrinking. */
	void OnPickedUp(AUserMotionController* Hand) override;

	// Pooling
	/** Leaves the pool: full health, and the pick may be announced again. */
	void Enable() override;

	// Engine
	/** Takes the circling centre from the object's location and starts the marker effect. */
	void BeginPlay() override;
	/** Circles, turns and shrinks as switched on. */
	void Tick(float DeltaSeconds) override;

private:
	/** The current circling angle in degrees. */
	float RFP_angle = 0.f;
	/** The location the object began play at. */
	FVector RFP_center = FVector::ZeroVector;
	/** ObjectPicked has been raised since the object last left its pool. */
	bool bPickAnnounced = false;
};
