/*
 * Builds a JSON picture of a world and a fingerprint of it. Each actor becomes an object holding
 * its state, those reflected properties that have a plain form, and its scene components as a flat
 * list ordered by attachment. The fingerprint is taken over the written text of the actor array,
 * so the order of actors, components and keys and the way values are formatted are all part of it.
 * Changing any of these changes the hash even when the world is the same.
 */
#include "WorldDump.h"

#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Json/JsonWriter.h"
#include "Properties/PropertyForm.h"
#include "UObject/Class.h"
#include "UObject/Enum.h"
#include "UObject/UnrealType.h"

#include <cinttypes>
#include <cstdio>

namespace
{
	std::string Utf8(const FString& Text)
	{
		return std::string(*Text);
	}

	FJsonValue VectorValue(const FVector& V)
	{
		return FJsonValue::MakeArray({FJsonValue::MakeFloat(V.X), FJsonValue::MakeFloat(V.Y), FJsonValue::MakeFloat(V.Z)});
	}

	FJsonValue RotatorValue(const FRotator& R)
	{
		FJsonValue Object = FJsonValue::MakeObject();
		Object.Set("Pitch", FJsonValue::MakeFloat(R.Pitch));
		Object.Set("Yaw", FJsonValue::MakeFloat(R.Yaw));
		Object.Set("Roll", FJsonValue::MakeFloat(R.Roll));
		return Object;
	}

	/** The value of a plain property as JSON; false for forms the dump leaves out (containers, structures but
	 *  vectors and rotators, class references, delegates). */
	bool PlainValue(const FProperty* Property, const void* Value, FJsonValue& Out)
	{
		// The cast is unchecked: call this only in the cases whose form is a numeric property.
		const auto Numeric = [Property]() { return static_cast<const FNumericProperty*>(Property); };
		switch (FPropertyForm::Of(Property))
		{
		case EPropertyForm::Bool:
			Out = FJsonValue::MakeBool(static_cast<const FBoolProperty*>(Property)->GetPropertyValue(Value));
			return true;
		case EPropertyForm::Integer:
			Out = FJsonValue::MakeInteger(Numeric()->GetSignedIntPropertyValue(Value));
			return true;
		// Has a case of its own because a signed read would turn values above 2^63 - 1 negative.
		case EPropertyForm::UnsignedInteger64:
			Out = FJsonValue::MakeUnsigned(Numeric()->GetUnsignedIntPropertyValue(Value));
			return true;
		case EPropertyForm::Float:
			// The value is read as a double; casting back gives the stored float exactly, as it
			// was only widened.
			Out = FJsonValue::MakeFloat(static_cast<float>(Numeric()->GetFloatingPointPropertyValue(Value)));
			return true;
		case EPropertyForm::Double:
			Out = FJsonValue::MakeDouble(Numeric()->GetFloatingPointPropertyValue(Value));
			return true;
		case EPropertyForm::Enumerator:
			Out = FJsonValue::MakeString(Utf8(FPropertyForm::GetEnum(Property)->GetNameStringByValue(FPropertyForm::GetEnumeratorValue(Property, Value))));
			return true;
		case EPropertyForm::Name:
			Out = FJsonValue::MakeString(Utf8(static_cast<const FName*>(Value)->ToString()));
			return true;
		case EPropertyForm::String:
			Out = FJsonValue::MakeString(Utf8(*static_cast<const FString*>(Value)));
			return true;
		case EPropertyForm::Text:
			Out = FJsonValue::MakeString(Utf8(static_cast<const FText*>(Value)->ToString()));
			return true;
		case EPropertyForm::Vector:
			Out = VectorValue(*static_cast<const FVector*>(Value));
			return true;
		case EPropertyForm::Rotator:
			Out = RotatorValue(*static_cast<const FRotator*>(Value));
			return true;
		case EPropertyForm::ObjectReference:
		{
			const UObject* Object = static_cast<const FObjectPropertyBase*>(Property)->GetObjectPropertyValue(Value);
			// A reference is written as the object's name, not its contents, so objects that point
			// at each other cannot cause endless recursion. A null reference stays in the dump as
			// JSON null.
			Out = Object ? FJsonValue::MakeString(Utf8(Object->GetName())) : FJsonValue::MakeNull();
			return true;
		}
		// The left-out forms are spelled out instead of using a default label, so a compiler that
		// warns about unhandled enumerators can point to a newly added form.
		case EPropertyForm::Vector2D:
		case EPropertyForm::LinearColor:
		case EPropertyForm::Color:
		case EPropertyForm::Transform:
		case EPropertyForm::Struct:
		case EPropertyForm::ClassReference:
		case EPropertyForm::Array:
		case EPropertyForm::Set:
		case EPropertyForm::Map:
		case EPropertyForm::Delegate:
			return false;
		}
		return false;
	}

	/** One scene component: where it is in the world and whether it shows and collides. */
	FJsonValue ComponentValue(const USceneComponent& Component)
	{
		const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(&Component);
		// A component that is not a primitive is reported as NoCollision, so the entry has the
		// same keys for both kinds.
		const ECollisionEnabled::Type Collision = Primitive ? Primitive->GetCollisionEnabled() : ECollisionEnabled::NoCollision;
		FJsonValue Entry = FJsonValue::MakeObject();
		Entry.Set("Name", FJsonValue::MakeString(Utf8(Component.GetName())));
		Entry.Set("Class", FJsonValue::MakeString(Utf8(Component.GetClass()->GetPathName())));
		Entry.Set("Location", VectorValue(Component.GetComponentLocation()));
		Entry.Set("Rotation", RotatorValue(Component.GetComponentRotation()));
		Entry.Set("Visible", FJsonValue::MakeBool(Component.IsVisible()));
		Entry.Set("HiddenInGame", FJsonValue::MakeBool(Component.bHiddenInGame));
		Entry.Set("Collision", FJsonValue::MakeString(Utf8(StaticEnum<ECollisionEnabled::Type>()->GetNameStringByValue(Collision))));
		return Entry;
	}

	/** A component and the actor's components below it, depth first in attachment order. */
	void AddComponentTree(const AActor& Actor, const USceneComponent& Component, TArray<const USceneComponent*>& Listed, FJsonValue& Out)
	{
		// Recorded before descending, so that a component reached again is not listed twice and a
		// loop in the attachments would still end.
		Listed.Add(&Component);
		Out.Add(ComponentValue(Component));
		for (const USceneComponent* Child : Component.GetAttachChildren())
		{
			// The walk stops at another actor's component. Anything of this actor's attached below
			// that one is picked up by the second pass in ComponentsValue.
			if (IsValid(Child) && Child->GetOwner() == &Actor && !Listed.Contains(Child))
			{
				AddComponentTree(Actor, *Child, Listed, Out);
			}
		}
	}

	/** The actor's scene components: the root's tree, then those outside it (unattached, or attached to another
	 *  actor's), each with its own tree, in the actor's component order. */
	FJsonValue ComponentsValue(const AActor& Actor)
	{
		FJsonValue Components = FJsonValue::MakeArray();
		TArray<const USceneComponent*> Listed;
		// A missing or invalid root, or one owned by another actor, is passed over; the loop below
		// then finds the actor's own components.
		if (const USceneComponent* Root = Actor.GetRootComponent(); IsValid(Root) && Root->GetOwner() == &Actor)
		{
			AddComponentTree(Actor, *Root, Listed, Components);
		}
		for (const UActorComponent* Owned : Actor.GetOwnedComponents())
		{
			const USceneComponent* Component = Cast<USceneComponent>(Owned);
			if (!IsValid(Component) || Listed.Contains(Component))
			{
				continue;
			}
			const USceneComponent* Parent = Component->GetAttachParent();
			// Only the top of a tree starts a walk; a component under a valid parent of the same
			// actor is left to that parent's walk. With owned components B (attached to A) then A
			// (unattached), B is skipped at first and the output is A, B.
			if (!IsValid(Parent) || Parent->GetOwner() != &Actor)
			{
				AddComponentTree(Actor, *Component, Listed, Components);
			}
		}
		return Components;
	}
}

FJsonValue FWorldDump::DescribeActors(const UWorld& World)
{
	FJsonValue Actors = FJsonValue::MakeArray();
	for (const AActor* Actor : World.GetActorList())
	{
		// Only empty slots are skipped. An actor awaiting destruction is still listed, with
		// PendingKill telling it apart.
		if (!Actor)
		{
			continue;
		}
		FJsonValue Entry = FJsonValue::MakeObject();
		Entry.Set("Name", FJsonValue::MakeString(Utf8(Actor->GetName())));
		Entry.Set("Class", FJsonValue::MakeString(Utf8(Actor->GetClass()->GetPathName())));
		Entry.Set("Location", VectorValue(Actor->GetActorLocation()));
		Entry.Set("Rotation", RotatorValue(Actor->GetActorRotation()));
		Entry.Set("Hidden", FJsonValue::MakeBool(Actor->IsHidden()));
		Entry.Set("TickEnabled", FJsonValue::MakeBool(Actor->IsActorTickEnabled()));
		Entry.Set("CollisionEnabled", FJsonValue::MakeBool(Actor->GetActorEnableCollision()));
		Entry.Set("PendingKill", FJsonValue::MakeBool(Actor->IsPendingKillPending()));
		FJsonValue Properties = FJsonValue::MakeObject();
		for (const FProperty* Property : Actor->GetClass()->GetProperties())
		{
			FJsonValue Value;
			// A property without a plain form gets no key at all, which differs from a null
			// reference.
			if (PlainValue(Property, Property->ContainerPtrToValuePtr(static_cast<const void*>(Actor)), Value))
			{
				Properties.Set(Utf8(Property->GetName()), std::move(Value));
			}
		}
		Entry.Set("Properties", std::move(Properties));
		Entry.Set("Components", ComponentsValue(*Actor));
		Actors.Add(std::move(Entry));
	}
	return Actors;
}

FString FWorldDump::HashActors(const FJsonValue& Actors)
{
	const TJsonResult<std::string> Text = FJsonWriter::Write(Actors, EJsonStyle::Compact);
	// If the text cannot be written, a fixed word is hashed instead, so all such worlds share one
	// hash.
	const std::string Bytes = Text ? Text.GetValue() : std::string("unwritable");
	uint64 Hash = 14695981039346656037ull;
	for (const unsigned char Byte : Bytes)
	{
		// FNV-1a mixes the byte in first and multiplies after; swapping the two steps gives FNV-1
		// and other hashes. The product wraps modulo 2^64, which is well defined for unsigned
		// integers.
		Hash ^= Byte;
		Hash *= 1099511628211ull;
	}
	// Sixteen digits and the terminating zero. Small hashes are padded, so 0x1f becomes
	// 000000000000001f.
	char Buffer[17];
	std::snprintf(Buffer, sizeof(Buffer), "%016" PRIx64, Hash);
	return FString(Buffer);
}

FJsonValue FWorldDump::Describe(const UWorld& World, int32 Frame, double Time, uint32 Seed)
{
	// Built once and used twice: the hash must be taken before the array is moved into the dump.
	// Frame, time and seed lie outside the hash, so runs that differ only in these hash alike.
	FJsonValue Actors = DescribeActors(World);
	FJsonValue Dump = FJsonValue::MakeObject();
	Dump.Set("Frame", FJsonValue::MakeInteger(Frame));
	Dump.Set("Time", FJsonValue::MakeDouble(Time));
	Dump.Set("Seed", FJsonValue::MakeUnsigned(Seed));
	Dump.Set("Hash", FJsonValue::MakeString(Utf8(HashActors(Actors))));
	Dump.Set("Actors", std::move(Actors));
	return Dump;
}
