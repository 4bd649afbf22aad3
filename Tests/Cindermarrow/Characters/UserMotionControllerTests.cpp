// The hands as the player uses them: what a hand is made of, selecting by pointing and by touch, grabbing a pickup
// and carrying it, letting go (early, or late with the hand's speed), throwing along the throw arc, what a pickup
// that goes back to its pool leaves behind; punching, the trigger, and the damage a hand passes to the pawn.

#include "AudioDevice.h"
#include "Components/ArrowComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Core/Characters/BasicEnemy.h"
#include "Core/Characters/MotionControllerProjectilePath.h"
#include "Core/Components/GrabPointComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Core/Damage/PunchDamageType.h"
#include "DamageTestTypes.h"
#include "Engine/DamageEvents.h"
#include "GameFramework/WorldSettings.h"
#include "Haptics/HapticFeedbackEffect_Base.h"
#include "MotionControllerComponent.h"
#include "PaperSpriteComponent.h"
#include "PhysicsEngine/PhysicsHandleComponent.h"
#include "Sound/AudioRecorder.h"
#include "Sound/SoundWave.h"

#include "HandTest.h"

namespace
{
	/** The right controller still at the location, pointing forward (+X). */
	TArray<FInputSessionPose> RightStill(const FVector& Location = FVector(20.f, 25.f, 110.f))
	{
		// With a single pose and no later one to move towards, the controller stays put for the
		// whole session.
		return { { .Time = 0.f, .Location = Location } };
	}

	UHapticFeedbackEffect_Base* NewEffect()
	{
		// Each call makes a separate object, so HapticPlays can tell by the pointer which effect
		// was played.
		return NewObject<UHapticFeedbackEffect_Base>(GetTransientPackage());
	}

	/** Gives every hand spawned meanwhile a selection haptic; restores the class default's selection haptic at the end of a test. */
	struct FScopedSelectionHaptic
	{
		// A hand takes its effect from the class default when it is spawned, so this scope has to
		// open before the FHandLevel that spawns the hands.
		explicit FScopedSelectionHaptic(UHapticFeedbackEffect_Base* Effect) { GetMutableDefault<AUserMotionController>()->OnSelectedHapticEffect = Effect; }
		// Writes null and not the value found at the start, so two of these scopes cannot be
		// nested.
		~FScopedSelectionHaptic() { GetMutableDefault<AUserMotionController>()->OnSelectedHapticEffect = nullptr; }
	};
}

TEST(UserMotionControllerTests, ContentFindsTheNamedComponentsWhereItExpectsThem)
{
	// Reads the class default object, so no level or session is needed and nothing has begun play.
	const AUserMotionController* Hand = GetDefault<AUserMotionController>();
	const struct
	{
		USceneComponent* Component;
		const TCHAR* Name;
		// Null stands for a component without a parent, which is the root.
		const TCHAR* Parent;
		// Null means that the profile is not checked for this row.
		const TCHAR* Profile;
	} Cases[] = {
		{ Hand->MotionController, TEXT("MotionController"), nullptr, TEXT("NoCollision") },
		{ Hand->HandMeshHolder, TEXT("HandMeshHolder"), TEXT("MotionController"), nullptr },
		{ Hand->HandMesh, TEXT("HandMesh"), TEXT("HandMeshHolder"), TEXT("NoCollision") },
		{ Hand->GrabDirection, TEXT("GrabDirection"), TEXT("HandMesh"), nullptr },
		{ Hand->SphereOverlap, TEXT("SphereOverlap"), TEXT("MotionController"), TEXT("GrabOverlap") },
		{ Hand->HandHitSphere, TEXT("HandHitSphere"), TEXT("MotionController"), TEXT("PlayerOpenHand") },
		{ Hand->NoShootIndicatorSprite, TEXT("NoShootIndicatorSprite"), TEXT("HandMesh"), TEXT("NoCollision") },
	};
	for (const auto& Case : Cases)
	{
		// Stops the test here, since the lines below dereference the component.
		ASSERT_NE(Case.Component, nullptr) << Case.Name;
		EXPECT_EQ(Case.Component->GetFName(), FName(Case.Name));
		const USceneComponent* Parent = Case.Component->GetAttachParent();
		EXPECT_EQ(Parent ? Parent->GetFName() : NAME_None, Case.Parent ? FName(Case.Parent) : NAME_None) << Case.Name;
		// The profile is a matter of primitive components, and the checked cast would fail on a
		// plain scene component, so only rows that name a profile get this far.
		if (Case.Profile)
		{
			EXPECT_EQ(CastChecked<UPrimitiveComponent>(Case.Component)->GetCollisionProfileName(), FName(Case.Profile)) << Case.Name;
		}
	}
	EXPECT_EQ(Hand->GetRootComponent(), Hand->MotionController);
	EXPECT_EQ(Hand->SphereOverlap->GetUnscaledSphereRadius(), 15.f);
	EXPECT_EQ(Hand->HandHitSphere->GetUnscaledSphereRadius(), 10.f);
	EXPECT_TRUE(Hand->NoShootIndicatorSprite->bHiddenInGame);
	ASSERT_NE(Hand->GrabPhysicsHandle, nullptr);
	EXPECT_EQ(Hand->GrabPhysicsHandle->GetFName(), FName("GrabPhysicsHandle"));
	EXPECT_FALSE(Hand->GrabPhysicsHandle->bSoftLinearConstraint);
	EXPECT_FALSE(Hand->GrabPhysicsHandle->bSoftAngularConstraint);
	EXPECT_EQ(Hand->GrabPhysicsHandle->InterpolationSpeed, 10.f);
	EXPECT_TRUE(Hand->Tags.Contains(FName("Player")));
	EXPECT_TRUE(Hand->PrimaryActorTick.bCanEverTick);
	// The default belongs to neither side; a spawned hand is told which one it is.
	EXPECT_EQ(Hand->Hand, EControllerHand::Special_9);
}

TEST(UserMotionControllerTests, EachHandTracksItsOwnControllerAndOnlyTheLeftIsMirrored)
{
	// The hands differ in height as well as in side, 110 against 120, so swapped controllers or a
	// mirrored location would show up below.
	FHandLevel Level(HandSession(RightStill(FVector(20.f, 25.f, 110.f)), { { .Time = 0.f, .Location = FVector(20.f, -25.f, 120.f) } }));
	ASSERT_NE(Level.Right, nullptr);
	ASSERT_NE(Level.Left, nullptr);
	Level.Tick(2);
	EXPECT_EQ(Level.Right->MotionController->Hand, EControllerHand::Right);
	EXPECT_EQ(Level.Left->MotionController->Hand, EControllerHand::Left);
	EXPECT_TRUE(Level.Right->GetActorLocation().Equals(FVector(20.f, 25.f, 110.f), 0.1f)) << *Level.Right->GetActorLocation().ToString();
	EXPECT_TRUE(Level.Left->GetActorLocation().Equals(FVector(20.f, -25.f, 120.f), 0.1f)) << *Level.Left->GetActorLocation().ToString();
	EXPECT_EQ(Level.Right->HandMesh->RelativeScale3D, FVector(1.f, 1.f, 1.f));
	EXPECT_EQ(Level.Left->HandMesh->RelativeScale3D, FVector(1.f, -1.f, 1.f)) << "mirrored once";
}

TEST(UserMotionControllerTests, AGrabPressNearAPickupPicksItUpAndItFollowsTheHand)
{
	UHapticFeedbackEffect_Base* Selected = NewEffect();
	FScopedSelectionHaptic Haptic(Selected);
	// The hand rests until 0.5 s, which leaves time for the grab at 0.2 s and the pull-in, and
	// then moves until 1.5 s to show that the pickup is carried along.
	FInputSession Session = HandSession({ { .Time = 0.f, .Location = FVector(20.f, 25.f, 110.f) },
		{ .Time = 0.5f, .Location = FVector(20.f, 25.f, 110.f) }, { .Time = 1.5f, .Location = FVector(40.f, 80.f, 130.f) } });
	Session.Keys.Add(KeyAt(0.2f, TEXT("MotionController_Right_Grip1")));
	FHandLevel Level(Session);
	ASSERT_NE(Level.Right, nullptr);
	// A metre ahead of the hand and well outside its touch sphere of radius 15, so only the grab
	// trace can select it.
	APickupableObject* Pickup = Level.SpawnPickup(FVector(120.f, 25.f, 110.f));

	Level.TickUntil(0.1f);
	EXPECT_EQ(Level.Right->OverlappedObject, Pickup) << "the grab trace points at it";
	EXPECT_TRUE(Pickup->IsSelectedByHand(EControllerHand::Right));
	EXPECT_EQ(Level.Left->OverlappedObject, nullptr);
	EXPECT_EQ(Level.HapticPlays(Selected, EControllerHand::Right), 1);

	Level.TickUntil(0.25f);
	EXPECT_EQ(Level.Right->AttachedObject, Pickup);
	EXPECT_EQ(Level.Right->OverlappedObject, nullptr) << "grabbing clears the selection";
	EXPECT_FALSE(Pickup->IsSelected());
	EXPECT_TRUE(Pickup->GetIsPickedUp());
	EXPECT_TRUE(Level.Right->bWantsToGrip);
	EXPECT_TRUE(Level.Right->HasActorInHand());
	EXPECT_EQ(Level.Right->HandHitSphere->GetCollisionProfileName(), FName("PlayerClosedHand"));
	EXPECT_EQ(Level.Right->GrabPhysicsHandle->GetGrabbedComponent(), Pickup->MeshComponent);
	EXPECT_TRUE(Level.Right->GrabPhysicsHandle->bInterpolateTarget) << "pulling in";

	// The grab at 0.2 s plus 0.33 s of pull-in ends at 0.53 s, so at 0.6 s the handle no longer
	// interpolates.
	Level.TickUntil(0.6f);
	EXPECT_FALSE(Level.Right->GrabPhysicsHandle->bInterpolateTarget) << "locked to the palm after 0.33 s";
	EXPECT_LT(FVector::Dist(Pickup->GetActorLocation(), Level.Right->HandMesh->GetComponentLocation()), 1.f);

	// The move ended at 1.5 s, so the hand has reached its last pose and the pickup has had time
	// to arrive with it.
	Level.TickUntil(1.6f);
	EXPECT_TRUE(Level.Right->GetActorLocation().Equals(FVector(40.f, 80.f, 130.f), 0.1f));
	EXPECT_LT(FVector::Dist(Pickup->GetActorLocation(), Level.Right->HandMesh->GetComponentLocation()), 1.f) << "carried";
	EXPECT_EQ(Level.HapticPlays(Selected, EControllerHand::Right), 1) << "nothing is selected while holding";
}

TEST(UserMotionControllerTests, LettingGoDuringThePullInStopsThePickupLaterItFliesOnWithTheHandsSpeed)
{
	struct FCase
	{
		const char* Name;
		float ReleaseTime;
		bool bKeepsHandSpeed;
	};
	// The pull-in takes 0.33 s from the grab at 0.3 s, so it ends at 0.63 s. A release at 0.5 s
	// falls inside it and one at 1.1 s well after it.
	const FCase Cases[] = {
		{ "released 0.2 s after the grab", 0.5f, false },
		{ "released 0.8 s after the grab", 1.1f, true },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The hand sweeps to the right at 500 cm/s from 0.3 s on.
		FInputSession Session = HandSession({ { .Time = 0.f, .Location = FVector(20.f, 25.f, 110.f) },
			{ .Time = 0.3f, .Location = FVector(20.f, 25.f, 110.f) }, { .Time = 2.3f, .Location = FVector(20.f, 1025.f, 110.f) } });
		Session.Keys.Add(KeyAt(0.3f, TEXT("MotionController_Right_Grip1")));
		Session.Keys.Add(KeyAt(Case.ReleaseTime, TEXT("MotionController_Right_Grip1"), false));
		FHandLevel Level(Session);
		ASSERT_NE(Level.Right, nullptr);
		APickupableObject* Pickup = Level.SpawnPickup(FVector(60.f, 25.f, 110.f));

		// Looks 0.02 s before and after the release, so the pickup is known to have been held
		// until the key went up, and its speed is read soon after.
		Level.TickUntil(Case.ReleaseTime - 0.02f);
		ASSERT_EQ(Level.Right->AttachedObject, Pickup);
		Level.TickUntil(Case.ReleaseTime + 0.02f);
		EXPECT_EQ(Level.Right->AttachedObject, nullptr);
		EXPECT_FALSE(Pickup->GetIsPickedUp());
		EXPECT_FALSE(Level.Right->bWantsToGrip);
		EXPECT_EQ(Level.Right->HandHitSphere->GetCollisionProfileName(), FName("PlayerOpenHand"));
		EXPECT_EQ(Level.Right->GrabPhysicsHandle->GetGrabbedComponent(), nullptr);
		const FVector Velocity = Pickup->MeshComponent->GetPhysicsLinearVelocity();
		if (Case.bKeepsHandSpeed)
		{
			EXPECT_TRUE(Velocity.Equals(FVector(0.f, 500.f, 0.f), 10.f)) << *Velocity.ToString();
		}
		else
		{
			// The hand is sweeping at 500 cm/s here as well, so a speed near zero shows that an
			// early release stops the pickup and does not pass the hand's speed on.
			EXPECT_LT(Velocity.Size(), 1.f) << *Velocity.ToString();
		}
	}
}

// Each block builds its own level, so selections and recorded haptics start afresh. The two
// effects above outlive all of them, which lets every block's hands pick up the same haptic.
TEST(UserMotionControllerTests, TheTraceWinsOverTheTouchSphereAndAnythingInFrontDropsTheSelection)
{
	UHapticFeedbackEffect_Base* Selected = NewEffect();
	FScopedSelectionHaptic Haptic(Selected);

	// The hand points backwards (yaw 180); the pickup touches its sphere from the front.
	{
		SCOPED_TRACE("touched while the trace points away");
		FHandLevel Level(HandSession({ { .Time = 0.f, .Location = FVector(20.f, 25.f, 110.f), .Rotation = FRotator(0.f, 180.f, 0.f) } }));
		Level.Tick();
		// 20 cm from the hand, within reach of the touch sphere, while the trace runs the other
		// way along -X.
		APickupableObject* Pickup = Level.SpawnPickup(FVector(40.f, 25.f, 110.f));
		EXPECT_EQ(Level.Right->OverlappedObject, Pickup) << "selected by touch";
		EXPECT_EQ(Level.HapticPlays(Selected, EControllerHand::Right), 1);
		Level.Tick(3);
		EXPECT_EQ(Level.Right->OverlappedObject, Pickup) << "the trace misses, the touch keeps it";
		EXPECT_EQ(Level.HapticPlays(Selected, EControllerHand::Right), 1) << "selected once";
		// Moves it 380 cm from the hand, beyond touch. It is also on the side away from the trace,
		// so nothing is left to keep it selected.
		Pickup->SetActorLocation(FVector(400.f, 25.f, 110.f), false, nullptr, ETeleportType::TeleportPhysics);
		Level.Tick();
		EXPECT_EQ(Level.Right->OverlappedObject, nullptr) << "out of touch and missed by the trace";
		EXPECT_FALSE(Pickup->IsSelected());
	}
	{
		SCOPED_TRACE("the trace points at another pickup than the one touched");
		FHandLevel Level(HandSession(RightStill()));
		// Beside the hand at Y 45, while the trace runs forward along Y 25, so this one is
		// selected by touch and the next by pointing.
		APickupableObject* Touched = Level.SpawnPickup(FVector(20.f, 45.f, 110.f));
		Level.Tick();
		ASSERT_EQ(Level.Right->OverlappedObject, Touched);
		// 180 cm ahead and out of touch. Touched has not moved and is still in the sphere, so only
		// the trace's precedence can change the selection.
		APickupableObject* Pointed = Level.SpawnPickup(FVector(200.f, 25.f, 110.f));
		Level.Tick();
		EXPECT_EQ(Level.Right->OverlappedObject, Pointed);
		EXPECT_FALSE(Touched->IsSelected());
	}
	{
		SCOPED_TRACE("a wall comes between");
		FHandLevel Level(HandSession(RightStill()));
		APickupableObject* Pickup = Level.SpawnPickup(FVector(200.f, 25.f, 110.f));
		Level.Tick();
		ASSERT_EQ(Level.Right->OverlappedObject, Pickup);
		// Stands at X 100, between the hand at X 20 and the pickup at X 200. The pickup is too far
		// away to be touched, so once the trace is blocked nothing holds the selection.
		Level.SpawnWall(FVector(100.f, 25.f, 110.f), FVector(5.f, 50.f, 50.f));
		Level.Tick();
		EXPECT_EQ(Level.Right->OverlappedObject, nullptr);
		EXPECT_FALSE(Pickup->IsSelected());
	}
	{
		SCOPED_TRACE("no reach: only touch selects, and the selection stays");
		// A grab range of zero leaves the trace no length: the pickup 100 cm ahead is not
		// selected, the one 15 cm ahead is selected by touch.
		FHandLevel Level(HandSession(RightStill()), AUserMotionController::StaticClass(), [](AMotionControllerPawn& P) { P.GrabRange = 0.f; });
		APickupableObject* Far = Level.SpawnPickup(FVector(120.f, 25.f, 110.f));
		Level.Tick(2);
		EXPECT_EQ(Level.Right->OverlappedObject, nullptr);
		APickupableObject* Near = Level.SpawnPickup(FVector(35.f, 25.f, 110.f));
		Level.Tick(2);
		EXPECT_EQ(Level.Right->OverlappedObject, Near);
		EXPECT_FALSE(Far->IsSelected());
	}
}

TEST(UserMotionControllerTests, APickupOnlyItsGrabPointMakesSelectableIsTakenByTheHandOnTopOfItWhileTheTracePointsAtAWall)
{
	// As at a holster after a drop: the trace points at something else (a wall behind the hand), the hand touches a
	// farther pickup's grab point first, and the pickup under the hand becomes touchable only when it is let go.
	FHandLevel Level(HandSession({ { .Time = 0.f, .Location = FVector(20.f, 25.f, 110.f), .Rotation = FRotator(0.f, 180.f, 0.f) } }));
	// The hand is turned to -X, so this wall is what the trace hits for the whole test.
	Level.SpawnWall(FVector(-100.f, 25.f, 110.f), FVector(5.f, 50.f, 50.f));
	APickupableObject* Far = Level.SpawnPickup(FVector(20.f, 70.f, 110.f));
	APickupableObject* Under = Level.SpawnPickup(FVector(25.f, 25.f, 110.f));
	// With the grab point's collision off, this pickup cannot be touched yet, although it lies 5
	// cm from the hand. Far therefore has to be the first one touched.
	Under->MeshComponent->SetCollisionProfileName(FName("PickupableOnHand"));
	Under->GrabPointComponent->SetCollisionProfileName(FName("NoCollision"));
	Level.Tick(2);
	ASSERT_TRUE(Level.Right->SphereOverlap->IsOverlappingComponent(Far->GrabPointComponent)) << "45 apart, within 15 + 32";
	EXPECT_EQ(Level.Right->OverlappedObject, Far) << "the wall the trace hits does not drop a touched pickup";

	// Switching the profile starts the overlap on the spot, later than Far's. A choice by order of
	// touch would keep Far; a choice by distance, 5 against 45 cm, takes Under.
	Under->GrabPointComponent->SetCollisionProfileName(FName("GrabPoint"));
	ASSERT_TRUE(Level.Right->SphereOverlap->IsOverlappingComponent(Under->GrabPointComponent));
	Level.Tick();
	EXPECT_EQ(Level.Right->OverlappedObject, Under) << "the nearest touched pickup, though it was touched last";
	EXPECT_FALSE(Far->IsSelected());
	// A few more frames make sure that the choice does not flip back to Far, which is still being
	// touched.
	Level.Tick(3);
	ASSERT_EQ(Level.Right->OverlappedObject, Under) << "it stays selected while the hand rests on it";

	// Grabs directly, without a key, and takes whatever is selected at this moment.
	Level.Right->GrabActor();
	EXPECT_EQ(Level.Right->AttachedObject, Under);
	EXPECT_TRUE(Under->GetIsPickedUp());
}

TEST(UserMotionControllerTests, AGrabTakesThePickupFromTheOtherHandsSelectionAndAHeldOneCannotBeGrabbedAgain)
{
	// Both hands point at the same pickup; the left grabs first, then the right tries.
	FInputSession Session = HandSession(RightStill(FVector(20.f, 25.f, 110.f)), { { .Time = 0.f, .Location = FVector(20.f, 15.f, 110.f) } });
	Session.Keys.Add(KeyAt(0.2f, TEXT("MotionController_Left_Grip1")));
	FHandLevel Level(Session);
	APickupableObject* Pickup = Level.SpawnPickup(FVector(200.f, 20.f, 110.f));
	Level.TickUntil(0.1f);
	ASSERT_EQ(Level.Left->OverlappedObject, Pickup);
	ASSERT_EQ(Level.Right->OverlappedObject, Pickup);

	// The left grip went down at 0.2 s; the right hand has pressed nothing and still loses its
	// selection.
	Level.TickUntil(0.25f);
	EXPECT_EQ(Level.Left->AttachedObject, Pickup);
	EXPECT_EQ(Level.Right->OverlappedObject, nullptr) << "the other hand's selection is cleared";
	EXPECT_FALSE(Pickup->IsSelectedByHand(EControllerHand::Right));

	// Forced onto the right hand's selection, the held pickup still stays where it is.
	Level.Right->OverlappedObject = Pickup;
	// The right hand stays empty because the pickup is already held, and the left one keeps its
	// hold. A refused grab still counts as wanting to grip.
	Level.Right->GrabActor();
	EXPECT_EQ(Level.Right->AttachedObject, nullptr);
	EXPECT_EQ(Level.Left->AttachedObject, Pickup);
	EXPECT_TRUE(Level.Right->bWantsToGrip) << "the fist still closes";
	EXPECT_EQ(Level.Right->HandHitSphere->GetCollisionProfileName(), FName("PlayerClosedHand"));
}

TEST(UserMotionControllerTests, TouchingAnotherPickupWhileHoldingSelectsItAndGrabbingItDropsTheFirst)
{
	FInputSession Session = HandSession(RightStill());
	Session.Keys.Add(KeyAt(0.1f, TEXT("MotionController_Right_Grip1")));
	FHandLevel Level(Session);
	APickupableObject* First = Level.SpawnPickup(FVector(120.f, 25.f, 110.f));
	// The grab at 0.1 s has finished its pull-in by about 0.43 s, so the first pickup is firmly in
	// the hand.
	Level.TickUntil(0.6f);
	ASSERT_EQ(Level.Right->AttachedObject, First);

	// A second pickup drifts into the touch sphere.
	APickupableObject* Second = Level.SpawnPickup(FVector(20.f, 45.f, 110.f));
	Level.Tick();
	EXPECT_EQ(Level.Right->OverlappedObject, Second) << "the touch sphere selects while holding";
	EXPECT_EQ(Level.Right->AttachedObject, First);

	// A second grab without a release in between. The physics handle holds one component, so the
	// first pickup has to be let go before the handle can take the second.
	Level.Right->GrabActor();
	EXPECT_EQ(Level.Right->AttachedObject, Second);
	EXPECT_FALSE(First->GetIsPickedUp());
	EXPECT_TRUE(Second->GetIsPickedUp());
	EXPECT_EQ(Level.Right->GrabPhysicsHandle->GetGrabbedComponent(), Second->MeshComponent);
}

TEST(UserMotionControllerTests, ASelectedPickupReturnedToItsPoolIsNeitherHeldNorSelectedAfterTheNextGrab)
{
	FInputSession Session = HandSession(RightStill());
	Session.Keys.Add(KeyAt(0.3f, TEXT("MotionController_Right_Grip1")));
	FHandLevel Level(Session);
	// A pool with one pickup in it, so the test knows which object it gets and gives back.
	Level.SpawnPools({ { ACharacterTestPickup::StaticClass(), 1 } });

	APickupableObject* Pickup = Cast<APickupableObject>(APoolManager::GetFromPool(ACharacterTestPickup::StaticClass()));
	ASSERT_NE(Pickup, nullptr);
	// This pickup comes from the pool and not from SpawnPickup, so it is given its body here.
	// Without gravity it stays at the height of the trace.
	Pickup->MeshComponent->SetStaticMesh(HandTestBallMesh());
	Pickup->MeshComponent->SetEnableGravity(false);
	Pickup->SetActorLocation(FVector(120.f, 25.f, 110.f));
	Level.TickUntil(0.1f);
	ASSERT_EQ(Level.Right->OverlappedObject, Pickup);

	// Back to its pool on the spot, where the trace still finds its body.
	APoolManager::ReturnToPool(Pickup);
	ASSERT_FALSE(Pickup->IsEnabled());
	Level.TickUntil(0.35f);
	EXPECT_EQ(Level.Right->AttachedObject, nullptr);
	EXPECT_EQ(Level.Right->OverlappedObject, nullptr);
	EXPECT_FALSE(Pickup->GetIsPickedUp());
	EXPECT_FALSE(Pickup->IsSelected());
	EXPECT_EQ(Level.Right->GrabPhysicsHandle->GetGrabbedComponent(), nullptr);

	// The hand is free for the next one.
	APickupableObject* Other = Level.SpawnPickup(FVector(150.f, 25.f, 110.f));
	Level.Tick();
	EXPECT_EQ(Level.Right->OverlappedObject, Other);
}

TEST(UserMotionControllerTests, AThrowLeavesAlongTheArcAtItsLaunchSpeedAndWithoutAnArcNothingIsThrown)
{
	struct FCase
	{
		const char* Name;
		UClass* ArcClass;
	};
	const FCase Cases[] = {
		{ "with a throw arc", AMotionControllerProjectilePath::StaticClass() },
		{ "without one", nullptr },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The hands read the arc class from the class default when they are spawned, so it is set
		// before the level is built.
		GetMutableDefault<AUserMotionController>()->ThrowProjectilePathClass = Case.ArcClass;
		FInputSession Session = HandSession(RightStill());
		Session.Keys.Add(KeyAt(0.1f, TEXT("MotionController_Right_Grip1")));
		// The button goes down 0.5 s after the grab, past the 0.33 s of pull-in, and comes up at
		// 0.8 s; the release is what throws.
		Session.Keys.Add(KeyAt(0.6f, TEXT("MotionController_Right_FaceButton1")));
		Session.Keys.Add(KeyAt(0.8f, TEXT("MotionController_Right_FaceButton1"), false));
		FHandLevel Level(Session, AUserMotionController::StaticClass(), [](AMotionControllerPawn& P) { P.LaunchVelocity = 700.f; });
		// Put back as soon as the hands exist, so that the other tests spawn hands without an arc
		// again.
		GetMutableDefault<AUserMotionController>()->ThrowProjectilePathClass = nullptr;
		APickupableObject* Pickup = Level.SpawnPickup(FVector(120.f, 25.f, 110.f));
		AMotionControllerProjectilePath* Arc = Level.Right->ThrowProjectilePath;
		EXPECT_EQ(Arc != nullptr, Case.ArcClass != nullptr);
		if (Arc)
		{
			EXPECT_EQ(Arc->UserMotionController, Level.Right);
			EXPECT_EQ(Arc->MotionControllerPawn, Level.Pawn);
			EXPECT_EQ(Arc->LaunchVelocity, 700.f);
			// The arc points up and to the left.
			Arc->SetRootComponent(NewObject<USceneComponent>(Arc, TEXT("ArcRoot")));
			Arc->GetRootComponent()->RegisterComponent();
			Arc->SetActorRotation(FRotator(30.f, -90.f, 0.f));
		}

		// Between press and release: the throw is wanted but has not happened yet.
		Level.TickUntil(0.7f);
		EXPECT_TRUE(Level.Right->bWantsToThrow);
		Level.TickUntil(0.85f);
		EXPECT_FALSE(Level.Right->bWantsToThrow);
		if (Arc)
		{
			EXPECT_EQ(Level.Right->AttachedObject, nullptr);
			EXPECT_FALSE(Pickup->GetIsPickedUp());
			// Pitch 30 and yaw -90 give the direction (0, -0.87, 0.5), so about (0, -606, 350) at
			// a launch speed of 700. The hand stands still and points along +X, so neither its
			// speed nor its direction could produce this.
			const FVector Expected = FRotator(30.f, -90.f, 0.f).Vector() * 700.f;
			const FVector Velocity = Pickup->MeshComponent->GetPhysicsLinearVelocity();
			EXPECT_TRUE(Velocity.Equals(Expected, 2.f)) << *Velocity.ToString();
		}
		else
		{
			EXPECT_EQ(Level.Right->AttachedObject, Pickup) << "still held";
		}
	}
}

TEST(UserMotionControllerTests, TheHandHolderEasesBackToRestAtItsRealTimePaceAndNotDuringRecoil)
{
	FHandLevel Level(HandSession(RightStill()));
	AUserMotionController* Hand = Level.Right;
	ASSERT_NE(Hand, nullptr);

	struct FCase
	{
		const char* Name;
		float Dilation;
		bool bRecoil;
	};
	const FCase Cases[] = { { "normal time", 1.f, false }, { "slow motion", 0.5f, false }, { "recoiling", 1.f, true } };
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Dilation and recoil are set a frame before the holder is moved, so the frame that is
		// measured runs entirely under them.
		Level.World()->GetWorldSettings()->SetTimeDilation(Case.Dilation);
		Hand->bWantsToRecoil = Case.bRecoil;
		Level.Tick();
		// Displaced anew for each case, so all of them start from the same 10 cm, whatever the
		// case before left over.
		Hand->HandMeshHolder->SetRelativeLocationAndRotation(FVector(10.f, 0.f, 0.f), FRotator(0.f, 20.f, 0.f));
		Level.Tick();
		// Read after the frame, so it is the time step that the hand has just eased by.
		const float Delta = Level.World()->GetDeltaSeconds();
		// Divided by the dilation twice: 7.5 in normal time, and 7.5 / 0.25 = 30 at a dilation of
		// 0.5.
		const float Speed = 7.5f / (Case.Dilation * Case.Dilation);
		// One interpolation step covers Delta * Speed of the way that is left. With a frame of
		// 1/90 s in normal time that is about 0.083, so 10 becomes about 9.17. While recoiling the
		// holder stays at 10.
		const FVector Expected = Case.bRecoil ? FVector(10.f, 0.f, 0.f) : FMath::VInterpTo(FVector(10.f, 0.f, 0.f), FVector::ZeroVector, Delta, Speed);
		EXPECT_TRUE(Hand->HandMeshHolder->RelativeLocation.Equals(Expected, 1e-3f)) << *Hand->HandMeshHolder->RelativeLocation.ToString();
	}
	Hand->bWantsToRecoil = false;
}

namespace
{
	/** The sounds the world's audio played, as often as each was played. */
	int32 SoundPlays(const UWorld* World, const USoundBase* Sound)
	{
		int32 Count = 0;
		for (const FAudioRecord& Record : World->GetAudioDevice()->GetRecorder().GetRecords())
		{
			// Only records of a sound being started count, and only those of this very object, so
			// other sounds in the level do not add to the result.
			Count += Record.Kind == EAudioRecordKind::Play && Record.Sound.Get() == Sound ? 1 : 0;
		}
		return Count;
	}

	/** Gives every hand spawned meanwhile a punch haptic and a punch sound. */
	struct FScopedPunchFeedback
	{
		// As with the selection haptic, the hands take these from the class default when spawned,
		// so the scope has to open before the level.
		FScopedPunchFeedback(UHapticFeedbackEffect_Base* Effect, USoundWave* Sound)
		{
			GetMutableDefault<AUserMotionController>()->OnPunchHapticEffect = Effect;
			GetMutableDefault<AUserMotionController>()->PunchSoundWave = Sound;
		}
		~FScopedPunchFeedback()
		{
			// Cleared to null when the scope ends, so hands spawned by later tests punch without
			// feedback.
			GetMutableDefault<AUserMotionController>()->OnPunchHapticEffect = nullptr;
			GetMutableDefault<AUserMotionController>()->PunchSoundWave = nullptr;
		}
	};
}

TEST(UserMotionControllerTests, AClosedFistSwungIntoSomethingPunchableDamagesItAndPlaysThePunchOnThatHand)
{
	UHapticFeedbackEffect_Base* Punch = NewEffect();
	USoundWave* PunchSound = NewObject<USoundWave>(GetTransientPackage());
	// Opened outside the loop, so it covers the hands of every case.
	FScopedPunchFeedback Feedback(Punch, PunchSound);
	struct FCase
	{
		const char* Name;
		bool bFist;
		bool bEnemy;
		int32 ExpectedPunches;
	};
	const FCase Cases[] = {
		{ "an open hand passes through an enemy", false, true, 0 },
		{ "a fist into an enemy", true, true, 1 },
		{ "a fist into a breakable prop", true, false, 1 },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The right hand swings forward at 500 cm/s from 0.3 s on, through the target at X 100.
		FInputSession Session = HandSession({ { .Time = 0.f, .Location = FVector(20.f, 25.f, 110.f) },
			{ .Time = 0.3f, .Location = FVector(20.f, 25.f, 110.f) }, { .Time = 0.6f, .Location = FVector(170.f, 25.f, 110.f) } });
		if (Case.bFist)
		{
			// There is nothing to pick up, so the grip only closes the fist. The case without this
			// key swings an open hand along the same path.
			Session.Keys.Add(KeyAt(0.1f, TEXT("MotionController_Right_Grip1")));
		}
		FHandLevel Level(Session);
		Level.SpawnPools();
		AActor* Target = nullptr;
		if (Case.bEnemy)
		{
			ABasicEnemy* Enemy = Level.World()->SpawnActor<ABasicEnemy>(ABasicEnemy::StaticClass(), FVector(100.f, 25.f, 110.f), FRotator::ZeroRotator);
			ASSERT_NE(Enemy, nullptr);
			// A target standing still in the air, with one punchable body, so that one swing is one punch.
			Enemy->GetCharacterMovement()->SetComponentTickEnabled(false);
			TArray<UPrimitiveComponent*> Parts;
			Enemy->GetComponents(Parts);
			for (UPrimitiveComponent* Part : Parts)
			{
				Part->SetCollisionProfileName(Part == Enemy->GetCapsuleComponent() ? FName("Enemy") : FName("NoCollision"));
			}
			Target = Enemy;
		}
		else
		{
			ADamageTestActor* Prop = Level.World()->SpawnActor<ADamageTestActor>(ADamageTestActor::StaticClass(), FVector(100.f, 25.f, 110.f), FRotator::ZeroRotator);
			Prop->Sphere->SetSphereRadius(20.f);
			Prop->Sphere->SetCollisionProfileName(FName("Destructible"));
			Target = Prop;
		}
		// The listener is attached once the target is set up and before the swing starts at 0.3 s,
		// so no hit can go unrecorded.
		UDamageTestListener* Listener = NewObject<UDamageTestListener>(GetTransientPackage());
		Listener->Watch(Target);

		// The swing is over at 0.6 s, so the count taken here is final and a second punch on the
		// way through would show.
		Level.TickUntil(0.7f);
		const TArray<FDamageTestRecord> Punches = Listener->OfKind(FName("Point"));
		// Stops the test on a wrong count, because Punches[0] is read below.
		ASSERT_EQ(Punches.Num(), Case.ExpectedPunches);
		EXPECT_EQ(Level.HapticPlays(Punch, EControllerHand::Right), Case.ExpectedPunches);
		EXPECT_EQ(Level.HapticPlays(Punch, EControllerHand::Left), 0);
		EXPECT_EQ(SoundPlays(Level.World(), PunchSound), Case.bEnemy ? Case.ExpectedPunches : 0) << "only enemies sound punched";
		if (Case.ExpectedPunches > 0)
		{
			EXPECT_EQ(Punches[0].Damage, 10.f);
			EXPECT_EQ(Punches[0].DamageCauser, Level.Right);
			EXPECT_EQ(Punches[0].InstigatedBy, nullptr);
			EXPECT_TRUE(Punches[0].DamageType && Punches[0].DamageType->IsA(UPunchDamageType::StaticClass()));
		}
	}
}

TEST(UserMotionControllerTests, APunchComesFromTheNegatedSweepNormalOrTheHitsImpulseAndNothingComesOfPunchingNothing)
{
	FHandLevel Level(HandSession(RightStill()));
	// Far away from the hand, which rests at X 20, so the calls made below are all that can punch
	// it.
	ADamageTestActor* Target = Level.World()->SpawnActor<ADamageTestActor>(ADamageTestActor::StaticClass(), FVector(500.f, 0.f, 0.f), FRotator::ZeroRotator);
	UDamageTestListener* Listener = NewObject<UDamageTestListener>(GetTransientPackage());
	Listener->Watch(Target);
	// One made-up hit serves every call. Its normal points up while the impulse below points along
	// +Y, so the recorded direction shows which of them was used.
	FHitResult Hit;
	Hit.Actor = Target;
	Hit.Component = Target->Sphere;
	Hit.ImpactNormal = FVector(0.f, 0.f, 1.f);

	// Reported as a sweep, so the normal counts, and turned round it gives (0, 0, -1). The hand is
	// open here, and the punch still lands: the handler itself does not ask for a fist.
	Level.Right->OnHandOverlap(Level.Right->HandHitSphere, Target, Target->Sphere, 0, true, Hit);
	UPrimitiveComponent::InjectHit(Level.Right->HandHitSphere, Target->Sphere, FVector(0.f, 1.f, 0.f), Hit);
	// An overlap with neither actor nor component has to pass without a punch, which the count of
	// two confirms.
	Level.Right->OnHandOverlap(Level.Right->HandHitSphere, nullptr, nullptr, 0, false, Hit);
	const TArray<FDamageTestRecord> Punches = Listener->OfKind(FName("Point"));
	ASSERT_EQ(Punches.Num(), 2);
	EXPECT_EQ(Punches[0].ShotFromDirection, FVector(0.f, 0.f, -1.f)) << "overlap";
	EXPECT_EQ(Punches[1].ShotFromDirection, FVector(0.f, 1.f, 0.f)) << "physics hit";
}

TEST(UserMotionControllerTests, ATriggerPullWithAnEmptyHandShowsTheNoShootSpriteForASecondAfterTheLastPullWithItsErrorSound)
{
	FInputSession Session = HandSession(RightStill());
	// Two pulls, each let go after 0.1 s. The second comes before the first one's second is over,
	// which is what tells a restarted timer from one that runs on.
	for (const float Time : { 0.2f, 0.8f })
	{
		Session.Keys.Add(KeyAt(Time, TEXT("MotionController_Right_Trigger")));
		Session.Keys.Add(KeyAt(Time + 0.1f, TEXT("MotionController_Right_Trigger"), false));
	}
	// Set before the level is built, because the hands take the sound from the class default as
	// they are spawned.
	GetMutableDefault<AUserMotionController>()->ErrorSoundWave = NewObject<USoundWave>(GetTransientPackage());
	FHandLevel Level(Session);
	// The pointer is kept for counting plays before the default is cleared on the next line.
	USoundWave* ErrorSound = GetMutableDefault<AUserMotionController>()->ErrorSoundWave;
	GetMutableDefault<AUserMotionController>()->ErrorSoundWave = nullptr;
	Level.SpawnPools();
	UPaperSpriteComponent* Sprite = Level.Right->NoShootIndicatorSprite;

	// The first pull alone would hide the sprite at 1.2 s. It is still shown at 1.5 s because the
	// pull at 0.8 s started the second again, and it is gone at 1.85 s, just after 1.8 s. Letting
	// go of the trigger adds no sound.
	const struct
	{
		float Time;
		bool bShown;
		int32 Sounds;
	} Steps[] = { { 0.1f, false, 0 }, { 0.25f, true, 1 }, { 0.85f, true, 2 }, { 1.5f, true, 2 }, { 1.85f, false, 2 } };
	for (const auto& Step : Steps)
	{
		SCOPED_TRACE(Step.Time);
		// Time runs on through a single level, so the steps have to be in ascending order.
		Level.TickUntil(Step.Time);
		EXPECT_EQ(!Sprite->bHiddenInGame, Step.bShown);
		EXPECT_EQ(SoundPlays(Level.World(), ErrorSound), Step.Sounds);
	}
	EXPECT_TRUE(Level.Left->NoShootIndicatorSprite->bHiddenInGame) << "the other hand's stays hidden";
}

TEST(UserMotionControllerTests, TheTriggerOfAHandThatHoldsSomethingIsPassedOnToIt)
{
	FInputSession Session = HandSession(RightStill());
	Session.Keys.Add(KeyAt(0.1f, TEXT("MotionController_Right_Grip1")));
	Session.Keys.Add(KeyAt(0.5f, TEXT("MotionController_Right_Trigger")));
	Session.Keys.Add(KeyAt(0.7f, TEXT("MotionController_Right_Trigger"), false));
	// A release of the left trigger without a pull before it, from a hand that holds nothing.
	Session.Keys.Add(KeyAt(0.8f, TEXT("MotionController_Left_Trigger"), false));
	FHandLevel Level(Session);
	ACharacterTestTrigger* Gun = Level.SpawnPickup<ACharacterTestTrigger>(FVector(120.f, 25.f, 110.f));
	// The trigger went down at 0.5 s and is still held, so one shot has started and none has been
	// stopped.
	Level.TickUntil(0.6f);
	ASSERT_EQ(Level.Right->AttachedObject, Gun);
	EXPECT_EQ(Gun->Shots, 1);
	EXPECT_EQ(Gun->StopShots, 0);
	EXPECT_TRUE(Level.Right->NoShootIndicatorSprite->bHiddenInGame);
	Level.TickUntil(0.9f);
	// Both triggers have been let go by now. Exactly one stop shows that the gun heard only the
	// hand that holds it.
	EXPECT_EQ(Gun->StopShots, 1);
	EXPECT_TRUE(Level.Left->NoShootIndicatorSprite->bHiddenInGame) << "an empty hand's release does nothing";
}

TEST(UserMotionControllerTests, DamageToAHandReachesThePawnUnchangedAndTheHandAnswersWithTheEnginesResult)
{
	FHandLevel Level(HandSession(RightStill()));
	UDamageTestListener* Listener = NewObject<UDamageTestListener>(GetTransientPackage());
	// Watches the pawn and not the hand, so a record can only be there if the hand passed the
	// damage on.
	Listener->Watch(Level.Pawn);
	AActor* Causer = Level.World()->SpawnActor<ADamageTestActor>(ADamageTestActor::StaticClass(), FVector(500.f, 0.f, 0.f), FRotator::ZeroRotator);
	APlayerController* Instigator = Level.Player().Test().GetPlayerController();

	// A damage type of the test's own, so finding it again at the pawn shows that the event was
	// passed on as it came.
	const FDamageEvent Event(UDamageTestDamageType::StaticClass());
	EXPECT_EQ(Level.Right->TakeDamage(7.f, Event, Instigator, Causer), 7.f);
	const TArray<FDamageTestRecord> Received = Listener->OfKind(FName("Any"));
	ASSERT_EQ(Received.Num(), 1);
	EXPECT_EQ(Received[0].Damage, 7.f);
	EXPECT_EQ(Received[0].DamageCauser, Causer);
	EXPECT_EQ(Received[0].InstigatedBy, Instigator);
	EXPECT_TRUE(Received[0].DamageType && Received[0].DamageType->IsA(UDamageTestDamageType::StaticClass()));

	// A hand that was never set up keeps the damage to itself.
	AUserMotionController* Loose = Level.World()->SpawnActor<AUserMotionController>();
	// The hand still answers with the 3 it was given, though there is no pawn to pass it to. The
	// pawn's count stays at the one record from before.
	EXPECT_EQ(Loose->TakeDamage(3.f, Event, nullptr, Causer), 3.f);
	EXPECT_EQ(Listener->OfKind(FName("Any")).Num(), 1);
}
