// The game package as content sees it: every type by name with its base, the class flags and configuration sections
// inherited from the engine bases, the enumerators, the delegate signatures, the structures' reflected fields, the
// shared constants, and class defaults that touch nothing while they are built.

#include "CindermarrowConstants.h"
#include "UObject/Class.h"
#include "UObject/Enum.h"
#include "UObject/Function.h"
#include "UObject/ScriptStruct.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/TypeRegistry.h"
#include "UObject/Package.h"
#include "Templates/Casts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
	// Reflected types are looked up as package, dot, name, so the lookups below put this in front
	// of the bare type name.
	constexpr const TCHAR* GamePackage = TEXT("/Script/Cindermarrow");

	// Finds a class by its reflected name, without the C++ prefix letter: "Bullet" becomes
	// "/Script/Cindermarrow.Bullet". FindObject loads nothing, so a class that is not registered
	// gives null, and callers have to check for it.
	UClass* FindGameClass(const char* Name)
	{
		return FindObject<UClass>(*FString::Printf(TEXT("%s.%s"), GamePackage, Name));
	}

	// One expected class. SuperPath names the direct parent with its package, so a class moved one
	// step up or down its hierarchy no longer matches.
	struct FClassCase
	{
		const char* Name;
		const char* SuperPath;
	};

	// Three tests read this table. A new game class needs a row here and a higher count in
	// ThePackageHoldsExactlyTheGameTypes. Rows are sorted by character code, capitals before small
	// letters, so BTTask_ThrowToPlayer comes before BaitDamageType.
	const FClassCase ClassCases[] = {
		{"AltarObject", "/Script/Cindermarrow.PickupableObject"},
		{"AudioActor", "/Script/Engine.Actor"},
		{"AudioManager", "/Script/Engine.Actor"},
		{"BTDecorator_CompareDistances", "/Script/AIModule.BTDecorator_CompareBBEntries"},
		{"BTService_UpdateBanditData", "/Script/AIModule.BTService"},
		{"BTService_UpdateChihuahuaData", "/Script/AIModule.BTService"},
		{"BTService_UpdateMariachiData", "/Script/AIModule.BTService"},
		{"BTService_UpdateMexicanData", "/Script/AIModule.BTService"},
		{"BTService_UpdateRollingSkullData", "/Script/AIModule.BTService"},
		{"BTTask_BackJump", "/Script/AIModule.BTTaskNode"},
		{"BTTask_CalculateDashPoint", "/Script/AIModule.BTTaskNode"},
		{"BTTask_CheckBack", "/Script/AIModule.BTTaskNode"},
		{"BTTask_CheckShootLine", "/Script/AIModule.BTTaskNode"},
		{"BTTask_ChihuahuaJump", "/Script/AIModule.BTTaskNode"},
		{"BTTask_Jump", "/Script/AIModule.BTTaskNode"},
		{"BTTask_MeleeAttack", "/Script/AIModule.BTTaskNode"},
		{"BTTask_OrientToPlayer", "/Script/AIModule.BTTaskNode"},
		{"BTTask_OrientToTeleportPoint", "/Script/AIModule.BTTaskNode"},
		{"BTTask_PreCharge", "/Script/AIModule.BTTaskNode"},
		{"BTTask_SelectNextChihuahuaAttack", "/Script/AIModule.BTTaskNode"},
		{"BTTask_SetSpeed", "/Script/AIModule.BTTaskNode"},
		{"BTTask_SetTargetPoint", "/Script/AIModule.BTTaskNode"},
		{"BTTask_ShootPlayer", "/Script/AIModule.BTTaskNode"},
		{"BTTask_SkullFacePlayer", "/Script/AIModule.BTTaskNode"},
		{"BTTask_SkullJumpAttack", "/Script/AIModule.BTTaskNode"},
		{"BTTask_StraightenSkull", "/Script/AIModule.BTTaskNode"},
		{"BTTask_TeleportTo", "/Script/AIModule.BTTaskNode"},
		{"BTTask_ThrowToPlayer", "/Script/AIModule.BTTaskNode"},
		{"BaitDamageType", "/Script/Engine.DamageType"},
		{"Bandit", "/Script/Cindermarrow.BasicEnemy"},
		{"BasicEnemy", "/Script/Engine.Character"},
		{"BuildingActor", "/Script/Engine.Actor"},
		{"Bullet", "/Script/Engine.Actor"},
		{"BulletCounter", "/Script/Engine.Actor"},
		{"BulletDamageType", "/Script/Engine.DamageType"},
		{"BulletShell", "/Script/Engine.Actor"},
		{"ButterflyFaceIndicator", "/Script/Engine.Actor"},
		{"Chihuahua", "/Script/Cindermarrow.BasicEnemy"},
		{"CindermarrowGameInstance", "/Script/Engine.GameInstance"},
		{"CindermarrowGameModeBase", "/Script/Engine.GameModeBase"},
		{"CustomAudioComponent", "/Script/Engine.AudioComponent"},
		{"DashingCharMovementComponent", "/Script/Engine.CharacterMovementComponent"},
		{"DestructibleActor", "/Script/Engine.Actor"},
		{"DrinkablePickupable", "/Script/Cindermarrow.PickupableObject"},
		{"EnemyAIController", "/Script/AIModule.AIController"},
		{"EnemyPunchDamageType", "/Script/Engine.DamageType"},
		{"ExplosionDamageType", "/Script/Engine.DamageType"},
		{"FaceIndicator", "/Script/Engine.Actor"},
		{"FinalDefenseAltar", "/Script/Engine.Actor"},
		{"FindPlayerQueryContext", "/Script/AIModule.EnvQueryContext"},
		{"FireWeapon", "/Script/Cindermarrow.PickupableObject"},
		{"FocusActor", "/Script/Engine.Actor"},
		{"Gate", "/Script/Engine.Actor"},
		{"GrabPointComponent", "/Script/Engine.SphereComponent"},
		{"Guitar", "/Script/Cindermarrow.MeleeWeapon"},
		{"HealthBracelet", "/Script/Engine.Actor"},
		{"HealthComponent", "/Script/Engine.ActorComponent"},
		{"ImpactEffect", "/Script/Engine.Actor"},
		{"MainDecal", "/Script/Engine.DecalActor"},
		{"Mariachi", "/Script/Cindermarrow.BasicEnemy"},
		{"MeleeWeapon", "/Script/Cindermarrow.PickupableObject"},
		{"Mexican", "/Script/Cindermarrow.BasicEnemy"},
		{"MotionControllerPawn", "/Script/Engine.Pawn"},
		{"MotionControllerProjectilePath", "/Script/Engine.Actor"},
		{"ObjectiveMarker", "/Script/Engine.Actor"},
		{"ObjectiveMarkerManager", "/Script/Engine.Actor"},
		{"OculusTouchController", "/Script/Cindermarrow.PickupableObject"},
		{"ParticleManager", "/Script/Engine.Actor"},
		{"Pickupable", "/Script/CoreUObject.Interface"},
		{"PickupableObject", "/Script/Engine.Actor"},
		{"PlayAudioBlueprintAsyncAction", "/Script/Engine.BlueprintAsyncActionBase"},
		{"PlayerMessageTriggerBox", "/Script/Engine.TriggerBox"},
		{"PoolManager", "/Script/Engine.Actor"},
		{"PoolableActor", "/Script/CoreUObject.Interface"},
		{"PunchDamageType", "/Script/Engine.DamageType"},
		{"RandomSpawnVolume", "/Script/Cindermarrow.Spawner"},
		{"RenderWidgetToTargetPluginBPLibrary", "/Script/Engine.BlueprintFunctionLibrary"},
		{"Revolver", "/Script/Cindermarrow.FireWeapon"},
		{"Rifle", "/Script/Cindermarrow.FireWeapon"},
		{"RollingCharMovementComponent", "/Script/Engine.CharacterMovementComponent"},
		{"RollingSkull", "/Script/Cindermarrow.BasicEnemy"},
		{"ScriptingActorEnablerComponent", "/Script/Engine.SceneComponent"},
		{"ShootingComponent", "/Script/Engine.SceneComponent"},
		{"Shotgun", "/Script/Cindermarrow.FireWeapon"},
		{"SlowMotionActorEnabler", "/Script/Engine.Actor"},
		{"SlowMotionManager", "/Script/Engine.Actor"},
		{"Spawn", "/Script/Cindermarrow.SpawnPoint"},
		{"SpawnArea", "/Script/Cindermarrow.SpawnPoint"},
		{"SpawnManagerList", "/Script/Engine.Actor"},
		{"SpawnManagerVolume", "/Script/Engine.Volume"},
		{"SpawnPoint", "/Script/Cindermarrow.Spawner"},
		{"SpawnVolume", "/Script/Cindermarrow.RandomSpawnVolume"},
		{"Spawner", "/Script/Engine.Actor"},
		{"SpawnerComponent", "/Script/Engine.SceneComponent"},
		{"StunDamageType", "/Script/Engine.DamageType"},
		{"TeleportRotationActor", "/Script/Engine.Actor"},
		{"ThrowableBait", "/Script/Cindermarrow.ThrowableObject"},
		{"ThrowableGrenade", "/Script/Cindermarrow.ThrowableObject"},
		{"ThrowableObject", "/Script/Cindermarrow.PickupableObject"},
		{"ThrowableSkull", "/Script/Cindermarrow.ThrowableGrenade"},
		{"ThrowableStun", "/Script/Cindermarrow.ThrowableObject"},
		{"Trovak", "/Script/Cindermarrow.Spawner"},
		{"UserMotionController", "/Script/Engine.Actor"},
	};
}

TEST(Registration, EveryClassIsFoundByNameWithItsBase)
{
	for (const FClassCase& Case : ClassCases)
	{
		UClass* Class = FindGameClass(Case.Name);
		// A missing class ends the test here, since the lines below use the pointer. The name is
		// streamed because a failure in a loop does not otherwise tell which row it was.
		ASSERT_NE(Class, nullptr) << Case.Name;
		ASSERT_NE(Class->GetSuperClass(), nullptr) << Case.Name;
		// The full path is compared, so a parent of the same name in another package would not
		// pass. For Guitar it has to be "/Script/Cindermarrow.MeleeWeapon", not the
		// PickupableObject further up.
		EXPECT_EQ(Class->GetSuperClass()->GetPathName(), FString(Case.SuperPath)) << Case.Name;
		EXPECT_EQ(Class->GetOutermost()->GetName(), FString(GamePackage)) << Case.Name;
	}
}

TEST(Registration, ThePackageHoldsExactlyTheGameTypes)
{
	int32 Classes = 0;
	int32 Structs = 0;
	int32 Enums = 0;
	int32 Signatures = 0;
	// The registry also holds types of other packages, so each one is filtered by its outermost
	// object before it is counted.
	for (UField* Type : FTypeRegistry::Get().GetAllTypes())
	{
		if (Type->GetOutermost()->GetName() != FString(GamePackage))
		{
			continue;
		}
		// Classes, structures, enumerations and functions are separate branches of UField, so a
		// type raises no more than one of the four counters.
		Classes += Cast<UClass>(Type) ? 1 : 0;
		Structs += Cast<UScriptStruct>(Type) ? 1 : 0;
		Enums += Cast<UEnum>(Type) ? 1 : 0;
		const UFunction* Function = Cast<UFunction>(Type);
		// A function with an owner class is a method. One without an owner is a delegate signature
		// declared at package level, and only those are counted.
		Signatures += (Function && !Function->GetOwnerClass()) ? 1 : 0;
	}
	// Together with the row count below and the lookup test above, this closes the gap in both
	// directions: each row is a registered class, and with 103 rows for 103 classes none is left
	// without a row.
	EXPECT_EQ(Classes, 103);
	// The structure, enumeration and signature tests further down list 9, 5 and 15 names. A new
	// type of one of these kinds has to be added both there and here.
	EXPECT_EQ(Structs, 9);
	EXPECT_EQ(Enums, 5);
	EXPECT_EQ(Signatures, 15);
	EXPECT_EQ(static_cast<int32>(std::size(ClassCases)), 103);
}

TEST(Registration, ClassesKeepTheirEngineBasesFlagsAndSections)
{
	// Each flag in Expected has to be set and each flag in Absent has to be clear. Flags named in
	// neither are not checked, so a row states only what matters for its class.
	struct FFlagCase
	{
		const char* Name;
		const char* ConfigName;
		EClassFlags Expected;
		EClassFlags Absent;
	};
	// Stands in a column that makes no demand on the class; both flag checks below let it through.
	const EClassFlags None = CLASS_None;
	// Some rows work in pairs. Bandit derives from BasicEnemy, which derives from the engine's
	// Character, and both expect "Game", so the section has to pass down two levels. Bullet and
	// BulletShell share the base Actor, yet only Bullet is abstract, so that flag belongs to the
	// class itself.
	const FFlagCase Cases[] = {
		{"CindermarrowGameModeBase", "Game", EClassFlags(CLASS_Transient | CLASS_NotPlaceable), None},
		{"CindermarrowGameInstance", "Game", CLASS_Transient, None},
		{"MotionControllerPawn", "Game", None, CLASS_Transient},
		{"BasicEnemy", "Game", None, CLASS_Abstract},
		{"Bandit", "Game", None, None},
		{"BTTask_SetSpeed", "Game", None, None},
		{"BTService_UpdateBanditData", "Game", None, None},
		{"BTDecorator_CompareDistances", "Game", None, None},
		{"EnemyAIController", "Engine", CLASS_NotPlaceable, None},
		{"BulletDamageType", "Engine", CLASS_Const, None},
		{"StunDamageType", "Engine", CLASS_Const, None},
		{"RollingCharMovementComponent", "Engine", CLASS_Config, None},
		{"DashingCharMovementComponent", "Engine", CLASS_Config, None},
		{"HealthComponent", "Engine", CLASS_DefaultToInstanced, CLASS_Abstract},
		{"SpawnerComponent", "Engine", CLASS_DefaultToInstanced, None},
		{"Bullet", "Engine", CLASS_Abstract, None},
		{"BulletShell", "Engine", None, CLASS_Abstract},
		{"PoolManager", "Engine", None, EClassFlags(CLASS_Abstract | CLASS_NotPlaceable | CLASS_Transient)},
		{"Pickupable", "Engine", EClassFlags(CLASS_Interface | CLASS_MinimalAPI), None},
		{"PoolableActor", "Engine", EClassFlags(CLASS_Interface | CLASS_MinimalAPI), None},
	};
	for (const FFlagCase& Case : Cases)
	{
		UClass* Class = FindGameClass(Case.Name);
		ASSERT_NE(Class, nullptr) << Case.Name;
		EXPECT_EQ(Class->GetConfigName(), FName(Case.ConfigName)) << Case.Name;
		// An empty mask would compare 0 with 0 and pass whatever the flags are, so the comparison
		// is left out for those rows.
		if (Case.Expected != CLASS_None)
		{
			// Compared with the mask and not with zero, so a combination needs all its flags: an
			// interface with CLASS_Interface but not CLASS_MinimalAPI fails.
			EXPECT_TRUE((Class->ClassFlags & Case.Expected) == Case.Expected) << Case.Name;
		}
		EXPECT_FALSE(Class->HasAnyClassFlags(Case.Absent)) << Case.Name;
	}
}

TEST(Registration, EnumerationsListExactlyTheirEnumerators)
{
	struct FEnumCase
	{
		const char* Name;
		// Pairs of name and value in declaration order; the position in this list is the index
		// asked of the UEnum below.
		std::vector<std::pair<std::string, int64>> Enumerators;
	};
	// Values are written out because they need not follow the index: in EAudioTrack, AT_Music_1
	// has index 1 but value 10, and AT_SFX_1 has index 4 but value 30.
	const FEnumCase Cases[] = {
		{"EBooleanEnum", {{"EBooleanEnum_False", 0}, {"EBooleanEnum_True", 1}}},
		{"EEnemyStateEnum", {{"EnemyState_Normal", 0}, {"EnemyState_Stunned", 1}, {"EnemyState_Baited", 2}}},
		{"EChihuahuaStateEnum", {{"ChihuahuaState_Swank", 0}, {"ChihuahuaState_Charge", 1}, {"ChihuahuaState_Jump", 2},
			{"ChihuahuaState_JumpBack", 3}, {"ChihuahuaState_EnterCombat", 4}}},
		{"EControllerTouchHint", {{"CTH_Grab", 0}, {"CTH_Shoot", 1}, {"CTH_SlowMotion", 2}, {"CTH_Teleport", 3}}},
		{"EAudioTrack", {{"AT_Ignore", 0}, {"AT_Music_1", 10}, {"AT_Music_2", 11}, {"AT_Music_3", 12}, {"AT_SFX_1", 30},
			{"AT_SFX_2", 31}, {"AT_SFX_3", 32}, {"AT_SFX_4", 33}, {"AT_SFX_5", 34}, {"AT_Custom_1", 100},
			{"AT_Custom_2", 101}, {"AT_Custom_3", 102}}},
	};
	for (const FEnumCase& Case : Cases)
	{
		UEnum* Enum = FindObject<UEnum>(*FString::Printf(TEXT("%s.%s"), GamePackage, Case.Name));
		ASSERT_NE(Enum, nullptr) << Case.Name;
		// The sizes must agree before the loop, which runs to NumEnums and would otherwise read
		// past the end of Enumerators. It also means that any extra entry, such as an added
		// maximum, is an error.
		ASSERT_EQ(Enum->NumEnums(), static_cast<int32>(Case.Enumerators.size())) << Case.Name;
		for (int32 Index = 0; Index < Enum->NumEnums(); ++Index)
		{
			EXPECT_EQ(Enum->GetNameStringByIndex(Index), FString(Case.Enumerators[Index].first.c_str())) << Case.Name;
			EXPECT_EQ(Enum->GetValueByIndex(Index), Case.Enumerators[Index].second) << Case.Name;
		}
	}
}

TEST(Registration, DelegateSignaturesLiveAtPackageLevel)
{
	// Names as declared, without the suffix that reflection adds. The lookup appends it, so
	// "OnEaten" is searched as "/Script/Cindermarrow.OnEaten__DelegateSignature".
	const char* Names[] = {"PlayerDeath", "AddEnemyCount", "OnActorEnabledEvent", "OnActorDisabledEvent", "OnActorDeath",
		"DonePlayingOutputPin", "OnEaten", "ProjectilePathEvent", "PlayerTeleportedEvent", "OnGrabPickup",
		"OnReleasePickup", "AltarObjectPicked", "ActorSpawnedEvent", "DoneSpawningEvent",
		"AllSpawnedActorsDestroyedEvent"};
	for (const char* Name : Names)
	{
		UFunction* Signature =
			FindObject<UFunction>(*FString::Printf(TEXT("%s.%s__DelegateSignature"), GamePackage, Name));
		ASSERT_NE(Signature, nullptr) << Name;
		// No owner means that the delegate was declared outside any class, the same test by which
		// the count of 15 above is made.
		EXPECT_EQ(Signature->GetOwnerClass(), nullptr) << Name;
		// Both flags are required, so a single-cast delegate, which lacks the multicast flag, does
		// not pass.
		EXPECT_TRUE(Signature->HasAllFunctionFlags(FUNC_Delegate | FUNC_MulticastDelegate)) << Name;
		// ActorSpawnedEvent is the one signature here with a parameter; the other names must
		// report 0.
		const bool bHasParameter = std::string(Name) == "ActorSpawnedEvent";
		EXPECT_EQ(Signature->NumParms(), bHasParameter ? 1 : 0) << Name;
	}
	UFunction* Spawned = FindObject<UFunction>(TEXT("/Script/Cindermarrow.ActorSpawnedEvent__DelegateSignature"));
	ASSERT_NE(Spawned, nullptr);
	// CastField gives null both when no property has this name and when it is not an object
	// reference, so the assert below covers the two cases.
	FObjectPropertyBase* Parameter = CastField<FObjectPropertyBase>(Spawned->FindPropertyByName(FName("SpawnedActor")));
	ASSERT_NE(Parameter, nullptr);
	// Reflected class names carry no prefix letter, so AActor is expected as "Actor".
	EXPECT_EQ(Parameter->PropertyClass->GetName(), FString("Actor"));
}

TEST(Registration, StructuresReflectTheirListedFields)
{
	struct FStructCase
	{
		const char* Name;
		// Compared as a whole vector, so the names, their number and their order all count. Moving
		// a member within its structure fails the test.
		std::vector<std::string> Fields;
	};
	// Only reflected members belong here. The pool tests use IdleActors of FActorPool, and the
	// constants test reads InstructionIdx of the spawner reference, yet neither is listed:
	// reflecting one of them would make the lists differ. Spelling counts as well, as in
	// PosibleItems.
	const FStructCase Cases[] = {
		{"ActorPool", {"ActorType", "NumberOfActors"}},
		{"SpawnerRef", {"Spawner"}},
		{"SlowMotionSetting",
			{"TimeDilationDuration", "TimeDilationSlowdownTarget", "TimeDilationSlowdownSpeed", "TimeDilationSpeedupSpeed"}},
		{"ProjectilePathResult", {"TracePoints", "bFoundHitLocation", "HitLocation", "DestinationLocation",
			"DestinationRotation", "bShowCylinder", "HitActor"}},
		{"SpawnInstruction", {"ActorType", "SpawnDelay", "TimeBetweenSpawns", "NumberOfActors", "MaxNumberOfActorsInScene",
			"FirstSpawnTimeFromStart", "LastSpawnTimeFromStart"}},
		{"RandomDrop", {"NumberItemsDrop", "NoneSpawnChance", "PosibleItems"}},
		{"DropChance", {"SpawnChance", "AccumSpawnChance", "PreviousSpawnChance"}},
		{"BanditWeapon", {"WeaponMesh", "HoldWeaponAnim", "DropActorClass"}},
		{"JumpDestinationResult",
			{"TracePoints", "NavMeshLocation", "TraceLocation", "bFoundJumpDestination", "bFoundNavMeshPoint"}},
	};
	for (const FStructCase& Case : Cases)
	{
		UScriptStruct* Struct = FindObject<UScriptStruct>(*FString::Printf(TEXT("%s.%s"), GamePackage, Case.Name));
		ASSERT_NE(Struct, nullptr) << Case.Name;
		// Without a parent structure there are no inherited fields, so the list gathered below is
		// the structure's own.
		EXPECT_EQ(Struct->GetSuperStruct(), nullptr) << Case.Name;
		std::vector<std::string> Actual;
		for (const FProperty* Property : Struct->GetProperties())
		{
			// The property name is copied into a std::string so that the vectors compare directly
			// and a failure prints both lists.
			Actual.push_back(std::string(*Property->GetName()));
		}
		EXPECT_EQ(Actual, Case.Fields) << Case.Name;
	}
}

TEST(Registration, SharedConstantsHoldTheirValuesAndAreBuiltOnce)
{
	EXPECT_EQ(CindermarrowConstants::PlayerKeyName(), FName("Player"));
	EXPECT_EQ(CindermarrowConstants::EnemyStateKeyName(), FName("EnemyState"));
	EXPECT_EQ(CindermarrowConstants::BaitTargetKeyName(), FName("BaitTarget"));
	EXPECT_EQ(CindermarrowConstants::RootMeshComponentName(), FName("RootMeshComp"));
	EXPECT_EQ(CindermarrowConstants::RootMeshComponentName().ToString(), FString("RootMeshComp"));
	EXPECT_EQ(CindermarrowConstants::EmptySpawnerRef().Spawner, nullptr);
	// The empty reference uses -1 because 0 would be a usable index, that of a first instruction.
	EXPECT_EQ(CindermarrowConstants::EmptySpawnerRef().InstructionIdx, -1);
	// Addresses are compared, not values: each call has to return a reference to the same object,
	// which equal but newly built objects would not satisfy.
	EXPECT_EQ(&CindermarrowConstants::PlayerKeyName(), &CindermarrowConstants::PlayerKeyName());
	EXPECT_EQ(&CindermarrowConstants::EmptySpawnerRef(), &CindermarrowConstants::EmptySpawnerRef());
}

TEST(Registration, ClassDefaultsTouchNoWorldServiceOrAsset)
{
	// The counters are static, so tests that ran earlier in the same process may have raised them.
	// The readings are kept and compared at the end instead of expecting 0.
	const int32 AssetLoads = FConstructionWatch::AssetLoads;
	const int32 WorldsCreated = FConstructionWatch::WorldsCreated;
	const int32 ServiceRegistrations = FConstructionWatch::ServiceRegistrations;
	for (const FClassCase& Case : ClassCases)
	{
		UClass* Class = FindGameClass(Case.Name);
		ASSERT_NE(Class, nullptr) << Case.Name;
		// The default object may already exist from before the counters were read, so finding it
		// says nothing about what its constructor did; the new instance further down covers that.
		EXPECT_NE(Class->GetDefaultObject(), nullptr) << Case.Name;
		// NewObject cannot make instances of abstract classes or interfaces, so for those the test
		// stops at the default object. Bullet, for example, gets no instance.
		if (Class->HasAnyClassFlags(EClassFlags(CLASS_Abstract | CLASS_Interface)))
		{
			continue;
		}
		// A fresh instance runs the constructor again, outside any world.
		UObject* Instance = NewObject<UObject>(GetTransientPackage(), Class);
		ASSERT_NE(Instance, nullptr) << Case.Name;
		// Nothing uses the instance after this, and the mark lets garbage collection take it.
		Instance->MarkPendingKill();
	}
	// Compared once, after the whole table has been built, so a difference shows that some
	// constructor loaded an asset but not which class it belongs to.
	EXPECT_EQ(FConstructionWatch::AssetLoads, AssetLoads);
	EXPECT_EQ(FConstructionWatch::WorldsCreated, WorldsCreated);
	EXPECT_EQ(FConstructionWatch::ServiceRegistrations, ServiceRegistrations);
}
