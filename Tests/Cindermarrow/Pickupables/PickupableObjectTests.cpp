// Pickupable objects as the hands and the pools use them: per-hand selection, being held and released, the grab
// socket each hand takes, impacts that turn into point damage, the damage they ignore, falling out of the world,
// and leaving and entering a pool.

#include "Core/Placeables/Pickupables/PickupableObject.h"

#include "CharacterTestTypes.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Audio/AudioActor.h"
#include "Core/Components/GrabPointComponent.h"
#include "Core/Damage/HealthComponent.h"
#include "Core/Pool/PoolManager.h"
#include "DamageTestTypes.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/WorldSettings.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundWave.h"
#include "UObject/EventOverrides.h"
#include "UObject/Package.h"
#include "UObject/ReflectionCall.h"
#include "UObject/UObjectGlobals.h"

#include "Cindermarrow/Characters/PlayerTest.h"
#include "Cindermarrow/GameFramework/Spawning/SpawningTest.h"

namespace
{
	/** The spawner tests' world, for its pools. */
	class PickupableObjectTest : public FSpawningTest
	{
	protected:
		// Runs after a failed assertion too, so calls recorded in the global registry never reach
		// the next test's counts.
		void TearDown() override
		{
			FEventOverrides::Get().ClearRecorded();
			FSpawningTest::TearDown();
		}

		/** A hand of that side, as the pawn sets one up. */
		ACharacterTestHand* SpawnHand(EControllerHand Side) const
		{
			// The pickup reports its holder's side through GetHand, so Hand must be set before the
			// hand is passed to OnPickedUp.
			ACharacterTestHand* Hand = Spawn<ACharacterTestHand>();
			Hand->Hand = Side;
			return Hand;
		}

		// As a fixture member it outlives the test body and TearDown, so the project's collision
		// profiles stay in place for the whole test.
		FScopedProjectCollision Collision;
	};

	// The sockets carry nothing but their names, which is enough for the lookup by name. An empty
	// list gives a mesh without sockets.
	UStaticMesh* MeshWithSockets(std::initializer_list<const TCHAR*> Names)
	{
		UStaticMesh* Mesh = NewObject<UStaticMesh>(GetTransientPackage());
		for (const TCHAR* Name : Names)
		{
			FStaticMeshSocket Socket;
			Socket.SocketName = FName(Name);
			Mesh->Sockets.Add(Socket);
		}
		return Mesh;
	}

	/** A mesh with a ball of collision, so that a body simulates. */
	UStaticMesh* BallMesh()
	{
		UStaticMesh* Mesh = NewObject<UStaticMesh>(GetTransientPackage());
		FKSphereElem Ball;
		Ball.Radius = 10.f;
		Mesh->AggGeom.SphereElems.Add(Ball);
		// The bounds are computed from the collision shapes, so this has to follow the adding of
		// the ball.
		Mesh->CalculateBoundsFromGeometry();
		return Mesh;
	}

	// A blocking hit as the engine would report it. With a null Other both actor and component
	// stay null, which stands for striking something that is no actor.
	FHitResult HitAgainst(AActor* Other, const FVector& ImpactNormal)
	{
		FHitResult Hit;
		Hit.bBlockingHit = true;
		Hit.Actor = Other;
		Hit.Component = Other ? Cast<UPrimitiveComponent>(Other->GetRootComponent()) : nullptr;
		Hit.ImpactPoint = FVector(10.f, 0.f, 0.f);
		Hit.ImpactNormal = ImpactNormal;
		return Hit;
	}
}

// The object keeps one selection for the left hand and one for the right. Any value other than
// Left, such as Special_1, AnyHand or Pad here, acts on or asks for the right one.
TEST_F(PickupableObjectTest, EachHandSelectsOnItsOwnAndEveryOtherHandValueCountsAsTheRight)
{
	APickupableObject* Pickup = Spawn<APickupableObject>();
	struct FStep
	{
		const char* Name;
		TFunction<void()> Do;
		bool bLeft;
		bool bRight;
	};
	// The steps run on one object and each expectation includes what the earlier ones left behind,
	// so their order matters. Deselecting the left, for instance, must leave the right selection
	// in place.
	const FStep Steps[] = {
		{ "left selects", [&] { Pickup->OnSelected(EControllerHand::Left); }, true, false },
		{ "right selects", [&] { Pickup->OnSelected(EControllerHand::Right); }, true, true },
		{ "left deselects", [&] { Pickup->OnDeselected(EControllerHand::Left); }, false, true },
		{ "another value deselects the right", [&] { Pickup->OnDeselected(EControllerHand::Special_1); }, false, false },
		{ "any hand selects the right", [&] { Pickup->OnSelected(EControllerHand::AnyHand); }, false, true },
		{ "left selects again", [&] { Pickup->OnSelected(EControllerHand::Left); }, true, true },
		{ "reset forgets both", [&] { Pickup->ResetSelection(); }, false, false },
	};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.Name);
		Step.Do();
		EXPECT_EQ(Pickup->IsSelectedByHand(EControllerHand::Left), Step.bLeft);
		EXPECT_EQ(Pickup->IsSelectedByHand(EControllerHand::Right), Step.bRight);
		EXPECT_EQ(Pickup->IsSelectedByHand(EControllerHand::Pad), Step.bRight);
		// The object counts as selected while at least one hand selects it, so one hand letting go
		// does not end the other's selection.
		EXPECT_EQ(Pickup->IsSelected(), Step.bLeft || Step.bRight);
	}
}

// Follows one object through a grab and a drop. Holding it moves the mesh to the in-hand profile
// and switches the grab point's collision off; dropping it puts both back.
TEST_F(PickupableObjectTest, AHeldObjectKnowsItsHandSwitchesProfilesPlaysItsGrabSoundAndRaisesItsEvents)
{
	SpawnPools({});
	APickupableObject* Pickup = Spawn<APickupableObject>(FVector(100.f, 0.f, 50.f));
	Pickup->GrabObjectSound = NewObject<USoundWave>(GetTransientPackage());
	UPickupTestListener* Listener = NewObject<UPickupTestListener>(GetTransientPackage());
	Pickup->OnGrabPickup.AddDynamic(Listener, &UPickupTestListener::OnGrab);
	Pickup->OnReleasePickup.AddDynamic(Listener, &UPickupTestListener::OnRelease);
	// The grab sound is an audio actor attached to the pickup, so counting attached audio actors
	// counts the sounds played.
	const auto SoundsOnPickup = [Pickup]
	{
		TArray<AActor*> Attached;
		Pickup->GetAttachedActors(Attached);
		return Attached.FilterByPredicate([](AActor* Actor) { return Actor->IsA<AAudioActor>(); }).Num();
	};

	EXPECT_FALSE(Pickup->GetIsPickedUp());
	// AnyHand is the answer for an object that is not held, so a caller must not read it as a real
	// side.
	EXPECT_EQ(Pickup->GetHand(), EControllerHand::AnyHand) << "nobody holds it";

	Pickup->OnPickedUp(SpawnHand(EControllerHand::Left));
	EXPECT_TRUE(Pickup->GetIsPickedUp());
	// Looked up by name through reflection, so the function has to stay exposed under this name.
	EXPECT_TRUE(CallFunctionByName<bool>(Pickup, FName("GetIsPickedUp"))) << "content asks the same";
	EXPECT_EQ(Pickup->GetHand(), EControllerHand::Left);
	EXPECT_EQ(Pickup->MeshComponent->GetCollisionProfileName(), FName("PickupableOnHand"));
	EXPECT_EQ(Pickup->GrabPointComponent->GetCollisionProfileName(), FName("NoCollision"));
	EXPECT_EQ(SoundsOnPickup(), 1);
	EXPECT_EQ(Listener->Grabs, 1);
	EXPECT_EQ(Listener->Releases, 0);

	Pickup->OnDropped();
	EXPECT_FALSE(Pickup->GetIsPickedUp());
	EXPECT_EQ(Pickup->GetHand(), EControllerHand::AnyHand);
	EXPECT_EQ(Pickup->MeshComponent->GetCollisionProfileName(), FName("Pickupable"));
	EXPECT_EQ(Pickup->GrabPointComponent->GetCollisionProfileName(), FName("GrabPoint"));
	// Still 1 because the actor from the grab remains attached; a sound on the drop would make it
	// 2.
	EXPECT_EQ(SoundsOnPickup(), 1) << "a drop plays nothing";
	EXPECT_EQ(Listener->Releases, 1);
}

TEST_F(PickupableObjectTest, EachHandGrabsAtItsOwnSocketElseTheSharedOneAndTheFirstAnswerIsKept)
{
	struct FCase
	{
		const char* Name;
		std::initializer_list<const TCHAR*> Sockets;
		FName Left;
		FName Right;
		FName Other;
	};
	const FName Shared("grab_handle");
	const FName LeftHandle("grab_handle_left");
	const FName RightHandle("grab_handle_right");
	// Left and right look for their own socket first and then for the shared one; any other value
	// looks only for the shared one. With just the left socket, the right hand gets None instead
	// of borrowing it.
	const FCase Cases[] = {
		{ "all three", { TEXT("grab_handle_left"), TEXT("grab_handle_right"), TEXT("grab_handle") }, LeftHandle, RightHandle, Shared },
		{ "only the shared one", { TEXT("grab_handle") }, Shared, Shared, Shared },
		{ "only the left one", { TEXT("grab_handle_left") }, LeftHandle, NAME_None, NAME_None },
		{ "none", {}, NAME_None, NAME_None, NAME_None },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A new pickup for each case, since the names found for an earlier mesh would be kept.
		APickupableObject* Pickup = Spawn<APickupableObject>();
		Pickup->MeshComponent->SetStaticMesh(MeshWithSockets(Case.Sockets));
		EXPECT_EQ(Pickup->GetGrabHandleName(EControllerHand::Left), Case.Left);
		EXPECT_EQ(Pickup->GetGrabHandleName(EControllerHand::Right), Case.Right);
		EXPECT_EQ(Pickup->GetGrabHandleName(EControllerHand::AnyHand), Case.Other);
	}

	// A hand asked before a socket exists keeps its None; a hand not asked yet finds the socket.
	APickupableObject* Pickup = Spawn<APickupableObject>();
	EXPECT_EQ(Pickup->GetGrabHandleName(EControllerHand::Right), NAME_None);
	Pickup->MeshComponent->SetStaticMesh(MeshWithSockets({ TEXT("grab_handle") }));
	// None is remembered like any other answer, so a mesh has to be set before a hand first asks.
	// The left hand asks only now and finds the shared socket.
	EXPECT_EQ(Pickup->GetGrabHandleName(EControllerHand::Right), NAME_None);
	EXPECT_EQ(Pickup->GetGrabHandleName(EControllerHand::Left), Shared);
}

// Hits and overlaps end in the same point damage and differ only in the direction passed on: the
// impulse as it is for a hit, the reversed impact normal for an overlap.
TEST_F(PickupableObjectTest, ImpactsDealPointDamageAlongTheHitDirectionAndAlwaysReachContent)
{
	APickupableObject* Pickup = Spawn<APickupableObject>();
	Pickup->Damage = 7.f;
	Pickup->DamageType = UDamageTestDamageType::StaticClass();
	ADamageTestActor* Victim = Spawn<ADamageTestActor>(FVector(50.f, 0.f, 0.f));
	UDamageTestListener* Listener = NewObject<UDamageTestListener>(GetTransientPackage());
	Listener->Watch(Victim);
	UPrimitiveComponent* Mesh = Pickup->MeshComponent;

	struct FCase
	{
		const char* Name;
		TFunction<void()> Impact;
		FVector Direction;
	};
	const FVector Normal(0.f, 0.f, 1.f);
	// The hit passes (300, 0, 0) unchanged, not normalised. The overlap has no impulse, so the
	// normal (0, 0, 1) becomes (0, 0, -1).
	const FCase Cases[] = {
		{ "a hit passes the engine's impulse", [&] { UPrimitiveComponent::InjectHit(Mesh, Victim->Sphere, FVector(300.f, 0.f, 0.f), HitAgainst(Victim, Normal)); }, FVector(300.f, 0.f, 0.f) },
		{ "an overlap passes the negated sweep normal", [&] { Mesh->OnComponentBeginOverlap.Broadcast(Mesh, Victim, Victim->Sphere, 0, true, HitAgainst(Victim, Normal)); }, -Normal },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Cleared for every case, so exactly one damage record and one content call must come from
		// this impact alone.
		Listener->Records.Reset();
		FEventOverrides::Get().ClearRecorded();
		Case.Impact();
		const TArray<FDamageTestRecord> Points = Listener->OfKind(FName("Point"));
		ASSERT_EQ(Points.Num(), 1);
		EXPECT_EQ(Points[0].Damage, 7.f);
		EXPECT_TRUE(Points[0].ShotFromDirection.Equals(Case.Direction)) << *Points[0].ShotFromDirection.ToString();
		EXPECT_EQ(Points[0].DamageCauser, Pickup);
		// The pickup names itself as the causer but gives no instigating controller.
		EXPECT_EQ(Points[0].InstigatedBy, nullptr);
		EXPECT_TRUE(Points[0].DamageType && Points[0].DamageType->IsA<UDamageTestDamageType>());
		EXPECT_EQ(FEventOverrides::Get().CountCalls(FName("ReceiveOnHit"), Pickup), 1);
	}

	// Striking something that is no actor damages nothing, and content still hears of it.
	Listener->Records.Reset();
	FEventOverrides::Get().ClearRecorded();
	// Neither actor nor component is given, so the handler must skip the damage without skipping
	// the content event.
	UPrimitiveComponent::InjectHit(Mesh, nullptr, FVector(300.f, 0.f, 0.f), HitAgainst(nullptr, Normal));
	EXPECT_EQ(Listener->Records.Num(), 0);
	EXPECT_EQ(FEventOverrides::Get().CountCalls(FName("ReceiveOnHit"), Pickup), 1);
}

// The pickup answers with the full amount, 40 and then 25, although its health stays the same. A
// caller therefore cannot tell from the returned value whether any health was lost.
TEST_F(PickupableObjectTest, DamageOfAnyKindLeavesAPickupUntouchedAndComesBackWhole)
{
	APickupableObject* Pickup = Spawn<APickupableObject>();
	UDamageTestListener* Listener = NewObject<UDamageTestListener>(GetTransientPackage());
	Listener->Watch(Pickup);
	const float Health = Pickup->HealthComponent->Health;
	const FHitResult Hit;
	EXPECT_EQ(UGameplayStatics::ApplyPointDamage(Pickup, 40.f, FVector(1.f, 0.f, 0.f), Hit, nullptr, nullptr, UDamageTestDamageType::StaticClass()), 40.f);
	EXPECT_EQ(UGameplayStatics::ApplyDamage(Pickup, 25.f, nullptr, nullptr, nullptr), 25.f);
	EXPECT_EQ(Pickup->HealthComponent->Health, Health);
	EXPECT_EQ(Listener->Records.Num(), 0) << "the engine's damage notifications are not raised";
}

TEST_F(PickupableObjectTest, APickupFallingOutOfTheWorldGoesBackToItsPoolInsteadOfBeingDestroyed)
{
	World->GetWorldSettings()->KillZ = -1000.f;
	APoolManager* Manager = SpawnPools({ { APickupableObject::StaticClass(), 1 } });
	APickupableObject* Pooled = Cast<APickupableObject>(APoolManager::GetFromPool(APickupableObject::StaticClass()));
	ASSERT_NE(Pooled, nullptr);
	// A subclass of the pooled class. The pool is made for APickupableObject only, so this one has
	// no pool to go to, even though its base class has one.
	APickupableObject* Unpooled = Spawn<ACharacterTestPickup>();
	ASSERT_TRUE(Manager->ActorPools.Contains(TSubclassOf<AActor>(APickupableObject::StaticClass())));

	for (APickupableObject* Pickup : { Pooled, Unpooled })
	{
		Pickup->MeshComponent->SetStaticMesh(BallMesh());
		ASSERT_TRUE(Pickup->MeshComponent->IsSimulatingPhysics());
		// Well below the kill height of -1000, so a single tick is enough to notice it.
		Pickup->SetActorLocation(FVector(0.f, 0.f, -2000.f));
	}
	Tick();
	EXPECT_TRUE(IsValid(Pooled));
	EXPECT_TRUE(Pooled->IsHidden()) << "back in its pool";
	EXPECT_FALSE(Pooled->IsEnabled());
	// The pool holds one object, so getting this same one back shows that it had really been
	// returned.
	EXPECT_EQ(APoolManager::GetFromPool(APickupableObject::StaticClass()), Pooled) << "and handed out again";
	EXPECT_TRUE(IsValid(Unpooled)) << "a pickup of a class without a pool is left alone";
	EXPECT_FALSE(Unpooled->IsHidden());
}

TEST_F(PickupableObjectTest, LeavingAPoolRestoresHealthAndEnteringItReleasesTheObjectFromEveryHand)
{
	SpawnPools({ { APickupableObject::StaticClass(), 1 } });
	APickupableObject* Pickup = Cast<APickupableObject>(APoolManager::GetFromPool(APickupableObject::StaticClass()));
	ASSERT_NE(Pickup, nullptr);
	EXPECT_TRUE(Pickup->IsEnabled());
	UPickupTestListener* Listener = NewObject<UPickupTestListener>(GetTransientPackage());
	Pickup->OnReleasePickup.AddDynamic(Listener, &UPickupTestListener::OnRelease);

	ACharacterTestHand* Hand = SpawnHand(EControllerHand::Right);
	// The left hand selects while the right one holds, so the return has to clear the state of
	// both hands.
	Pickup->OnSelected(EControllerHand::Left);
	Pickup->OnPickedUp(Hand);
	// Set by the test, because OnPickedUp is called directly here instead of through the hand's
	// own grab. The return must find this link and clear it.
	Hand->AttachedObject = Pickup;
	// Goes straight to the health component, since damage dealt to the actor would leave its
	// health untouched.
	Pickup->HealthComponent->TakeDamage(60.f);

	// The timer target that sends pickups back by name.
	CallFunctionByName(Pickup, FName("ReturnToPool"));
	EXPECT_FALSE(Pickup->IsEnabled());
	EXPECT_FALSE(Pickup->IsSelected());
	EXPECT_FALSE(Pickup->GetIsPickedUp());
	EXPECT_EQ(Hand->AttachedObject, nullptr) << "the hand dropped it";
	// Exactly one release: the hand letting go and the pool taking the object back must not each
	// announce it.
	EXPECT_EQ(Listener->Releases, 1);
	EXPECT_EQ(Pickup->MeshComponent->GetCollisionProfileName(), FName("Pickupable"));

	ASSERT_EQ(APoolManager::GetFromPool(APickupableObject::StaticClass()), Pickup);
	// Health is checked only after the object has left the pool again, because that is the step
	// that restores it; the damage of 60 is gone by then.
	EXPECT_EQ(Pickup->HealthComponent->Health, Pickup->HealthComponent->MaxHealth);
}
