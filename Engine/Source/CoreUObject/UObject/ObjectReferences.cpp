/*
 * Walks reflected values recursively, handing object references to a visitor, and uses that walk
 * to clear references before a world's objects are freed. An object leads to its class's
 * properties, and structs, array elements and map values lead back into the same walk. The
 * teardown depends on its order: collect the doomed objects, null what survivors hold, call
 * BeginDestroy on all of them, and only then delete.
 */
#include "UObject/ObjectReferences.h"

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/UObjectArray.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtr.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

void VisitValueReferences(const FProperty* Property, void* Value, const FReferenceVisitor& Visitor)
{
	switch (Property->GetKind())
	{
	case EPropertyKind::Object:
		// The slot is passed even when it holds null, so a visitor must test the reference before
		// using it.
		Visitor(*static_cast<UObject**>(Value));
		break;
	case EPropertyKind::WeakObject:
	{
		FWeakObjectPtr* Weak = static_cast<FWeakObjectPtr*>(Value);
		// The visitor needs a plain pointer it can replace, so the weak pointer is resolved into a
		// local and assigned only if that local changed.
		UObject* Ref = Weak->Get(true);
		if (Ref)
		{
			UObject* Before = Ref;
			Visitor(Ref);
			if (Ref != Before)
			{
				*Weak = Ref;
			}
		}
		break;
	}
	case EPropertyKind::Struct:
		VisitStructReferences(static_cast<const FStructProperty*>(Property)->Struct, Value, Visitor);
		break;
	case EPropertyKind::Array:
	{
		const FArrayProperty* Array = static_cast<const FArrayProperty*>(Property);
		// The count is read once, so the visitor must not resize the array being walked.
		const int32 Num = Array->ArrayOps->Num(Value);
		for (int32 I = 0; I < Num; ++I)
		{
			VisitValueReferences(Array->Inner, Array->ArrayOps->GetElement(Value, I), Visitor);
		}
		break;
	}
	case EPropertyKind::Map:
	{
		const FMapProperty* Map = static_cast<const FMapProperty*>(Property);
		bool bKeysChanged = false;
		const int32 Num = Map->MapOps->Num(Value);
		for (int32 I = 0; I < Num; ++I)
		{
			void* Key = Map->MapOps->GetKey(Value, I);
			if (Map->KeyProp->GetKind() == EPropertyKind::Object)
			{
				UObject*& KeyRef = *static_cast<UObject**>(Key);
				UObject* Before = KeyRef;
				Visitor(KeyRef);
				bKeysChanged |= KeyRef != Before;
			}
			VisitValueReferences(Map->ValueProp, Map->MapOps->GetValue(Value, I), Visitor);
		}
		// Writing a key in place bypasses the map's lookup index. One rebuild after the loop
		// restores it and keeps the indices steady during the walk.
		if (bKeysChanged)
		{
			Map->MapOps->Rehash(Value);
		}
		break;
	}
	case EPropertyKind::Set:
	{
		const FSetProperty* Set = static_cast<const FSetProperty*>(Property);
		if (Set->ElementProp->GetKind() == EPropertyKind::Object)
		{
			bool bChanged = false;
			const int32 Num = Set->SetOps->Num(Value);
			for (int32 I = 0; I < Num; ++I)
			{
				UObject*& Ref = *static_cast<UObject**>(Set->SetOps->GetElement(Value, I));
				UObject* Before = Ref;
				Visitor(Ref);
				bChanged |= Ref != Before;
			}
			if (bChanged)
			{
				Set->SetOps->Rehash(Value);
			}
		}
		break;
	}
	default:
		break;
	}
}

void VisitStructReferences(const UStruct* Struct, void* Container, const FReferenceVisitor& Visitor)
{
	if (!Struct)
	{
		return;
	}
	for (FProperty* P : Struct->GetProperties())
	{
		VisitValueReferences(P, P->ContainerPtrToValuePtr(Container), Visitor);
	}
}

void VisitObjectReferences(UObject* Object, const FReferenceVisitor& Visitor)
{
	if (Object && Object->GetClass())
	{
		VisitStructReferences(Object->GetClass(), Object, Visitor);
	}
}

int32 FreeObjectsOfWorld(UObject* World)
{
	FUObjectArray& Array = FUObjectArray::Get();
	std::vector<UObject*> Doomed;
	std::unordered_set<const UObject*> DoomedSet;
	for (int32 I = 0; I < Array.Num(); ++I)
	{
		UObject* Object = Array.GetItem(I).Object;
		if (!Object)
		{
			continue;
		}
		const bool bInWorld = reinterpret_cast<UObject*>(Object->GetWorld()) == World || Array.GetItem(I).TransientWorld == World;
		bool bUnderDoomed = false;
		// Catches nested objects: one whose outer's outer was created for the world is doomed even
		// if neither its own GetWorld nor its own entry says so. The unique ID doubles as the
		// index into the object array.
		for (UObject* Outer = Object->GetOuter(); Outer && !bUnderDoomed; Outer = Outer->GetOuter())
		{
			bUnderDoomed = Outer == World || Array.GetItem(Outer->GetUniqueID()).TransientWorld == World;
		}
		if (bInWorld || bUnderDoomed || Object == World)
		{
			Doomed.push_back(Object);
			DoomedSet.insert(Object);
		}
	}
	// This exit also skips the reset of the name counters.
	if (Doomed.empty())
	{
		return 0;
	}

	// Survivors forget what is about to go.
	const FReferenceVisitor NullDoomed = [&DoomedSet](UObject*& Ref)
	{
		if (Ref && DoomedSet.count(Ref))
		{
			Ref = nullptr;
		}
	};
	for (int32 I = 0; I < Array.Num(); ++I)
	{
		UObject* Object = Array.GetItem(I).Object;
		if (Object && !DoomedSet.count(Object))
		{
			VisitObjectReferences(Object, NullDoomed);
		}
	}

	// Highest ID first: IDs 5, 9 and 7 are handled as 9, 7, 5.
	std::sort(Doomed.begin(), Doomed.end(), [](const UObject* A, const UObject* B) { return A->GetUniqueID() > B->GetUniqueID(); });
	// A separate pass, so that no doomed object has been deleted by this function while another is
	// still in BeginDestroy.
	for (UObject* Object : Doomed)
	{
		Object->BeginDestroy();
	}
	for (UObject* Object : Doomed)
	{
		delete Object;
	}
	// World itself has been deleted by now if it was in the array, so nothing from here on may
	// read through the pointer.
	Array.ResetNameCounters(World);
	return static_cast<int32>(Doomed.size());
}
