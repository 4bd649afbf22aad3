#pragma once

// Small engine types shared by actors, components and the world: end-play reasons, mobility, attachment rules,
// spawn collision handling, teleport kinds and collision modes.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "EngineTypes.generated.h"

/** Why an actor or component stops playing. */
UENUM()
namespace EEndPlayReason
{
	enum Type : uint8
	{
		Destroyed,
		LevelTransition,
		EndPlayInEditor,
		RemovedFromWorld,
		Quit
	};
}

/** Whether a scene component may move during play. */
UENUM()
namespace EComponentMobility
{
	enum Type : uint8
	{
		Static,
		Stationary,
		Movable
	};
}

/** What a spawn does when the new actor's root would start inside blocking geometry. */
UENUM()
enum class ESpawnActorCollisionHandlingMethod : uint8
{
	Undefined,
	AlwaysSpawn,
	AdjustIfPossibleButAlwaysSpawn,
	AdjustIfPossibleButDontSpawnIfColliding,
	DontSpawnIfColliding
};

/** How a move treats physics: a teleport resets velocities instead of carrying them. */
enum class ETeleportType : uint8
{
	None,
	TeleportPhysics,
	ResetPhysics
};

/** Which parts of collision a primitive takes part in. */
UENUM()
namespace ECollisionEnabled
{
	enum Type : uint8
	{
		NoCollision,
		QueryOnly,
		PhysicsOnly,
		QueryAndPhysics
	};
}

/** How one part (location, rotation or scale) of a transform is treated when attaching. */
UENUM()
enum class EAttachmentRule : uint8
{
	KeepRelative,
	KeepWorld,
	SnapToTarget
};

/** The rules of an attachment, per part of the transform. */
struct ENGINE_API FAttachmentTransformRules
{
	static const FAttachmentTransformRules KeepRelativeTransform;
	static const FAttachmentTransformRules KeepWorldTransform;
	static const FAttachmentTransformRules SnapToTargetNotIncludingScale;
	static const FAttachmentTransformRules SnapToTargetIncludingScale;

	FAttachmentTransformRules(EAttachmentRule InRule, bool bInWeldSimulatedBodies)
		: LocationRule(InRule), RotationRule(InRule), ScaleRule(InRule), bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}
	FAttachmentTransformRules(EAttachmentRule InLocationRule, EAttachmentRule InRotationRule, EAttachmentRule InScaleRule, bool bInWeldSimulatedBodies)
		: LocationRule(InLocationRule), RotationRule(InRotationRule), ScaleRule(InScaleRule), bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}

	EAttachmentRule LocationRule;
	EAttachmentRule RotationRule;
	EAttachmentRule ScaleRule;
	bool bWeldSimulatedBodies;
};

/** How one part of a transform is treated when detaching. */
UENUM()
enum class EDetachmentRule : uint8
{
	KeepRelative,
	KeepWorld
};

/** The rules of a detachment, per part of the transform. */
struct ENGINE_API FDetachmentTransformRules
{
	static const FDetachmentTransformRules KeepRelativeTransform;
	static const FDetachmentTransformRules KeepWorldTransform;

	FDetachmentTransformRules(EDetachmentRule InRule, bool bInCallModify)
		: LocationRule(InRule), RotationRule(InRule), ScaleRule(InRule), bCallModify(bInCallModify)
	{
	}
	FDetachmentTransformRules(EDetachmentRule InLocationRule, EDetachmentRule InRotationRule, EDetachmentRule InScaleRule, bool bInCallModify)
		: LocationRule(InLocationRule), RotationRule(InRotationRule), ScaleRule(InScaleRule), bCallModify(bInCallModify)
	{
	}

	EDetachmentRule LocationRule;
	EDetachmentRule RotationRule;
	EDetachmentRule ScaleRule;
	bool bCallModify;
};

/** How the location, rotation and scale given to a spawn attached to a component are taken. */
UENUM()
namespace EAttachLocation
{
	enum Type : uint8
	{
		/** Relative to the parent; the scale too. */
		KeepRelativeOffset,
		/** In world space. */
		KeepWorldPosition,
		/** Relative to the parent, with the scale kept in world space. */
		SnapToTarget,
		/** Relative to the parent; the scale too. */
		SnapToTargetIncludingScale
	};
}

/** Which space a socket transform is given in. */
enum ERelativeTransformSpace
{
	RTS_World,
	RTS_Actor,
	RTS_Component,
	RTS_ParentBoneSpace
};

// Collision channels and responses

/** What a primitive is (its object type) and what a query traces against. Project channel n is
 *  ECC_GameTraceChannel(n - 13); the project's configuration names them. */
UENUM(BlueprintType)
enum ECollisionChannel : uint8
{
	ECC_WorldStatic,
	ECC_WorldDynamic,
	ECC_Pawn,
	ECC_Visibility,
	ECC_Camera,
	ECC_PhysicsBody,
	ECC_Vehicle,
	ECC_Destructible,
	ECC_EngineTraceChannel1,
	ECC_EngineTraceChannel2,
	ECC_EngineTraceChannel3,
	ECC_EngineTraceChannel4,
	ECC_EngineTraceChannel5,
	ECC_EngineTraceChannel6,
	ECC_GameTraceChannel1,
	ECC_GameTraceChannel2,
	ECC_GameTraceChannel3,
	ECC_GameTraceChannel4,
	ECC_GameTraceChannel5,
	ECC_GameTraceChannel6,
	ECC_GameTraceChannel7,
	ECC_GameTraceChannel8,
	ECC_GameTraceChannel9,
	ECC_GameTraceChannel10,
	ECC_GameTraceChannel11,
	ECC_GameTraceChannel12,
	ECC_GameTraceChannel13,
	ECC_GameTraceChannel14,
	ECC_GameTraceChannel15,
	ECC_GameTraceChannel16,
	ECC_GameTraceChannel17,
	ECC_GameTraceChannel18,
	ECC_MAX
};

/** How a primitive answers a channel, ordered: the lesser of two answers wins. */
UENUM(BlueprintType)
enum ECollisionResponse : uint8
{
	ECR_Ignore,
	ECR_Overlap,
	ECR_Block,
	ECR_MAX
};

/** Blueprint-facing object types; configuration maps each to a channel (ObjectTypeQuery1 is WorldStatic...). */
UENUM(BlueprintType)
enum EObjectTypeQuery : uint8
{
	ObjectTypeQuery1,
	ObjectTypeQuery2,
	ObjectTypeQuery3,
	ObjectTypeQuery4,
	ObjectTypeQuery5,
	ObjectTypeQuery6,
	ObjectTypeQuery7,
	ObjectTypeQuery8,
	ObjectTypeQuery9,
	ObjectTypeQuery10,
	ObjectTypeQuery11,
	ObjectTypeQuery12,
	ObjectTypeQuery13,
	ObjectTypeQuery14,
	ObjectTypeQuery15,
	ObjectTypeQuery16,
	ObjectTypeQuery17,
	ObjectTypeQuery18,
	ObjectTypeQuery19,
	ObjectTypeQuery20,
	ObjectTypeQuery21,
	ObjectTypeQuery22,
	ObjectTypeQuery23,
	ObjectTypeQuery24,
	ObjectTypeQuery25,
	ObjectTypeQuery26,
	ObjectTypeQuery27,
	ObjectTypeQuery28,
	ObjectTypeQuery29,
	ObjectTypeQuery30,
	ObjectTypeQuery31,
	ObjectTypeQuery32,
	ObjectTypeQuery_MAX
};

/** Blueprint-facing trace channels; configuration maps each to a channel (TraceTypeQuery1 is Visibility...). */
UENUM(BlueprintType)
enum ETraceTypeQuery : uint8
{
	TraceTypeQuery1,
	TraceTypeQuery2,
	TraceTypeQuery3,
	TraceTypeQuery4,
	TraceTypeQuery5,
	TraceTypeQuery6,
	TraceTypeQuery7,
	TraceTypeQuery8,
	TraceTypeQuery9,
	TraceTypeQuery10,
	TraceTypeQuery11,
	TraceTypeQuery12,
	TraceTypeQuery13,
	TraceTypeQuery14,
	TraceTypeQuery15,
	TraceTypeQuery16,
	TraceTypeQuery17,
	TraceTypeQuery18,
	TraceTypeQuery19,
	TraceTypeQuery20,
	TraceTypeQuery21,
	TraceTypeQuery22,
	TraceTypeQuery23,
	TraceTypeQuery24,
	TraceTypeQuery25,
	TraceTypeQuery26,
	TraceTypeQuery27,
	TraceTypeQuery28,
	TraceTypeQuery29,
	TraceTypeQuery30,
	TraceTypeQuery31,
	TraceTypeQuery32,
	TraceTypeQuery_MAX
};

/** A primitive's response to every channel, one byte each. */
USTRUCT(BlueprintType)
struct ENGINE_API FCollisionResponseContainer
{
	GENERATED_BODY()

	/** Responses indexed by channel. */
	uint8 EnumArray[32];

	/** Every channel blocks, as the engine's default container. */
	FCollisionResponseContainer();
	/** Every channel answers DefaultResponse. */
	explicit FCollisionResponseContainer(ECollisionResponse DefaultResponse);

	/** Sets one channel; false when it was already that. */
	bool SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse);
	/** Sets every channel; false when nothing changed. */
	bool SetAllChannels(ECollisionResponse NewResponse);
	/** Every channel answering OldResponse answers NewResponse; false when nothing changed. */
	bool ReplaceChannels(ECollisionResponse OldResponse, ECollisionResponse NewResponse);
	ECollisionResponse GetResponse(ECollisionChannel Channel) const { return static_cast<ECollisionResponse>(EnumArray[Channel]); }
	/** Per channel, the lesser of the two responses. */
	static FCollisionResponseContainer CreateMinContainer(const FCollisionResponseContainer& A, const FCollisionResponseContainer& B);
	/** The container every query starts from: all block. */
	static const FCollisionResponseContainer& GetDefaultResponseContainer();

	bool operator==(const FCollisionResponseContainer& Other) const;
	bool operator!=(const FCollisionResponseContainer& Other) const { return !(*this == Other); }
};

/** One channel's response, as profiles and content list them. */
USTRUCT(BlueprintType)
struct ENGINE_API FResponseChannel
{
	GENERATED_BODY()

	/** The channel's configured name ("WorldStatic", "Bullet"...). */
	UPROPERTY(EditAnywhere)
	FName Channel;

	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> Response = ECR_Block;

	FResponseChannel() = default;
	FResponseChannel(FName InChannel, ECollisionResponse InResponse) : Channel(InChannel), Response(InResponse) {}
};

/** Degrees of freedom a body is constrained to; stored, not enforced. */
UENUM()
namespace EDOFMode
{
	enum Type : uint8
	{
		Default,
		SixDOF,
		YZPlane,
		XZPlane,
		XYPlane,
		CustomPlane,
		None
	};
}

class AActor;
class USceneComponent;

/** A scene component found through an actor and the name of one of its reflected component properties. */
USTRUCT(BlueprintType)
struct ENGINE_API FComponentReference
{
	GENERATED_BODY()

	/** The actor holding the component; null means the owner of the referencing component. */
	UPROPERTY(EditInstanceOnly)
	AActor* OtherActor = nullptr;

	/** Name of the reflected component property on that actor; None means its root. */
	UPROPERTY(EditAnywhere)
	FName ComponentProperty;

	/** The referenced component, resolved on OtherActor or else on OwningActor; null when none fits. */
	USceneComponent* GetComponent(AActor* OwningActor) const;
};
