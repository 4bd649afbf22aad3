#pragma once

// FBodyInstance: the collision and physics settings of one primitive. The collision part is a profile name plus the
// edits made after it; it is resolved against the profile registry when read, so constructors may name profiles the
// configuration only defines later. The physics part holds the body settings the physics scene builds from.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "UObject/ObjectMacros.h"
#include "BodyInstance.generated.h"

/** One channel edited by hand after the profile. */
USTRUCT(BlueprintType)
struct ENGINE_API FCollisionResponseOverride
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionChannel> Channel = ECC_WorldStatic;

	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> Response = ECR_Block;
};

USTRUCT(BlueprintType)
struct ENGINE_API FBodyInstance
{
	GENERATED_BODY()

	// Collision: a profile and the edits on top of it
	/** The profile the settings start from; None means the custom values below alone. */
	UPROPERTY(EditAnywhere)
	FName CollisionProfileName;

	/** The mode when there is no profile or it was set by hand. */
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionEnabled::Type> CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	UPROPERTY(EditAnywhere)
	bool bOverrideCollisionEnabled = false;

	/** The object type when there is no profile or it was set by hand. */
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionChannel> ObjectType = ECC_WorldStatic;
	UPROPERTY(EditAnywhere)
	bool bOverrideObjectType = false;

	/** Every channel answers this before the per-channel edits, when set by hand. */
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> AllChannelsResponse = ECR_Block;
	UPROPERTY(EditAnywhere)
	bool bOverrideAllChannels = false;

	/** Channels edited by hand, applied last in order. */
	UPROPERTY(EditAnywhere)
	TArray<FCollisionResponseOverride> ResponseOverrides;

	// Physics
	/** Whether the body is dynamic (moved by the physics step). */
	UPROPERTY(EditAnywhere)
	bool bSimulatePhysics = false;
	UPROPERTY(EditAnywhere)
	bool bEnableGravity = true;
	/** Physics contacts raise hit events on this body. */
	UPROPERTY(EditAnywhere)
	bool bNotifyRigidBodyCollision = false;
	UPROPERTY(EditAnywhere)
	bool bOverrideMass = false;
	/** The mass in kg when bOverrideMass is set. */
	UPROPERTY(EditAnywhere)
	float MassInKgOverride = 100.f;
	/** Multiplies the mass, however it was found. */
	UPROPERTY(EditAnywhere)
	float MassScale = 1.f;
	UPROPERTY(EditAnywhere)
	float LinearDamping = 0.01f;
	UPROPERTY(EditAnywhere)
	float AngularDamping = 0.f;
	/** Degrees per second. */
	UPROPERTY(EditAnywhere)
	float MaxAngularVelocity = 3600.f;
	/** Stored, not enforced. */
	UPROPERTY(EditAnywhere)
	TEnumAsByte<EDOFMode::Type> DOFMode = EDOFMode::Default;

	// Resolution
	/** The profile name as the engine reports it: "Custom" once anything was edited by hand. */
	FName GetCollisionProfileName() const;
	/** The mode, ignoring the owner's collision switch. */
	ECollisionEnabled::Type GetCollisionEnabled() const;
	ECollisionChannel GetObjectType() const;
	const FCollisionResponseContainer& GetResponseToChannels() const;
	ECollisionResponse GetResponseToChannel(ECollisionChannel Channel) const { return GetResponseToChannels().GetResponse(Channel); }

	// Edits
	/** Starts over from the profile; false (and nothing changes) when the name is unknown to a configured registry. */
	bool SetCollisionProfileName(FName InProfileName);
	void SetCollisionEnabled(ECollisionEnabled::Type NewType);
	void SetObjectType(ECollisionChannel NewType);
	void SetResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
	void SetResponseToAllChannels(ECollisionResponse NewResponse);
	void SetResponseToChannels(const FCollisionResponseContainer& NewResponses);
	/** Forgets the cached resolution (after content changed the fields directly). */
	void InvalidateResolution() { ResolvedGeneration = 0; }

private:
	void Resolve() const;
	uint32 HashInputs() const;

	mutable uint32 ResolvedGeneration = 0;
	mutable TEnumAsByte<ECollisionEnabled::Type> ResolvedEnabled = ECollisionEnabled::QueryAndPhysics;
	mutable TEnumAsByte<ECollisionChannel> ResolvedObjectType = ECC_WorldStatic;
	mutable FCollisionResponseContainer ResolvedResponses;
	/** The state the body had before edits, hashed, to notice direct changes of the reflected fields. */
	mutable uint32 ResolvedInputHash = 0;
};
