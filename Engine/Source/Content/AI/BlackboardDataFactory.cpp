// Builds UBlackboardData objects from "Type": "BlackboardData" assets, named after the asset:
//   { "Type": "BlackboardData", "Parent": "/Game/AI/BB_Base",
//     "Keys": [ { "Name": "Player", "KeyType": "Object", "BaseClass": "/Script/Engine.Actor" },
//               { "Name": "EnemyState", "KeyType": "Enum", "EnumType": "/Script/Cindermarrow.EEnemyStateEnum" },
//               { "Name": "Ammo", "KeyType": "Int" } ] }
// Key types: Object and Class (with an optional "BaseClass", Object by default), Enum (with its "EnumType"), Int,
// Float, Bool, Vector, Rotator, Name and String. The parent's keys come first; a key may not reuse a name of the
// chain, names compared without regard to case. Both lists are optional; "InstanceSynced" keys are refused.

#include "Assets/AssetKindRegistration.h"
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
#include "BehaviorTree/BlackboardData.h"
#include "Reader/ContentError.h"
#include "Reader/ContentReader.h"
#include "Templates/Casts.h"
#include "UObject/Enum.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	/** One key as the file writes it. */
	struct FBlackboardKeyFile
	{
		FName Name;
		UClass* KeyType = nullptr;
		UClass* BaseClass = nullptr;
		UEnum* EnumType = nullptr;
		/** The entry, for messages about the key as a whole. */
		FContentValue Entry;
	};

	/** "EnumType": the path of a reflected enumeration, "/Script/Module.EName". */
	bool ReadEnumType(const FContentValue& Value, UEnum*& Out)
	{
		FString Path;
		if (!Value.Read(Path))
		{
			return false;
		}
		Out = Path.StartsWith("/Script/", ESearchCase::CaseSensitive) ? FindObject<UEnum>(*Path) : nullptr;
		return Out || Value.Fail("unknown enumeration " + FContentError::Quote(Path.View()) + " (enumerations are written \"/Script/Module.EName\")");
	}

	bool ReadKey(const FContentValue& Element, FBlackboardKeyFile& Key)
	{
		FContentObject Entry;
		bool bInstanceSynced = false;
		if (!Element.ReadObject(Entry, "an object {\"Name\", \"KeyType\", ...}", "a blackboard key", { "Name", "KeyType", "BaseClass", "EnumType", "InstanceSynced" }) ||
			!Entry.Required("Name").Read(Key.Name) ||
			!Entry.Required("KeyType").ReadEnum(Key.KeyType, {
				{ TEXT("Object"), UBlackboardKeyType_Object::StaticClass() },
				{ TEXT("Class"), UBlackboardKeyType_Class::StaticClass() },
				{ TEXT("Enum"), UBlackboardKeyType_Enum::StaticClass() },
				{ TEXT("Int"), UBlackboardKeyType_Int::StaticClass() },
				{ TEXT("Float"), UBlackboardKeyType_Float::StaticClass() },
				{ TEXT("Bool"), UBlackboardKeyType_Bool::StaticClass() },
				{ TEXT("Vector"), UBlackboardKeyType_Vector::StaticClass() },
				{ TEXT("Rotator"), UBlackboardKeyType_Rotator::StaticClass() },
				{ TEXT("Name"), UBlackboardKeyType_Name::StaticClass() },
				{ TEXT("String"), UBlackboardKeyType_String::StaticClass() } },
				"a key type (Object, Class, Enum, Int, Float, Bool, Vector, Rotator, Name or String)") ||
			!Entry.Optional("InstanceSynced").Read(bInstanceSynced))
		{
			return false;
		}
		Key.Entry = Element;
		if (Key.Name.IsNone())
		{
			return Entry.Required("Name").Fail("a key needs a name (not empty, not \"None\")");
		}
		if (bInstanceSynced)
		{
			return Entry.Required("InstanceSynced").Fail("instance-synced keys are not supported: every blackboard holds its own values");
		}
		const bool bTakesClass = Key.KeyType == UBlackboardKeyType_Object::StaticClass() || Key.KeyType == UBlackboardKeyType_Class::StaticClass();
		const bool bTakesEnum = Key.KeyType == UBlackboardKeyType_Enum::StaticClass();
		const FContentValue BaseClass = Entry.Optional("BaseClass");
		const FContentValue EnumType = Entry.Optional("EnumType");
		if (BaseClass.IsPresent() && !bTakesClass)
		{
			return BaseClass.Fail("only Object and Class keys take a base class");
		}
		if (EnumType.IsPresent() && !bTakesEnum)
		{
			return EnumType.Fail("only Enum keys take an enumeration");
		}
		if (bTakesEnum && !EnumType.IsPresent())
		{
			return Entry.Fail("missing key \"EnumType\" (the enumeration an Enum key holds)");
		}
		return BaseClass.ReadClass(Key.BaseClass, nullptr) && (!bTakesEnum || ReadEnumType(EnumType, Key.EnumType));
	}

	bool BuildBlackboardData(FAssetLoadContext& Context, FString& OutError)
	{
		const FContentReader Reader(Context, OutError);
		FContentObject Root;
		UObject* Parent = nullptr;
		TArray<FBlackboardKeyFile> Keys;
		if (!Reader.ReadRoot(Root, "a BlackboardData asset", { "Type", "Parent", "Keys" }) ||
			!Root.Optional("Parent").NullAsLeftOut().ReadAsset(Parent, UBlackboardData::StaticClass()) ||
			!Root.Optional("Keys").ForEachElement("an array of keys", [&Keys](const FContentValue& Element, int32)
			{
				return ReadKey(Element, Keys.Emplace_GetRef());
			}))
		{
			return false;
		}

		UBlackboardData* Asset = Context.CreateObject<UBlackboardData>(OutError);
		if (!Asset)
		{
			return false;
		}
		Asset->Parent = static_cast<UBlackboardData*>(Parent);
		for (const FBlackboardKeyFile& Key : Keys)
		{
			UBlackboardKeyType* KeyType = Asset->AddKey(Key.Name, Key.KeyType);
			if (UBlackboardKeyType_Object* ObjectKey = Cast<UBlackboardKeyType_Object>(KeyType); ObjectKey && Key.BaseClass)
			{
				ObjectKey->BaseClass = Key.BaseClass;
			}
			else if (UBlackboardKeyType_Class* ClassKey = Cast<UBlackboardKeyType_Class>(KeyType); ClassKey && Key.BaseClass)
			{
				ClassKey->BaseClass = Key.BaseClass;
			}
			else if (UBlackboardKeyType_Enum* EnumKey = Cast<UBlackboardKeyType_Enum>(KeyType))
			{
				EnumKey->EnumType = Key.EnumType;
			}
		}

		// Names reused along the parent chain, and chains too long for key ids.
		TArray<FBlackboardDataError> Errors;
		if (!Asset->Validate(Errors))
		{
			const FBlackboardDataError& First = Errors[0];
			return Keys.IsValidIndex(First.EntryIndex) ? Keys[First.EntryIndex].Entry.Fail(First.Message) : Root.Fail(First.Message);
		}
		Context.Object = Asset;
		return true;
	}

	const FAssetKindRegistration BlackboardDataKind(TEXT("BlackboardData"), &BuildBlackboardData);
}
