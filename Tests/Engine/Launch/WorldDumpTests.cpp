// The world dump's scene components: each actor lists its own, depth first from the root in attachment order, with
// world transforms, visibility and collision; components of other actors attached below stay with their actor, and
// the hash follows a component that moves.

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"
#include "WorldDump.h"

#include "Support/BareWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	// Adds helpers that build an actor's component tree by hand and read the dump back by actor
	// name.
	class WorldDumpTest : public FBareWorldTest
	{
	protected:
		/** A component of the actor, attached to Parent (none: the root, or loose when the actor has one). */
		template <typename T>
		T* AddComponent(AActor* Actor, const char* Name, USceneComponent* Parent, const FVector& RelativeLocation = FVector::ZeroVector)
		{
			// The component is attached or made the root before it is placed and registered, so it
			// registers with its final parent and location. When no parent is given and the actor
			// already has a root, neither branch runs and the component stays loose.
			T* Component = NewObject<T>(Actor, FName(Name));
			if (Parent)
			{
				Component->SetupAttachment(Parent);
			}
			else if (!Actor->GetRootComponent())
			{
				Actor->SetRootComponent(Component);
			}
			Component->SetRelativeLocation(RelativeLocation);
			Component->RegisterComponent();
			return Component;
		}

		// Returns a reference into Actors, so the caller has to keep that value in a variable for
		// as long as the entry is used.
		static const FJsonValue& ActorEntry(const FJsonValue& Actors, const AActor* Actor)
		{
			for (const FJsonValue& Entry : Actors.GetElements())
			{
				if (Entry.Find("Name")->AsString() == std::string(*Actor->GetName()))
				{
					return Entry;
				}
			}
			ADD_FAILURE() << "no entry for " << *Actor->GetName();
			// A missing actor is recorded as a failure without ending the test. The static value
			// gives the returned reference something that outlives the call.
			static const FJsonValue None;
			return None;
		}

		static std::vector<std::string> Names(const FJsonValue& Entry)
		{
			std::vector<std::string> Out;
			for (const FJsonValue& Component : Entry.Find("Components")->GetElements())
			{
				Out.push_back(Component.Find("Name")->AsString());
			}
			return Out;
		}
	};
}

TEST_F(WorldDumpTest, ActorsListTheirSceneComponentsDepthFirstFromTheRoot)
{
	AActor* Holder = Spawn<AActor>();
	USceneComponent* Body = AddComponent<USceneComponent>(Holder, "Body", nullptr);
	// Moved only after Body has become the root, since an actor's transform is that of its root
	// component.
	Holder->SetActorLocation(FVector(100.f, 0.f, 0.f));
	Holder->SetActorRotation(FRotator(0.f, 90.f, 0.f));
	// The holder is turned by 90 degrees, so its forward axis points along world Y. An offset of
	// 10 forward from (100, 0, 0) therefore lands at (100, 10, 0).
	UBoxComponent* Box = AddComponent<UBoxComponent>(Holder, "Box", Body, FVector(10.f, 0.f, 0.f));
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Box->SetHiddenInGame(true);
	USceneComponent* Tip = AddComponent<USceneComponent>(Holder, "Tip", Box, FVector(0.f, 0.f, 5.f));
	Tip->SetVisibility(false);
	// Attached to Body after Box, so it comes behind Box and everything below Box.
	AddComponent<UCapsuleComponent>(Holder, "Arm", Body)->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	AddComponent<USceneComponent>(Holder, "Loose", nullptr, FVector(0.f, 0.f, 50.f));
	// An input component has no transform and is not a scene component, so the dump must leave it
	// out.
	NewObject<UInputComponent>(Holder, FName("Logic"))->RegisterComponent();
	// Another actor's component attached below the holder's box belongs to that actor's list.
	AActor* Rider = Spawn<AActor>();
	// Saddle is Rider's root, but in the attachment tree it hangs below Holder's box. Walking that
	// tree without checking the owner would list it under Holder.
	AddComponent<USceneComponent>(Rider, "Saddle", nullptr)->AttachToComponent(Box, FAttachmentTransformRules::SnapToTargetNotIncludingScale);
	AActor* Empty = Spawn<AActor>();

	const FJsonValue Actors = FWorldDump::DescribeActors(*World);
	const FJsonValue& Entry = ActorEntry(Actors, Holder);
	EXPECT_EQ(Names(Entry), (std::vector<std::string>{ "Body", "Box", "Tip", "Arm", "Loose" })) << "the root's tree, then a loose one; no actor components";
	EXPECT_EQ(Names(ActorEntry(Actors, Rider)), std::vector<std::string>{ "Saddle" });
	EXPECT_TRUE(ActorEntry(Actors, Empty).Find("Components")->GetElements().empty()) << "an actor without components lists none";

	const std::vector<FJsonValue>& Components = Entry.Find("Components")->GetElements();
	// Indexes follow the order checked above: Body 0, Box 1, Tip 2, Arm 3, Loose 4.
	const FJsonValue& BoxEntry = Components[1];
	EXPECT_EQ(BoxEntry.Find("Class")->AsString(), "/Script/Engine.BoxComponent");
	const std::vector<FJsonValue>& BoxLocation = BoxEntry.Find("Location")->GetElements();
	EXPECT_NEAR(BoxLocation[0].AsDouble(), 100.0, 1e-3) << "world locations: the box sits 10 along the turned holder's forward";
	EXPECT_NEAR(BoxLocation[1].AsDouble(), 10.0, 1e-3);
	EXPECT_NEAR(BoxEntry.Find("Rotation")->Find("Yaw")->AsDouble(), 90.0, 1e-3);
	EXPECT_EQ(BoxEntry.Find("Collision")->AsString(), "QueryOnly");
	// Visibility and hidden-in-game are separate flags: the box was only hidden in game, so it
	// still counts as visible.
	EXPECT_TRUE(BoxEntry.Find("Visible")->AsBool());
	EXPECT_TRUE(BoxEntry.Find("HiddenInGame")->AsBool());
	EXPECT_FALSE(Components[2].Find("Visible")->AsBool()) << "the tip is invisible";
	EXPECT_EQ(Components[0].Find("Collision")->AsString(), "NoCollision") << "a scene component that is no primitive does not collide";
	EXPECT_EQ(Components[3].Find("Collision")->AsString(), "QueryAndPhysics");
	// Loose has no parent, so the holder's move and turn do not reach it and its relative height
	// of 50 is also its world height.
	EXPECT_NEAR(Components[4].Find("Location")->GetElements()[2].AsDouble(), 50.0, 1e-3) << "a loose component stands where it was put";

	// Actors is a snapshot taken before the move, so the world has to be described again for the
	// second hash. Moving the tip from 5 to 6 is the only change between the two.
	const FString Before = FWorldDump::HashActors(Actors);
	Tip->SetRelativeLocation(FVector(0.f, 0.f, 6.f));
	EXPECT_NE(FWorldDump::HashActors(FWorldDump::DescribeActors(*World)), Before) << "a component that moves changes the hash";
}
