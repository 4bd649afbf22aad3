/*
 * Implements the attachment presets, the per-channel collision response table and component lookup
 * by property name. The table's mutators report whether anything changed. Lookup goes from an
 * actor through its class's reflected properties to the scene component held in the named one.
 */
#include "Engine/EngineTypes.h"

#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "Math/UnrealMathUtility.h"
#include "UObject/UnrealType.h"

const FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, false);
const FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, false);
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false);
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale(EAttachmentRule::SnapToTarget, false);

const FDetachmentTransformRules FDetachmentTransformRules::KeepRelativeTransform(EDetachmentRule::KeepRelative, true);
const FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform(EDetachmentRule::KeepWorld, true);

// FCollisionResponseContainer

FCollisionResponseContainer::FCollisionResponseContainer()
{
	SetAllChannels(ECR_Block);
}

FCollisionResponseContainer::FCollisionResponseContainer(ECollisionResponse DefaultResponse)
{
	SetAllChannels(DefaultResponse);
}

bool FCollisionResponseContainer::SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	// ECC_MAX is 32, one past the last index, so it is refused; the false looks the same as
	// "already set".
	if (Channel >= 32 || EnumArray[Channel] == NewResponse)
	{
		return false;
	}
	EnumArray[Channel] = static_cast<uint8>(NewResponse);
	return true;
}

bool FCollisionResponseContainer::SetAllChannels(ECollisionResponse NewResponse)
{
	bool bChanged = false;
	for (uint8& Response : EnumArray)
	{
		bChanged |= Response != NewResponse;
		Response = static_cast<uint8>(NewResponse);
	}
	return bChanged;
}

bool FCollisionResponseContainer::ReplaceChannels(ECollisionResponse OldResponse, ECollisionResponse NewResponse)
{
	bool bChanged = false;
	for (uint8& Response : EnumArray)
	{
		// Equal old and new responses never count as a change, even where channels match.
		if (Response == OldResponse && OldResponse != NewResponse)
		{
			Response = static_cast<uint8>(NewResponse);
			bChanged = true;
		}
	}
	return bChanged;
}

FCollisionResponseContainer FCollisionResponseContainer::CreateMinContainer(const FCollisionResponseContainer& A, const FCollisionResponseContainer& B)
{
	FCollisionResponseContainer Result;
	for (int32 Index = 0; Index < 32; ++Index)
	{
		// Relies on the enum order: block (2) with overlap (1) gives overlap, and ignore (0) beats
		// both, so a block needs both sides to block.
		Result.EnumArray[Index] = FMath::Min(A.EnumArray[Index], B.EnumArray[Index]);
	}
	return Result;
}

const FCollisionResponseContainer& FCollisionResponseContainer::GetDefaultResponseContainer()
{
	static const FCollisionResponseContainer Default(ECR_Block);
	return Default;
}

bool FCollisionResponseContainer::operator==(const FCollisionResponseContainer& Other) const
{
	for (int32 Index = 0; Index < 32; ++Index)
	{
		if (EnumArray[Index] != Other.EnumArray[Index])
		{
			return false;
		}
	}
	return true;
}

// FComponentReference

USceneComponent* FComponentReference::GetComponent(AActor* OwningActor) const
{
	// OwningActor is only a fallback for a null OtherActor. An OtherActor that is set but pending
	// kill gives null, not the owner's component.
	AActor* Actor = OtherActor ? OtherActor : OwningActor;
	if (!IsValid(Actor))
	{
		return nullptr;
	}
	if (ComponentProperty.IsNone())
	{
		return Actor->GetRootComponent();
	}
	const FProperty* Property = Actor->GetClass()->FindPropertyByName(ComponentProperty);
	// The cast gives null both for an unknown name and for a property that holds no object
	// reference.
	const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property);
	if (!ObjectProperty)
	{
		return nullptr;
	}
	// The property only knows its offset, so the actor's address is first turned into the address
	// of the value. An object that is not a scene component becomes null in the cast.
	return Cast<USceneComponent>(ObjectProperty->GetObjectPropertyValue(ObjectProperty->ContainerPtrToValuePtr<void>(Actor)));
}
