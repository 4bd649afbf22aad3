/*
 * Loads maps from the test project into a world and checks the actors, values, transforms and
 * attachments that result, then the error text for many kinds of broken map. The fixture activates
 * the project before the base class sets up, and the first three tests all use the Town map, so
 * their expected numbers follow its content. The error test instead writes its own files and gives
 * each case a separate world, so a load that fails partway cannot disturb the next case.
 */
#include "Components/SceneComponent.h"
#include "ContentTestProject.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/WorldSettings.h"
#include "GameMapsSettings.h"
#include "Maps/MapData.h"
#include "Maps/MapLoader.h"
#include "Support/BareWorld.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	class MapLoading : public FBareWorldTest
	{
	protected:
		MapLoading()
			: FBareWorldTest({ .bBeginPlay = false })
		{
		}

		void SetUp() override
		{
			// gtest runs SetUp before each test. Activation comes first so that the project's
			// content is in place when the base class does its part.
			FContentTestProject::Get().Activate();
			FBareWorldTest::SetUp();
		}

		// Searches the world's list in order, skips null entries and returns null when no actor
		// has the name, so callers assert the result before using it.
		AActor* FindActor(const TCHAR* Name) const
		{
			for (AActor* Actor : World->GetActorList())
			{
				if (Actor && Actor->GetFName() == FName(Name))
				{
					return Actor;
				}
			}
			return nullptr;
		}

		static void ExpectNear(const FVector& Actual, const FVector& Expected, const char* What)
		{
			// The tolerance applies to each component and absorbs the rounding that comes from
			// combining parent and child transforms.
			EXPECT_TRUE(Actual.Equals(Expected, 1e-3f)) << What << ": " << *Actual.ToString() << " instead of " << *Expected.ToString();
		}
	};
}

TEST_F(MapLoading, PlacedActorsComeInMapOrderWithTheirValues)
{
	FString Error;
	ASSERT_TRUE(FMapLoader::LoadMap(World, "/Game/Maps/Town", Error)) << *Error;

	const TArray<AActor*>& Actors = World->GetActorList();
	// The world settings actor comes first and the three placed actors follow in map order, so a
	// map's actor n sits at index n + 1.
	ASSERT_EQ(Actors.Num(), 4);
	EXPECT_EQ(Actors[0], World->GetWorldSettings());
	EXPECT_EQ(Actors[1]->GetName(), FString("Lamp"));
	EXPECT_EQ(Actors[2]->GetName(), FString("Cart"));
	EXPECT_EQ(Actors[3]->GetName(), FString("Marker"));
	AActor* Lamp = Actors[1];
	AActor* Cart = Actors[2];
	// The class object carries the asset's name with _C added, inside the package named by the
	// asset path.
	EXPECT_EQ(Lamp->GetClass()->GetPathName(), FString("/Game/Classes/BP_Prop.BP_Prop_C"));
	EXPECT_EQ(Lamp->GetWorld(), World);

	// Lamp stands before Cart in the map, so its owner can only be set once Cart exists as well.
	EXPECT_EQ(Lamp->GetOwner(), Cart) << "a value may name an actor placed later";
	// Lamp ends with Light alone, so its list is not appended to the class's. Cart still has the
	// class's Prop.
	EXPECT_EQ(Lamp->Tags, TArray<FName>({ FName("Light") })) << "tags replace the class's";
	EXPECT_EQ(Cart->Tags, TArray<FName>({ FName("Prop") }));
	EXPECT_FLOAT_EQ(Cart->CustomTimeDilation, 0.5f) << "class values are in place";
	USceneComponent* LampSphere = Cast<USceneComponent>(Lamp->GetDefaultSubobjectByName("Sphere"));
	USceneComponent* CartSphere = Cast<USceneComponent>(Cart->GetDefaultSubobjectByName("Sphere"));
	// Cast gives null for a missing subobject or one of another type, and the assert stops the
	// test before either pointer is used.
	ASSERT_TRUE(LampSphere && CartSphere);
	EXPECT_FALSE(LampSphere->bVisible) << "component values of the instance";
	EXPECT_TRUE(CartSphere->bVisible);
	// Instance values are laid over the class's one property at a time: Lamp's sphere changes
	// bVisible and still has the class's bHiddenInGame.
	EXPECT_TRUE(LampSphere->bHiddenInGame) << "the class's component values stay";

	EXPECT_FLOAT_EQ(World->GetWorldSettings()->KillZ, -5000.f);
	EXPECT_EQ(World->GetWorldSettings()->DefaultGameMode.Get(), AGameModeBase::StaticClass()) << "the map's game mode reaches the world settings";
	// Starts at 1 to pass over the world settings and cover just the placed actors.
	for (int32 Index = 1; Index < Actors.Num(); ++Index)
	{
		EXPECT_TRUE(Actors[Index]->IsActorInitialized()) << *Actors[Index]->GetName();
	}
}

TEST_F(MapLoading, TheMapTransformIsTheRootsWorldTransformAlsoWhenAttached)
{
	FString Error;
	ASSERT_TRUE(FMapLoader::LoadMap(World, "/Game/Maps/Town", Error)) << *Error;
	AActor* Lamp = FindActor("Lamp");
	AActor* Cart = FindActor("Cart");
	ASSERT_TRUE(Lamp && Cart);

	ExpectNear(Cart->GetActorLocation(), FVector(10.f, 20.f, 0.f), "cart location");
	ExpectNear(Cart->GetActorScale3D(), FVector(2.f, 2.f, 2.f), "cart scale");
	// The map gives this location in world space. Attaching Lamp to a moved and scaled parent must
	// not shift it.
	ExpectNear(Lamp->GetActorLocation(), FVector(100.f, 0.f, 50.f), "lamp location, kept through the attachment");
	EXPECT_NEAR(Lamp->GetActorRotation().Yaw, 90.f, 1e-3f);
	// The scale is 1 in the world although the parent's is 2, so attaching must not pass the
	// parent's scale on.
	ExpectNear(Lamp->GetActorScale3D(), FVector(1.f, 1.f, 1.f), "lamp scale: left out, so the class's");
	EXPECT_EQ(Lamp->GetRootComponent()->GetAttachParent(), Cart->GetRootComponent());
	EXPECT_EQ(Lamp->GetRootComponent()->GetAttachSocketName(), FName("Hook"));
	EXPECT_EQ(Lamp->GetAttachParentActor(), Cart);
	// The world offset from the cart divided by its scale of 2: (100 - 10) / 2 = 45, (0 - 20) / 2
	// = -10 and (50 - 0) / 2 = 25.
	ExpectNear(Lamp->GetRootComponent()->RelativeLocation, FVector(45.f, -10.f, 25.f), "lamp relative to the scaled cart");

	ExpectNear(Cast<USceneComponent>(Cart->GetDefaultSubobjectByName("Sphere"))->GetComponentLocation(), FVector(10.f, 20.f, 60.f), "the class's offset below the placed root");
}

TEST_F(MapLoading, TheParsedMapKeepsItsGameModeAndTheHooksReachIt)
{
	FString Error;
	// Needs no world: this gives the parsed form of the map, with Error holding the reason when
	// the result is null.
	const FMapData* Map = FMapLoader::FindMapData("/Game/Maps/Town", Error);
	ASSERT_NE(Map, nullptr) << *Error;
	EXPECT_EQ(Map->MapName, FString("Town"));
	EXPECT_EQ(Map->GetGameModeOverride(), AGameModeBase::StaticClass());
	// Three rather than four, because the world settings are not among the map's placed actors.
	ASSERT_EQ(Map->Actors.Num(), 3);
	EXPECT_EQ(Map->Actors[0].AttachTo, FName("Cart"));

	// The hooks must be set before they are called below, so an unset one ends the test here with
	// a clear failure.
	ASSERT_TRUE(FEngineContentHooks::LoadMap && FEngineContentHooks::MapExists && FEngineContentHooks::GetMapGameMode);
	EXPECT_TRUE(FEngineContentHooks::MapExists("/Game/Maps/Town"));
	EXPECT_FALSE(FEngineContentHooks::MapExists("/Game/Maps/Nowhere"));
	EXPECT_FALSE(FEngineContentHooks::MapExists("/Game/Classes/BP_Prop")) << "a class is no map";
	EXPECT_EQ(FEngineContentHooks::GetMapGameMode("/Game/Maps/Town"), AGameModeBase::StaticClass());
	// Loading through the hook gives the same four actors as calling FMapLoader directly, though
	// the map has already been parsed above.
	ASSERT_TRUE(FEngineContentHooks::LoadMap(World, "/Game/Maps/Town", Error)) << *Error;
	EXPECT_EQ(World->GetActorList().Num(), 4);

	EXPECT_EQ(LoadObject<UObject>(nullptr, "/Game/Maps/Town"), nullptr) << "a map has no object to load";
}

// Each case is one broken asset and the error it must give. The position points at the part to
// blame: the key for an unknown key, the value for a wrong value, the opening brace for a missing
// key. In UnknownKey, "Actor" opens at the 18th character, hence 1:18. An actor is called
// Actors[n] until its name has been accepted and goes by that name afterwards, as NoName and
// NoClass show.
TEST_F(MapLoading, BadMapsGiveTheirPosition)
{
	struct FCase
	{
		// Serves as file name and asset name at once, so it must be unique. BP_Broken must also
		// match the class path used by the BrokenClass case.
		const char* Name;
		const char* Json;
		// The start of the error, not necessarily all of it.
		const char* Expected;
	};
	// SameName collides because actor names ignore case, and its error gives both positions: the
	// second name and the first actor. In AttachIntoLoop, A attaches to B while B and C attach to
	// each other, so A is not part of the loop itself. Following the parents from A never returns
	// to A, which means the check has to stop at any repeated actor and not just at the one it
	// started from.
	const FCase Cases[] = {
		// Found when the map loads
		{ "UnknownKey", R"({ "Type": "Map", "Actor": [] })", "Content/BadMaps/UnknownKey.json:1:18: unknown key \"Actor\" in a Map asset (keys: Type, WorldSettings, GameMode, Actors, Script)" },
		{ "ActorsObject", R"({ "Type": "Map", "Actors": {} })", "Content/BadMaps/ActorsObject.json:1:28: Actors: expected an array of placed actors, found an object" },
		{ "NoName", R"({ "Type": "Map", "Actors": [{ "Class": "/Script/Engine.Actor" }] })", "Content/BadMaps/NoName.json:1:29: Actors[0]: missing key \"Name\"" },
		{ "BadName", R"({ "Type": "Map", "Actors": [{ "Name": "A B", "Class": "/Script/Engine.Actor" }] })", "Content/BadMaps/BadName.json:1:39: Actors[0].Name: \"A B\" is no valid actor name" },
		{ "SameName", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Script/Engine.Actor" }, { "Name": "a", "Class": "/Script/Engine.Actor" }] })", "Content/BadMaps/SameName.json:1:89: Actors[1].Name: another actor is named \"a\" (Content/BadMaps/SameName.json:1:29)" },
		{ "NoClass", R"({ "Type": "Map", "Actors": [{ "Name": "A" }] })", "Content/BadMaps/NoClass.json:1:29: A: missing key \"Class\"" },
		{ "UnknownClass", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Script/Engine.Lamp" }] })", "Content/BadMaps/UnknownClass.json:1:53: A.Class: unknown class /Script/Engine.Lamp" },
		{ "NotActor", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Script/Engine.SceneComponent" }] })", "Content/BadMaps/NotActor.json:1:53: A.Class: class /Script/Engine.SceneComponent is not derived from Actor" },
		{ "NotPlaceable", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Script/Engine.WorldSettings" }] })", "Content/BadMaps/NotPlaceable.json:1:53: A.Class: class WorldSettings is not placeable" },
		{ "Abstract", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Script/Engine.Info" }] })", "Content/BadMaps/Abstract.json:1:53: A.Class: class Info is abstract" },
		{ "Location", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Script/Engine.Actor", "Location": [1, 2] }] })", "Content/BadMaps/Location.json:1:89: A.Location: expected [x, y, z] (3 numbers), found 2 elements" },
		{ "Rotation", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Script/Engine.Actor", "Rotation": [0, 90, 0] }] })", "Content/BadMaps/Rotation.json:1:89: A.Rotation: expected an object {\"Pitch\", \"Yaw\", \"Roll\"}, found an array" },
		{ "Tags", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Script/Engine.Actor", "Tags": ["X", 1] }] })", "Content/BadMaps/Tags.json:1:91: A.Tags[1]: expected a string, found a number" },
		{ "ComponentsArray", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Script/Engine.Actor", "Components": { "Root": [] } }] })", "Content/BadMaps/ComponentsArray.json:1:101: A.Root: expected an object of property values, found an array" },
		{ "AttachUnknown", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Script/Engine.Actor", "AttachTo": "B" }] })", "Content/BadMaps/AttachUnknown.json:1:89: A.AttachTo: no actor of the map is named \"B\"" },
		{ "AttachLoop", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Script/Engine.Actor", "AttachTo": "B" }, { "Name": "B", "Class": "/Script/Engine.Actor", "AttachTo": "A" }] })", "Content/BadMaps/AttachLoop.json:1:89: A.AttachTo: attaching to \"B\" makes a loop of attach parents" },
		{ "AttachIntoLoop", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Script/Engine.Actor", "AttachTo": "B" }, { "Name": "B", "Class": "/Script/Engine.Actor", "AttachTo": "C" }, { "Name": "C", "Class": "/Script/Engine.Actor", "AttachTo": "B" }] })", "Content/BadMaps/AttachIntoLoop.json:1:89: A.AttachTo: attaching to \"B\" makes a loop of attach parents" },
		{ "NamedNone", R"({ "Type": "Map", "Actors": [{ "Name": "none", "Class": "/Script/Engine.Actor" }] })", "Content/BadMaps/NamedNone.json:1:39: Actors[0].Name: \"none\" is no valid actor name" },
		{ "AttachNone", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Script/Engine.Actor", "AttachTo": "None" }] })", "Content/BadMaps/AttachNone.json:1:89: A.AttachTo: \"None\" names no actor" },
		{ "TagNul", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Script/Engine.Actor", "Tags": ["Light\u0000Off"] }] })", "Content/BadMaps/TagNul.json:1:86: A.Tags[0]: \"Light\\u0000Off\" holds a NUL character" },
		{ "SocketNul", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Script/Engine.Actor" }, { "Name": "B", "Class": "/Script/Engine.Actor", "AttachTo": "A", "Socket": "Hook\u0000" }] })", "Content/BadMaps/SocketNul.json:1:154: B.Socket: \"Hook\\u0000\" holds a NUL character" },
		{ "SocketAlone", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Script/Engine.Actor", "Socket": "S" }] })", "Content/BadMaps/SocketAlone.json:1:87: A.Socket: a socket needs an \"AttachTo\" parent" },
		{ "GameMode", R"({ "Type": "Map", "GameMode": "/Script/Engine.Actor" })", "Content/BadMaps/GameMode.json:1:30: GameMode: class /Script/Engine.Actor is not derived from GameModeBase" },
		{ "GameModeTwice", R"({ "Type": "Map", "WorldSettings": { "DefaultGameMode": null }, "GameMode": "/Script/Engine.GameModeBase" })", "Content/BadMaps/GameModeTwice.json:1:76: GameMode: the map names its game mode twice" },
		{ "BrokenClass", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Game/BadMaps/BP_Broken" }] })", "Content/BadMaps/BrokenClass.json:1:53: A.Class: /Game/BadMaps/BP_Broken failed to load: Content/BadMaps/BP_Broken.json:1:70: unknown property \"Lifespan\" of class BP_Broken_C" },
		{ "BP_Broken", R"({ "Type": "Class", "Parent": "/Script/Engine.Actor", "Properties": { "Lifespan": 1 } })", "Content/BadMaps/BP_Broken.json:1:70: unknown property \"Lifespan\" of class BP_Broken_C" },
		{ "JustAClass", R"({ "Type": "Class", "Parent": "/Script/Engine.Actor" })", "/Game/BadMaps/JustAClass is a Class asset (Content/BadMaps/JustAClass.json), not a map" },
		// Found when the map is loaded into a world
		{ "UnknownProperty", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Script/Engine.Actor", "Properties": { "Hidden": true } }] })", "Content/BadMaps/UnknownProperty.json:1:93: unknown property \"Hidden\" of class Actor" },
		{ "UnknownActor", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Script/Engine.Actor", "Properties": { "Owner": "B" } }] })", "Content/BadMaps/UnknownActor.json:1:102: A.Owner: no placed actor or subobject of A is named \"B\"" },
		{ "ActorIsNoPawn", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Script/Engine.Actor", "Properties": { "Instigator": "A" } }] })", "Content/BadMaps/ActorIsNoPawn.json:1:107: A.Instigator: \"A\" is a Actor, not a Pawn" },
		{ "UnknownComponent", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Game/Classes/BP_Prop", "Components": { "Mesh": {} } }] })", "Content/BadMaps/UnknownComponent.json:1:94: unknown component \"Mesh\" of A (BP_Prop_C; components: Root, Sphere)" },
		{ "ComponentValue", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Game/Classes/BP_Prop", "Components": { "Root": { "bVisible": "no" } } }] })", "Content/BadMaps/ComponentValue.json:1:116: A.Root.bVisible: expected a boolean, found a string" },
		{ "NoRoot", R"({ "Type": "Map", "Actors": [{ "Name": "A", "Class": "/Script/Engine.Actor", "Rotation": { "Yaw": 1 } }] })", "Content/BadMaps/NoRoot.json:1:89: A.Rotation: class Actor has no root component to place" },
		{ "WorldSettings", R"({ "Type": "Map", "WorldSettings": { "KillZ": "low" } })", "Content/BadMaps/WorldSettings.json:1:46: WorldSettings.KillZ: expected a number, found a string" },
	};
	FContentTestProject& Project = FContentTestProject::Get();
	// All files are written before the first load because cases depend on each other: BrokenClass
	// names BP_Broken, which comes later in the table. Writing and loading in a single loop would
	// make it fail for a missing file instead of the unknown property.
	for (const FCase& Case : Cases)
	{
		Project.WriteFile("Content/BadMaps/" + std::string(Case.Name) + ".json", Case.Json);
	}
	for (const FCase& Case : Cases)
	{
		// The cases in the second group fail only while the map is being loaded into a world, and
		// nearly all of them place an actor named A. A new world for each case keeps them from
		// meeting what an earlier one left.
		UWorld* CaseWorld = UWorld::CreateWorld(FName(FString("BadMap_") + Case.Name), 1);
		FString Error;
		// EXPECT lets the remaining cases run after a failure and makes sure DestroyWorld below is
		// reached; an ASSERT would leave the function with the world still alive.
		EXPECT_FALSE(FMapLoader::LoadMap(CaseWorld, "/Game/BadMaps/" + FString(Case.Name), Error)) << Case.Name;
		// Case matters here because the messages quote keys and names as authored, such as "none"
		// in NamedNone and "None" in AttachNone.
		EXPECT_TRUE(Error.StartsWith(Case.Expected, ESearchCase::CaseSensitive)) << Case.Name << "\n  gave: " << *Error << "\n  want: " << Case.Expected;
		CaseWorld->DestroyWorld(EEndPlayReason::Quit);
	}
}
