/*
 * Resolves the blackboard key named on a node to an id and a type class, and checks that the node
 * accepts that type. The Add...Filter methods fill AllowedTypes, which ResolveSelectedKey consults
 * through IsKeyTypeAllowed and which DescribeAllowedTypes turns into text for its error message.
 * Filters are alternatives, so each one added after the first widens what is accepted.
 */
#include "BehaviorTree/BehaviorTreeTypes.h"

#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Class.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Enum.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Float.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Name.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Rotator.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_String.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "UObject/Enum.h"

namespace
{
	FBlackboardKeyFilter MakeFilter(UClass* KeyTypeClass, UClass* BaseClass = nullptr, UEnum* EnumType = nullptr)
	{
		FBlackboardKeyFilter Filter;
		Filter.KeyTypeClass = KeyTypeClass;
		Filter.BaseClass = BaseClass;
		Filter.EnumType = EnumType;
		return Filter;
	}
}

bool FBlackboardKeySelector::ResolveSelectedKey(const UBlackboardData& BlackboardAsset, FString* OutError)
{
	// Cleared first, so that every early return leaves the selector unset instead of holding an id
	// from an earlier blackboard.
	InvalidateResolvedKey();
	if (SelectedKeyName.IsNone())
	{
		// Success without a key: callers that need one must also test IsSet().
		return true;
	}
	const FBlackboard::FKey KeyID = BlackboardAsset.GetKeyID(SelectedKeyName);
	const FBlackboardEntry* Entry = BlackboardAsset.GetKey(KeyID);
	// An entry without a key type is reported just like an unknown name.
	if (!Entry || !Entry->KeyType)
	{
		if (OutError)
		{
			*OutError = FString::Printf(TEXT("blackboard %s has no key '%s'"), *BlackboardAsset.GetName(), *SelectedKeyName.ToString());
		}
		return false;
	}
	if (!IsKeyTypeAllowed(Entry->KeyType))
	{
		if (OutError)
		{
			*OutError = FString::Printf(TEXT("key '%s' is %s; allowed here: %s"), *SelectedKeyName.ToString(), *Entry->KeyType->DescribeSelf(), *DescribeAllowedTypes());
		}
		return false;
	}
	// Id and type are written together, and only after all checks have passed, so a set id always
	// comes with its type class.
	SelectedKeyID = KeyID;
	SelectedKeyType = Entry->KeyType->GetClass();
	return true;
}

void FBlackboardKeySelector::InvalidateResolvedKey()
{
	SelectedKeyID = FBlackboard::InvalidKey;
	SelectedKeyType = nullptr;
}

bool FBlackboardKeySelector::IsKeyTypeAllowed(const UBlackboardKeyType* KeyType) const
{
	// A null type is refused even when there are no filters and every real type would pass.
	if (!KeyType)
	{
		return false;
	}
	if (AllowedTypes.IsEmpty())
	{
		return true;
	}
	for (const FBlackboardKeyFilter& Filter : AllowedTypes)
	{
		// The key type itself judges the filter, base class or enum included; the first match is
		// enough.
		if (KeyType->IsAllowedByFilter(Filter))
		{
			return true;
		}
	}
	return false;
}

FString FBlackboardKeySelector::DescribeAllowedTypes() const
{
	if (AllowedTypes.IsEmpty())
	{
		return TEXT("any type");
	}
	FString Result;
	for (const FBlackboardKeyFilter& Filter : AllowedTypes)
	{
		// The separator goes before every name but the first, so the list has no trailing comma.
		if (!Result.IsEmpty())
		{
			Result += TEXT(", ");
		}
		UClass* Class = Filter.KeyTypeClass.Get();
		FString Name = Class ? Class->GetName() : FString(TEXT("none"));
		const FString Prefix = TEXT("BlackboardKeyType_");
		// Class names carry no U prefix, so BlackboardKeyType_Object is cut to Object. A name
		// without this prefix is shown whole.
		if (Name.StartsWith(Prefix))
		{
			Name = Name.RightChop(Prefix.Len());
		}
		// At most one bracket is added, the base class taking precedence over the enum. An object
		// filter on Actor reads "Object (Actor)", and a filter with neither is just the type name.
		if (Filter.BaseClass)
		{
			Name += FString::Printf(TEXT(" (%s)"), *Filter.BaseClass->GetName());
		}
		else if (Filter.EnumType)
		{
			Name += FString::Printf(TEXT(" (%s)"), *Filter.EnumType->GetName());
		}
		Result += Name;
	}
	return Result;
}

void FBlackboardKeySelector::AddObjectFilter(UObject* Owner, FName PropertyName, TSubclassOf<UObject> AllowedClass)
{
	// Calling this twice with different classes accepts keys that match either one. A null class
	// leaves BaseClass null, and the description then shows no bracket.
	AllowedTypes.Add(MakeFilter(UBlackboardKeyType_Object::StaticClass(), AllowedClass.Get()));
}

void FBlackboardKeySelector::AddClassFilter(UObject* Owner, FName PropertyName, TSubclassOf<UObject> AllowedClass)
{
	AllowedTypes.Add(MakeFilter(UBlackboardKeyType_Class::StaticClass(), AllowedClass.Get()));
}

void FBlackboardKeySelector::AddEnumFilter(UObject* Owner, FName PropertyName, UEnum* AllowedEnum)
{
	// The base class is passed as null explicitly because the enum is the third argument; passing
	// the enum alone would put it in the base class position.
	AllowedTypes.Add(MakeFilter(UBlackboardKeyType_Enum::StaticClass(), nullptr, AllowedEnum));
}

// The filters from here on name only a key type; base class and enum keep their null defaults.
void FBlackboardKeySelector::AddIntFilter(UObject* Owner, FName PropertyName) { AllowedTypes.Add(MakeFilter(UBlackboardKeyType_Int::StaticClass())); }
void FBlackboardKeySelector::AddFloatFilter(UObject* Owner, FName PropertyName) { AllowedTypes.Add(MakeFilter(UBlackboardKeyType_Float::StaticClass())); }
void FBlackboardKeySelector::AddBoolFilter(UObject* Owner, FName PropertyName) { AllowedTypes.Add(MakeFilter(UBlackboardKeyType_Bool::StaticClass())); }
void FBlackboardKeySelector::AddVectorFilter(UObject* Owner, FName PropertyName) { AllowedTypes.Add(MakeFilter(UBlackboardKeyType_Vector::StaticClass())); }
void FBlackboardKeySelector::AddRotatorFilter(UObject* Owner, FName PropertyName) { AllowedTypes.Add(MakeFilter(UBlackboardKeyType_Rotator::StaticClass())); }
void FBlackboardKeySelector::AddStringFilter(UObject* Owner, FName PropertyName) { AllowedTypes.Add(MakeFilter(UBlackboardKeyType_String::StaticClass())); }
void FBlackboardKeySelector::AddNameFilter(UObject* Owner, FName PropertyName) { AllowedTypes.Add(MakeFilter(UBlackboardKeyType_Name::StaticClass())); }
