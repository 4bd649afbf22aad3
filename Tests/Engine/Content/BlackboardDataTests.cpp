// Blackboard assets from content: keys of every type after a parent's, their base classes and enumerations, and the
// errors of bad blackboard files.

#include "AssetTestSupport.h"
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
#include "ContentTestProject.h"
#include "GameFramework/Actor.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	// Blackboard assets are loaded from the content test project and asked for their keys by name,
	// which exercises the path from name to ID to key type across an asset and its parent.
	// Inherited keys are numbered before own ones, and the ID, type and size checks all build on
	// that order. Broken files go through ExpectBadAssets with their expected messages. The size
	// limit is tested with generated JSON, one file exactly at the limit and one a single key over
	// it.
	class BlackboardDataAssets : public ::testing::Test
	{
	protected:
		void SetUp() override { FContentTestProject::Get().Activate(); }
	};

	// Goes from name to ID and from ID to the key type's class. The name becomes an FName, so case
	// does not matter. The result is the class alone; settings such as a base class need the key
	// type object, which the KeyObject lambda below fetches.
	UClass* KeyTypeOf(const UBlackboardData& Asset, const TCHAR* Name)
	{
		return Asset.GetKeyType(Asset.GetKeyID(FName(Name))).Get();
	}
}

TEST_F(BlackboardDataAssets, KeysOfEveryTypeFollowTheParentsKeys)
{
	UBlackboardData* Agent = LoadAsset<UBlackboardData>(TEXT("/Game/AI/BB_Agent"));
	UBlackboardData* Base = LoadAsset<UBlackboardData>(TEXT("/Game/AI/BB_Base"));
	ASSERT_NE(Agent, nullptr);
	ASSERT_EQ(Agent->Parent, Base);
	// An asset's full path is its package path, a dot and the object's name, and here the object
	// is named after its file.
	EXPECT_EQ(Agent->GetPathName(), FString("/Game/AI/BB_Agent.BB_Agent"));
	// Inherited keys are counted too: two from the parent and nine of its own. The table below
	// names these eleven.
	EXPECT_EQ(Agent->GetNumKeys(), 11);
	EXPECT_EQ(Agent->GetKeyID(TEXT("Player")), 0) << "the parent's keys come first";
	// Two inherited keys occupy 0 and 1, so the first own key gets 2. The lower-case spelling is
	// deliberate input: it must find the key listed as "Ammo" below.
	EXPECT_EQ(Agent->GetKeyID(TEXT("ammo")), 2) << "then the asset's own, in authored order; names ignore case";

	// One row for each key, with all ten key types present. Player and Anything are both Object
	// keys; what tells them apart is the base class, checked after the loop.
	const struct
	{
		const TCHAR* Key;
		UClass* Type;
	} Types[] = {
		{ TEXT("Player"), UBlackboardKeyType_Object::StaticClass() },
		{ TEXT("Mood"), UBlackboardKeyType_Enum::StaticClass() },
		{ TEXT("Ammo"), UBlackboardKeyType_Int::StaticClass() },
		{ TEXT("Speed"), UBlackboardKeyType_Float::StaticClass() },
		{ TEXT("bAttackMelee"), UBlackboardKeyType_Bool::StaticClass() },
		{ TEXT("TeleportPoint"), UBlackboardKeyType_Vector::StaticClass() },
		{ TEXT("Facing"), UBlackboardKeyType_Rotator::StaticClass() },
		{ TEXT("Label"), UBlackboardKeyType_Name::StaticClass() },
		{ TEXT("Caption"), UBlackboardKeyType_String::StaticClass() },
		{ TEXT("PropClass"), UBlackboardKeyType_Class::StaticClass() },
		{ TEXT("Anything"), UBlackboardKeyType_Object::StaticClass() },
	};
	for (const auto& Expected : Types)
	{
		// EXPECT lets the loop go on after a mismatch, and the streamed name tells which key
		// failed.
		EXPECT_EQ(KeyTypeOf(*Agent, Expected.Key), Expected.Type) << Expected.Key;
	}

	// Returns the key type object instead of its class. The lookup starts at Agent even for an
	// inherited key such as Player, so GetKey has to follow the parent chain by ID.
	const auto KeyObject = [Agent](const TCHAR* Name) { return Agent->GetKey(Agent->GetKeyID(FName(Name)))->KeyType; };
	EXPECT_EQ(Cast<UBlackboardKeyType_Object>(KeyObject(TEXT("Player")))->BaseClass, AActor::StaticClass());
	EXPECT_EQ(Cast<UBlackboardKeyType_Object>(KeyObject(TEXT("Anything")))->BaseClass, UObject::StaticClass()) << "an object key without a base takes any object";
	EXPECT_EQ(Cast<UBlackboardKeyType_Class>(KeyObject(TEXT("PropClass")))->BaseClass, LoadAsset<UClass>(TEXT("/Game/Classes/BP_Prop"))) << "data classes are base classes too";
	// FindObject searches objects already in memory and loads nothing, so this compares with the
	// registered enumeration itself.
	EXPECT_EQ(Cast<UBlackboardKeyType_Enum>(KeyObject(TEXT("Mood")))->EnumType, FindObject<UEnum>(TEXT("/Script/ReflectionTestTypes.ETestMood")));
	// Ammo is one of the asset's own keys, so Agent is the owner to expect here; an inherited key
	// would not show this.
	EXPECT_EQ(KeyObject(TEXT("Ammo"))->GetOuter(), Agent) << "key types belong to their asset";
}

TEST_F(BlackboardDataAssets, BadBlackboardFilesGiveTheirPosition)
{
	// Rows and positions follow the same scheme as in the behaviour-tree tests. Repeated names are
	// compared without case but reported in the first spelling, so "ammo" after "Ammo" gives
	// 'Ammo'. LoopA's message quotes a position inside LoopB.json, so both files must exist before
	// the first load; otherwise it would say that the parent was not found. Both loop messages
	// show a chain starting at LoopA, the one met when the loop is entered through LoopA, so the
	// order of these two rows matters.
	ExpectBadAssets("BadBlackboards", {
		{ "UnknownKey", R"({ "Type": "BlackboardData", "Entries": [] })", "Content/BadBlackboards/UnknownKey.json:1:29: unknown key \"Entries\" in a BlackboardData asset (keys: Type, Parent, Keys)" },
		{ "KeysKind", R"({ "Type": "BlackboardData", "Keys": { "Ammo": "Int" } })", "Content/BadBlackboards/KeysKind.json:1:37: Keys: expected an array of keys, found an object" },
		// One key
		{ "KeyKind", R"({ "Type": "BlackboardData", "Keys": [ "Ammo" ] })", "Content/BadBlackboards/KeyKind.json:1:39: Keys[0]: expected an object {\"Name\", \"KeyType\", ...}, found a string" },
		{ "KeyUnknownKey", R"({ "Type": "BlackboardData", "Keys": [ { "Name": "Ammo", "KeyType": "Int", "Default": 3 } ] })", "Content/BadBlackboards/KeyUnknownKey.json:1:75: unknown key \"Default\" in a blackboard key (keys: Name, KeyType, BaseClass, EnumType, InstanceSynced)" },
		{ "NoName", R"({ "Type": "BlackboardData", "Keys": [ { "KeyType": "Int" } ] })", "Content/BadBlackboards/NoName.json:1:39: Keys[0]: missing key \"Name\"" },
		{ "NoneName", R"({ "Type": "BlackboardData", "Keys": [ { "Name": "None", "KeyType": "Int" } ] })", "Content/BadBlackboards/NoneName.json:1:49: Keys[0].Name: a key needs a name (not empty, not \"None\")" },
		{ "NoKeyType", R"({ "Type": "BlackboardData", "Keys": [ { "Name": "Ammo" } ] })", "Content/BadBlackboards/NoKeyType.json:1:39: Keys[0]: missing key \"KeyType\"" },
		{ "UnknownKeyType", R"({ "Type": "BlackboardData", "Keys": [ { "Name": "Ammo", "KeyType": "Integer" } ] })", "Content/BadBlackboards/UnknownKeyType.json:1:68: Keys[0].KeyType: expected a key type (Object, Class, Enum, Int, Float, Bool, Vector, Rotator, Name or String), found \"Integer\"" },
		{ "BaseClassOnInt", R"({ "Type": "BlackboardData", "Keys": [ { "Name": "Ammo", "KeyType": "Int", "BaseClass": "/Script/Engine.Actor" } ] })", "Content/BadBlackboards/BaseClassOnInt.json:1:88: Keys[0].BaseClass: only Object and Class keys take a base class" },
		{ "UnknownBaseClass", R"({ "Type": "BlackboardData", "Keys": [ { "Name": "Target", "KeyType": "Object", "BaseClass": "/Script/Engine.Nothing" } ] })", "Content/BadBlackboards/UnknownBaseClass.json:1:93: Keys[0].BaseClass: unknown class /Script/Engine.Nothing" },
		{ "EnumTypeOnBool", R"({ "Type": "BlackboardData", "Keys": [ { "Name": "bOn", "KeyType": "Bool", "EnumType": "/Script/ReflectionTestTypes.ETestMood" } ] })", "Content/BadBlackboards/EnumTypeOnBool.json:1:87: Keys[0].EnumType: only Enum keys take an enumeration" },
		{ "EnumWithoutType", R"({ "Type": "BlackboardData", "Keys": [ { "Name": "Mood", "KeyType": "Enum" } ] })", "Content/BadBlackboards/EnumWithoutType.json:1:39: Keys[0]: missing key \"EnumType\" (the enumeration an Enum key holds)" },
		{ "UnknownEnum", R"({ "Type": "BlackboardData", "Keys": [ { "Name": "Mood", "KeyType": "Enum", "EnumType": "/Script/ReflectionTestTypes.ENothing" } ] })", "Content/BadBlackboards/UnknownEnum.json:1:88: Keys[0].EnumType: unknown enumeration \"/Script/ReflectionTestTypes.ENothing\" (enumerations are written \"/Script/Module.EName\")" },
		{ "EnumIsAClass", R"({ "Type": "BlackboardData", "Keys": [ { "Name": "Mood", "KeyType": "Enum", "EnumType": "/Script/Engine.Actor" } ] })", "Content/BadBlackboards/EnumIsAClass.json:1:88: Keys[0].EnumType: unknown enumeration \"/Script/Engine.Actor\" (enumerations are written \"/Script/Module.EName\")" },
		{ "InstanceSynced", R"({ "Type": "BlackboardData", "Keys": [ { "Name": "Alarm", "KeyType": "Bool", "InstanceSynced": true } ] })", "Content/BadBlackboards/InstanceSynced.json:1:95: Keys[0].InstanceSynced: instance-synced keys are not supported: every blackboard holds its own values" },
		// Names along the chain
		{ "NameTwice", R"({ "Type": "BlackboardData", "Keys": [ { "Name": "Ammo", "KeyType": "Int" }, { "Name": "ammo", "KeyType": "Float" } ] })", "Content/BadBlackboards/NameTwice.json:1:77: Keys[1]: key 'Ammo' is defined twice" },
		{ "NameOfParent", R"({ "Type": "BlackboardData", "Parent": "/Game/AI/BB_Base", "Keys": [ { "Name": "player", "KeyType": "Object" } ] })", "Content/BadBlackboards/NameOfParent.json:1:69: Keys[0]: key 'Player' is already defined by parent BB_Base" },
		// Parents
		{ "MissingParent", R"({ "Type": "BlackboardData", "Parent": "/Game/AI/BB_Nowhere" })", "Content/BadBlackboards/MissingParent.json:1:39: Parent: cannot load /Game/AI/BB_Nowhere: asset /Game/AI/BB_Nowhere not found: Content/AI/BB_Nowhere.json does not exist" },
		{ "ParentNotBlackboard", R"({ "Type": "BlackboardData", "Parent": "/Game/Effects/PS_Sparks" })", "Content/BadBlackboards/ParentNotBlackboard.json:1:39: Parent: \"/Game/Effects/PS_Sparks\" is a ParticleSystem, not a BlackboardData" },
		{ "LoopA", R"({ "Type": "BlackboardData", "Parent": "/Game/BadBlackboards/LoopB" })", "Content/BadBlackboards/LoopA.json:1:39: Parent: cannot load /Game/BadBlackboards/LoopB: Content/BadBlackboards/LoopB.json:1:39: Parent: cannot load /Game/BadBlackboards/LoopA: circular reference: /Game/BadBlackboards/LoopA -> /Game/BadBlackboards/LoopB -> /Game/BadBlackboards/LoopA" },
		{ "LoopB", R"({ "Type": "BlackboardData", "Parent": "/Game/BadBlackboards/LoopA" })", "Content/BadBlackboards/LoopB.json:1:39: Parent: cannot load /Game/BadBlackboards/LoopA: circular reference: /Game/BadBlackboards/LoopA -> /Game/BadBlackboards/LoopB -> /Game/BadBlackboards/LoopA" },
	});
}

// The limit applies to the whole chain, not to one asset: 2 + 253 = 255 keys use the IDs 0 to 254.
TEST_F(BlackboardDataAssets, KeyIdsLimitAChainTo255Keys)
{
	// The parent's two keys and 253 own ones fit; one more does not.
	const auto Keys = [](int32 Count)
	{
		// Builds a complete asset on one line with Count integer keys named Key0, Key1 and so on.
		// The opening bracket of the array is closed by the return statement.
		std::string Json = R"({ "Type": "BlackboardData", "Parent": "/Game/AI/BB_Base", "Keys": [)";
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// The raw strings split inside the name's quotes, so index 0 gives { "Name": "Key0",
			// "KeyType": "Int" }. A comma goes before each key but the first, which leaves no
			// trailing comma. The std::string in the middle makes + join text; two plain character
			// pointers cannot be added.
			Json += (Index ? ", " : " ") + std::string(R"({ "Name": "Key)") + std::to_string(Index) + R"(", "KeyType": "Int" })";
		}
		return Json + " ] }";
	};
	// The file has to be on disk before LoadAsset asks for it. It shares the folder of the bad
	// files although it is valid.
	FContentTestProject::Get().WriteFile("Content/BadBlackboards/Full.json", Keys(253));
	UBlackboardData* Full = LoadAsset<UBlackboardData>(TEXT("/Game/BadBlackboards/Full"));
	ASSERT_NE(Full, nullptr);
	// Key252 is the last of the 253 own keys, and 2 inherited keys + index 252 = 254, the highest
	// ID in use.
	EXPECT_EQ(Full->GetKeyID(TEXT("Key252")), 254);

	// Kept in a named variable because the row below holds just a pointer into this text, which
	// must stay alive during the call.
	const std::string TooMany = Keys(254);
	// 254 own keys and 2 inherited ones make 256. No single token is at fault, so the position is
	// the start of the asset, 1:1.
	ExpectBadAssets("BadBlackboards", {
		{ "TooMany", TooMany.c_str(), "Content/BadBlackboards/TooMany.json:1:1: a blackboard holds at most 255 keys; TooMany and its parents hold 256" },
	});
}
