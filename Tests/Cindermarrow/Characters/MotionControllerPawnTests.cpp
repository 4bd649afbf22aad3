// The player pawn's body and start-up: its named components, the hands, arc, bracelet and holster revolvers it
// spawns (and what it does when a spawn fails), the tracking origin by headset, where it stands, the capsule that
// follows the head, the yaw estimate, the revolvers' grab spheres, the distance decal and the turn-around feed.

#include "AI/Navigation/NavMeshBoundsVolume.h"
#include "AI/Navigation/NavigationSystem.h"
#include "Camera/CameraComponent.h"
#include "CollisionTestTypes.h"
#include "Components/BoxComponent.h"
#include "Components/BrushComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/ChildActorComponent.h"
#include "Components/DecalComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Components/TextRenderComponent.h"
#include "Core/Characters/FaceIndicator.h"
#include "Core/Components/GrabPointComponent.h"
#include "Core/Damage/HealthComponent.h"
#include "Engine/TargetPoint.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "PhysicsEngine/PhysicsConstraintComponent.h"
#include "ScriptedXRSystem.h"
#include "UObject/Package.h"
#include "UObject/ReflectionCall.h"
#include "UObject/UObjectGlobals.h"

#include "Engine/Content/ContentTestProject.h"
#include "PlayerTest.h"

namespace
{
	/** A box floor whose top is at TopZ; world-static unless told otherwise. */
	ACollisionBoxActor* SpawnFloor(UWorld* World, float TopZ, FName Profile = UCollisionProfile::BlockAll_ProfileName, EComponentMobility::Type Mobility = EComponentMobility::Movable)
	{
		// The box centre sits one half-height below the wanted top: for TopZ 50 the centre is at 0
		// and the box spans -50 to 50. The 50 here and the Z extent below must change together.
		const FVector Location(0.f, 0.f, TopZ - 50.f);
		ACollisionBoxActor* Floor = Cast<ACollisionBoxActor>(World->SpawnActor(ACollisionBoxActor::StaticClass(), &Location));
		Floor->Box->SetBoxExtent(FVector(1000.f, 1000.f, 50.f));
		Floor->Box->SetCollisionProfileName(Profile);
		// The default is Movable, so world-static in the sense of the floor search comes from the
		// collision profile, not from the mobility.
		Floor->Box->SetMobility(Mobility);
		return Floor;
	}

	UMaterial* NewMaterial()
	{
		return NewObject<UMaterial>(GetTransientPackage());
	}

	/** The holster a revolver was bound to. */
	UPrimitiveComponent* HolderOf(const ARevolver* Revolver)
	{
		// The field is read through reflection by its name, so renaming ParentHolder in the
		// revolver compiles and shows up only when these tests run.
		return GetPropertyValue<UPrimitiveComponent*>(Revolver, FName("ParentHolder"));
	}

	bool Near(const FVector& A, const FVector& B, float Tolerance = 0.01f)
	{
		// Equals compares axis by axis, so each coordinate may differ by up to Tolerance; this is
		// not a limit on the distance between the points.
		return A.Equals(B, Tolerance);
	}
}

TEST(MotionControllerPawnTests, ContentFindsTheNamedComponentsWhereItExpectsThem)
{
	// The class default object is enough here: it carries what the constructor built, without a
	// world, a spawn or a begin play. Everything checked in this test therefore has to be set in
	// the constructor.
	const AMotionControllerPawn* Pawn = GetDefault<AMotionControllerPawn>();
	const struct
	{
		USceneComponent* Component;
		const TCHAR* Name;
		// Null marks the root, which has no attach parent; the loop turns it into NAME_None so
		// that both sides compare as names.
		const TCHAR* Parent;
	} Cases[] = {
		{ Pawn->GetRootComponent(), TEXT("SceneRoot"), nullptr },
		{ Pawn->VROrigin, TEXT("VROrigin"), TEXT("SceneRoot") },
		{ Pawn->Camera, TEXT("Camera"), TEXT("VROrigin") },
		{ Pawn->PlayerCapsule, TEXT("PlayerCapsule"), TEXT("VROrigin") },
		{ Pawn->GrabRangeOverlap, TEXT("GrabRangeOverlap"), TEXT("PlayerCapsule") },
		{ Pawn->LeftRevolverHolder, TEXT("LeftRevolverHolderPI"), TEXT("PlayerCapsule") },
		{ Pawn->LeftHolderPhysicsConstraint, TEXT("LeftHolderPhysicsConstraint"), TEXT("LeftRevolverHolderPI") },
		{ Pawn->RightRevolverHolder, TEXT("RightRevolverHolderPI"), TEXT("PlayerCapsule") },
		{ Pawn->RightHolderPhysicsConstraint, TEXT("RightHolderPhysicsConstraint"), TEXT("RightRevolverHolderPI") },
		{ Pawn->LifeIndicatorText, TEXT("LifeIndicatorText"), TEXT("PlayerCapsule") },
		{ Pawn->MagicTrail, TEXT("MagicTrail"), TEXT("SceneRoot") },
		{ Pawn->SlowMotionChildComponent, TEXT("SlowMotionChildComponent"), TEXT("PlayerCapsule") },
		{ Pawn->DistanceDecal, TEXT("DistanceDecal"), TEXT("SceneRoot") },
		{ Pawn->FaceIndicatorSystem, TEXT("FaceIndicatorSystem"), TEXT("SceneRoot") },
	};
	for (const auto& Case : Cases)
	{
		// An assert rather than an expect, because the lines after it dereference the component.
		// It ends the whole test, so later rows are not checked once one component is missing.
		ASSERT_NE(Case.Component, nullptr) << Case.Name;
		EXPECT_EQ(Case.Component->GetFName(), FName(Case.Name));
		const USceneComponent* Parent = Case.Component->GetAttachParent();
		EXPECT_EQ(Parent ? Parent->GetFName() : NAME_None, Case.Parent ? FName(Case.Parent) : NAME_None) << Case.Name;
	}
	EXPECT_EQ(Pawn->HealthComponent->GetFName(), FName("Health"));

	// What the revolvers look for when they touch a holster, and where the holsters sit on the body.
	const TArray<FName> LeftTags = { FName("RevolverHolder"), FName("LeftRevolverHolder") };
	const TArray<FName> RightTags = { FName("RevolverHolder"), FName("RightRevolverHolder") };
	// Array equality depends on the order, so the tag shared by both holsters has to come first
	// and the tag for the side second.
	EXPECT_EQ(Pawn->LeftRevolverHolder->ComponentTags, LeftTags);
	EXPECT_EQ(Pawn->RightRevolverHolder->ComponentTags, RightTags);
	EXPECT_EQ(Pawn->LeftRevolverHolder->GetCollisionProfileName(), FName("RevolverHolder"));
	// The two holsters mirror each other across the body's middle: 25 forward, 15 up and 25 to
	// either side. The 50 between them is the gap the holster start-up test expects between the
	// two revolvers.
	EXPECT_EQ(Pawn->LeftRevolverHolder->RelativeLocation, FVector(25.f, -25.f, 15.f));
	EXPECT_EQ(Pawn->RightRevolverHolder->RelativeLocation, FVector(25.f, 25.f, 15.f));
	EXPECT_EQ(Pawn->PlayerCapsule->GetCollisionProfileName(), FName("Player"));
	EXPECT_EQ(Pawn->GrabRangeOverlap->GetCollisionProfileName(), FName("GrabRangeOverlap"));
	EXPECT_FALSE(Pawn->PlayerCapsule->bCanEverAffectNavigation);
	EXPECT_TRUE(Pawn->PrimaryActorTick.bCanEverTick);
}

TEST(MotionControllerPawnTests, HandsAreSetUpBeforeTheirSpawnFinishesHangBelowTheOriginAndKnowEachOther)
{
	FPlayerLevel Level;
	// The callback fills in the pawn's settings before the pawn spawns its hands and bracelet, so
	// the values set here are the ones that start-up uses. Setting them on the returned pawn would
	// be too late.
	AMotionControllerPawn* Pawn = Level.SpawnPawn([](AMotionControllerPawn& P)
	{
		P.MotionControllerClass = ACharacterTestHand::StaticClass();
		P.BraceletClass = AHealthBracelet::StaticClass();
		P.GrabRange = 250.f;
		P.bShowGrabLaser = true;
	});
	ACharacterTestHand* Left = Cast<ACharacterTestHand>(Pawn->LeftController);
	ACharacterTestHand* Right = Cast<ACharacterTestHand>(Pawn->RightController);
	ASSERT_NE(Left, nullptr);
	ASSERT_NE(Right, nullptr);

	const struct
	{
		ACharacterTestHand* Hand;
		EControllerHand Side;
		// Each row names the opposite hand, so the link is checked in both directions.
		AUserMotionController* Other;
	} Hands[] = { { Left, EControllerHand::Left, Right }, { Right, EControllerHand::Right, Left } };
	for (const auto& Case : Hands)
	{
		SCOPED_TRACE(int32(Case.Side));
		// The side is read twice: as the test hand saw it in its construction hook, and as it is
		// now. A side assigned only after the spawn had finished would pass the second check and
		// fail this one.
		EXPECT_EQ(Case.Hand->HandAtConstruction, Case.Side) << "the construction hook already sees the side";
		EXPECT_EQ(Case.Hand->Hand, Case.Side);
		EXPECT_EQ(Case.Hand->MotionControllerPawn, Pawn);
		// 250 and the laser flag were set on the pawn, not on the hands, so these two lines show
		// that the pawn hands its own settings on to each of them.
		EXPECT_EQ(Case.Hand->GrabRange, 250.f);
		EXPECT_TRUE(Case.Hand->bShowGrabLaser);
		EXPECT_EQ(Case.Hand->GetOwner(), Pawn);
		EXPECT_EQ(Case.Hand->GetRootComponent()->GetAttachParent(), Pawn->VROrigin);
		// Being attached is not enough: the hand must also sit at the origin with no offset left
		// over from where it was spawned.
		EXPECT_TRUE(Near(Case.Hand->GetActorLocation(), Pawn->VROrigin->GetComponentLocation()));
		EXPECT_EQ(Case.Hand->OtherHandController, Case.Other);
		EXPECT_TRUE(Case.Hand->HasActorBegunPlay());
	}
	ASSERT_NE(Pawn->HealthBracelet, nullptr);
	EXPECT_EQ(Pawn->HealthBracelet->GetRootComponent()->GetAttachParent(), Right->HandMesh) << "the bracelet is always on the right hand";
}

TEST(MotionControllerPawnTests, ASpawnThatFailsIsSkippedAndNothingReachesForWhatItWouldHaveMade)
{
	struct FCase
	{
		const char* Name;
		// In the four class columns null means that the pawn is given no class for that actor. The
		// row's name tells which class is the one whose spawn fails; the null ones are simply left
		// out.
		UClass* Hands;
		UClass* Arc;
		UClass* Bracelet;
		UClass* Revolver;
		EHMDDeviceType::Type Headset;
		bool bExpectHands;
		bool bExpectBracelet;
		// Half the head's height above the floor. Tracked from the floor that is 170 / 2 = 85. On
		// the headset with the lifted origin the head is at 180 + (170 - 160) = 190, which gives
		// 95.
		float CapsuleHalfHeight;
	};
	// The head stands 170 above the floor: tracked from the floor, or 160 lower from an origin lifted to 180.
	const FCase Cases[] = {
		{ "hands", AUnspawnableTestHand::StaticClass(), nullptr, AHealthBracelet::StaticClass(), nullptr, EHMDDeviceType::DT_OculusRift, false, false, 85.f },
		{ "teleport arc on a headset that turns it", ACharacterTestHand::StaticClass(), AUnspawnableTestArc::StaticClass(), nullptr, nullptr, EHMDDeviceType::DT_Morpheus, true, false, 95.f },
		{ "bracelet", ACharacterTestHand::StaticClass(), nullptr, AUnspawnableTestBracelet::StaticClass(), nullptr, EHMDDeviceType::DT_OculusRift, true, false, 85.f },
		{ "holster revolvers", ACharacterTestHand::StaticClass(), nullptr, AHealthBracelet::StaticClass(), AUnspawnableTestRevolver::StaticClass(), EHMDDeviceType::DT_OculusRift, true, true, 85.f },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Town is a start at which the pawn does fill its holsters, so in the last row the empty
		// slots come from the failed spawn and not from the choice of start.
		FPlayerLevel Level(HeadSession(ConnectedHeadset(Case.Headset)), FName("Town"));
		AMotionControllerPawn* Pawn = Level.SpawnPawn([&Case](AMotionControllerPawn& P)
		{
			P.MotionControllerClass = Case.Hands;
			P.TeleportProjectilePathClass = Case.Arc;
			P.BraceletClass = Case.Bracelet;
			P.RevolverClass = Case.Revolver;
		});
		// The frames are part of the check: the per-frame code has to run as well while hands,
		// arc, bracelet or revolvers are null.
		Level.Tick(3);

		ASSERT_TRUE(IsValid(Pawn));
		// Both hands are spawned from the same class, so they exist together or not at all.
		EXPECT_EQ(Pawn->LeftController != nullptr, Case.bExpectHands);
		EXPECT_EQ(Pawn->RightController != nullptr, Case.bExpectHands);
		if (Case.bExpectHands)
		{
			EXPECT_EQ(Pawn->LeftController->OtherHandController, Pawn->RightController);
		}
		// In the "hands" row the bracelet's own class can be spawned, yet none is expected: it
		// hangs on the right hand's mesh, and there is no right hand.
		EXPECT_EQ(Pawn->HealthBracelet != nullptr, Case.bExpectBracelet);
		// Null in all four rows, for two reasons: one row has an arc that fails to spawn, the
		// other three give no arc class.
		EXPECT_EQ(Pawn->TeleportProjectilePath, nullptr);
		EXPECT_EQ(Pawn->LeftRevolver, nullptr);
		EXPECT_EQ(Pawn->RightRevolver, nullptr);
		// The rest of the start-up still ran.
		ASSERT_NE(Pawn->TrackingPoint, nullptr);
		EXPECT_EQ(Pawn->GetPlayerTrackingActor(), Pawn->TrackingPoint);
		// This is the radius with ArmLength left at its default. The start-up test at the end sets
		// ArmLength to 20 and gets 320, so a new default arm length changes the number here.
		EXPECT_FLOAT_EQ(Pawn->GrabRangeOverlap->GetUnscaledSphereRadius(), 330.f);
		EXPECT_NEAR(Pawn->PlayerCapsule->GetUnscaledCapsuleHalfHeight(), Case.CapsuleHalfHeight, 0.01f) << "the capsule follows the head";
	}
}

TEST(MotionControllerPawnTests, TheLevelsOpeningStartsComeWithoutRevolversEveryOtherStartWithOneInEachHolster)
{
	struct FCase
	{
		const char* Start;
		UClass* GameInstance;
		bool bExpectRevolvers;
	};
	// Both the start's name and the game instance's class decide. The last two rows share the
	// start Town and differ in the instance alone: with a plain UGameInstance the holsters stay
	// empty even there.
	const FCase Cases[] = {
		{ "Graveyard", UCindermarrowGameInstance::StaticClass(), false },
		{ "MainSquare", UCindermarrowGameInstance::StaticClass(), false },
		{ "Town", UCindermarrowGameInstance::StaticClass(), true },
		{ "Town", UGameInstance::StaticClass(), false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(std::string(Case.Start) + " with " + std::string(*Case.GameInstance->GetName()));
		FPlayerLevel Level(FInputSession(), FName(Case.Start), Case.GameInstance);
		AMotionControllerPawn* Pawn = Level.SpawnPawn([](AMotionControllerPawn& P) { P.RevolverClass = ARevolver::StaticClass(); }, FVector(300.f, 0.f, 0.f));
		// The revolver class is set in every row, so empty slots here are the pawn's decision and
		// not the result of a missing class.
		if (!Case.bExpectRevolvers)
		{
			EXPECT_EQ(Pawn->LeftRevolver, nullptr);
			EXPECT_EQ(Pawn->RightRevolver, nullptr);
			continue;
		}
		ASSERT_NE(Pawn->LeftRevolver, nullptr);
		ASSERT_NE(Pawn->RightRevolver, nullptr);
		EXPECT_NE(Pawn->LeftRevolver, Pawn->RightRevolver);
		// Slot and binding are separate records: the pawn's pointer to the revolver and the
		// revolver's pointer to its holster. Both have to agree on the side.
		EXPECT_EQ(HolderOf(Pawn->LeftRevolver), Pawn->LeftRevolverHolder);
		EXPECT_EQ(HolderOf(Pawn->RightRevolver), Pawn->RightRevolverHolder);
		// Spawned where the holsters were before the pawn stood on its floor, and in the same begin-play pass.
		EXPECT_TRUE(Pawn->LeftRevolver->HasActorBegunPlay());
		EXPECT_EQ(Pawn->LeftRevolver->GetActorRotation(), FRotator::ZeroRotator);
		// The difference of the holsters' offsets, (25, -25, 15) - (25, 25, 15) = (0, -50, 0). It
		// does not depend on the pawn's height, so it holds although the pawn moves to its floor
		// afterwards.
		EXPECT_TRUE(Near(Pawn->LeftRevolver->GetActorLocation() - Pawn->RightRevolver->GetActorLocation(), FVector(0.f, -50.f, 0.f)));
	}
}

TEST(MotionControllerPawnTests, AttachRevolverBindsAFreeHolsterAndNeverTheSameRevolverTwice)
{
	FPlayerLevel Level;
	AMotionControllerPawn* Pawn = Level.SpawnPawnAt();
	UWorld* World = Level.World();
	const auto NewRevolver = [World] { return World->SpawnActor<ARevolver>(ARevolver::StaticClass()); };

	// What a slot holds, in terms of the row: nothing, an unrelated revolver, or the one being
	// attached. The lambda Expected turns these into the pointers of the current row.
	enum class ESlot
	{
		Empty,
		Other,
		New
	};
	struct FCase
	{
		const char* Name;
		ESlot LeftBefore;
		ESlot RightBefore;
		EControllerHand Preferred;
		ESlot LeftAfter;
		ESlot RightAfter;
	};
	// A free preferred side wins; if it is taken, the other side is used; if both are taken,
	// nothing changes. A hand value that is neither left nor right behaves like left.
	const FCase Cases[] = {
		{ "both free, left preferred", ESlot::Empty, ESlot::Empty, EControllerHand::Left, ESlot::New, ESlot::Empty },
		{ "both free, right preferred", ESlot::Empty, ESlot::Empty, EControllerHand::Right, ESlot::Empty, ESlot::New },
		{ "both free, another hand value", ESlot::Empty, ESlot::Empty, EControllerHand::AnyHand, ESlot::New, ESlot::Empty },
		{ "only the left free, right preferred", ESlot::Empty, ESlot::Other, EControllerHand::Right, ESlot::New, ESlot::Other },
		{ "only the right free, left preferred", ESlot::Other, ESlot::Empty, EControllerHand::Left, ESlot::Other, ESlot::New },
		{ "both full", ESlot::Other, ESlot::Other, EControllerHand::Left, ESlot::Other, ESlot::Other },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ARevolver* Other = NewRevolver();
		ARevolver* Revolver = NewRevolver();
		// The slots are written directly, so each row starts from its own state whatever the row
		// before left behind. With both full, the same Other stands in both slots, which is enough
		// to show that neither is overwritten.
		Pawn->LeftRevolver = Case.LeftBefore == ESlot::Other ? Other : nullptr;
		Pawn->RightRevolver = Case.RightBefore == ESlot::Other ? Other : nullptr;
		Pawn->AttachRevolver(Revolver, Case.Preferred);
		const auto Expected = [&](ESlot Slot) -> ARevolver* { return Slot == ESlot::New ? Revolver : Slot == ESlot::Other ? Other : nullptr; };
		EXPECT_EQ(Pawn->LeftRevolver, Expected(Case.LeftAfter));
		EXPECT_EQ(Pawn->RightRevolver, Expected(Case.RightAfter));
		// The holder follows from the slot that took the revolver. With both holsters full no slot
		// did, and the refused revolver must stay unbound.
		UPrimitiveComponent* ExpectedHolder = Case.LeftAfter == ESlot::New ? Pawn->LeftRevolverHolder : Case.RightAfter == ESlot::New ? Pawn->RightRevolverHolder : nullptr;
		EXPECT_EQ(HolderOf(Revolver), ExpectedHolder);
	}

	// A revolver taken from the left holster asks for a holster again when it is drawn: it keeps the one it has.
	Pawn->LeftRevolver = nullptr;
	// Both slots still hold the last row's revolver. Without clearing them the next attach would
	// find no free holster and the duplicate check would not be reached.
	Pawn->RightRevolver = nullptr;
	ARevolver* Revolver = NewRevolver();
	Pawn->AttachRevolver(Revolver, EControllerHand::Left);
	// The right holster is free and preferred, so nothing but the check for a revolver that
	// already has a holster keeps this call from filling it too.
	Pawn->AttachRevolver(Revolver, EControllerHand::Right);
	EXPECT_EQ(Pawn->LeftRevolver, Revolver);
	EXPECT_EQ(Pawn->RightRevolver, nullptr) << "one revolver fills one holster";
	EXPECT_EQ(HolderOf(Revolver), Pawn->LeftRevolverHolder);

	// Null is accepted as an argument: the right holster is free at this point and stays empty.
	Pawn->AttachRevolver(nullptr, EControllerHand::Right);
	EXPECT_EQ(Pawn->RightRevolver, nullptr);
}

TEST(MotionControllerPawnTests, TheHeadsetTypeDecidesTheTrackingOriginAndTheOriginsHeight)
{
	struct FCase
	{
		const char* Name;
		FInputSessionHeadset Headset;
		// The tracking origins requested from the headset, in order, so a repeated request fails
		// the comparison as well. An empty list means that no request was made.
		TArray<EHMDTrackingOrigin::Type> OriginCalls;
		float OriginHeight;
		bool bArcRollToRotate;
	};
	// A headset that is present but not connected counts as none: no request, and the origin is
	// lifted to 180. Eye-level tracking needs the same lift, floor tracking none. Generic stereo
	// stands apart, with no request and no lift.
	const FCase Cases[] = {
		{ "no headset", {}, {}, 180.f, false },
		{ "headset not connected", { .bPresent = true, .bConnected = false }, {}, 180.f, false },
		{ "Rift", ConnectedHeadset(EHMDDeviceType::DT_OculusRift), { EHMDTrackingOrigin::Floor }, 0.f, false },
		{ "PlayStation VR", ConnectedHeadset(EHMDDeviceType::DT_Morpheus), { EHMDTrackingOrigin::Eye }, 180.f, true },
		{ "generic stereo", ConnectedHeadset(EHMDDeviceType::DT_ES2GenericStereoMesh), {}, 0.f, false },
		{ "SteamVR", ConnectedHeadset(EHMDDeviceType::DT_SteamVR), { EHMDTrackingOrigin::Floor }, 0.f, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPlayerLevel Level(HeadSession(Case.Headset));
		AMotionControllerPawn* Pawn = Level.SpawnPawn([](AMotionControllerPawn& P) { P.TeleportProjectilePathClass = AMotionControllerProjectilePath::StaticClass(); });
		const FScriptedXRSystem* XRSystem = FInputSessionPlayer::Get().GetXRSystem();
		// The player may have no XR system to ask. That counts as no calls, which is what the rows
		// with an empty list expect.
		const TArray<EHMDTrackingOrigin::Type> Calls = XRSystem ? XRSystem->GetTrackingOriginCalls() : TArray<EHMDTrackingOrigin::Type>();
		EXPECT_EQ(Calls, Case.OriginCalls);
		EXPECT_FLOAT_EQ(Pawn->VROrigin->RelativeLocation.Z, Case.OriginHeight);
		ASSERT_NE(Pawn->TeleportProjectilePath, nullptr);
		EXPECT_EQ(Pawn->TeleportProjectilePath->bUseControllerRollToRotate, Case.bArcRollToRotate);
		EXPECT_EQ(Pawn->TeleportProjectilePath->MotionControllerPawn, Pawn);
		EXPECT_TRUE(Pawn->TeleportProjectilePath->ProjectilePathEvent.IsBound()) << "the pawn teleports on the arc's event";
	}
}

TEST(MotionControllerPawnTests, ThePawnStandsOnTheWorldStaticFloorBelowItElseWhereItIs)
{
	struct FCase
	{
		const char* Name;
		float FloorTop;
		FName FloorProfile;
		// The floor's top if the search finds it, otherwise the spawn height, because the pawn
		// then stays where it is.
		float ExpectedZ;
	};
	// The distances to the floor follow from this height: the floor at 50 is 70 below and is
	// found, the one at -130 is 250 below and is not. The search's reach lies between the two.
	const float SpawnZ = 120.f;
	const FCase Cases[] = {
		{ "floor below", 50.f, UCollisionProfile::BlockAll_ProfileName, 50.f },
		{ "floor too far below", SpawnZ - 250.f, UCollisionProfile::BlockAll_ProfileName, SpawnZ },
		{ "only a dynamic floor", 50.f, UCollisionProfile::BlockAllDynamic_ProfileName, SpawnZ },
		{ "no floor", 0.f, NAME_None, SpawnZ },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPlayerLevel Level;
		// NAME_None stands for "spawn no floor"; the row's FloorTop is then unused.
		if (!Case.FloorProfile.IsNone())
		{
			SpawnFloor(Level.World(), Case.FloorTop, Case.FloorProfile);
		}
		AMotionControllerPawn* Pawn = Level.SpawnPawnAt(FVector(40.f, -30.f, SpawnZ));
		EXPECT_TRUE(Near(Pawn->GetActorLocation(), FVector(40.f, -30.f, Case.ExpectedZ)));
		// CurrentFloorZ is set without a floor too: it falls back to the pawn's own height, so
		// code that measures from it still has a usable value.
		EXPECT_FLOAT_EQ(Pawn->CurrentFloorZ, Case.ExpectedZ);
		// The search itself, called at another place on the same floor: X and Y come back as given
		// and Z alone may change. If nothing is hit, the point comes back as it went in.
		EXPECT_TRUE(Near(Pawn->FindFloorLocation(FVector(0.f, 0.f, SpawnZ)), FVector(0.f, 0.f, Case.ExpectedZ)));
	}
}

TEST(MotionControllerPawnTests, TheStartPointIsPulledOntoTheNavigationMeshBeforeTheFloorIsFound)
{
	// The mesh covers the middle of a larger floor; the pawn starts over the floor just beyond the mesh's edge.
	const FVector Start(580.f, 0.f, 60.f);
	// The run without navigation is the control: the same start over the same floor keeps its X,
	// so the shift in the other run comes from the mesh.
	for (const bool bNavigation : { false, true })
	{
		SCOPED_TRACE(bNavigation ? "with a navigation mesh" : "without one");
		FPlayerLevel Level;
		UWorld* World = Level.World();
		SpawnFloor(World, 0.f, UCollisionProfile::BlockAll_ProfileName, EComponentMobility::Static);
		if (bNavigation)
		{
			ANavMeshBoundsVolume* Bounds = World->SpawnActor<ANavMeshBoundsVolume>(ANavMeshBoundsVolume::StaticClass(), FVector(0.f, 0.f, 100.f), FRotator::ZeroRotator);
			// Half extents: the mesh can reach X = 500 at most, while the floor goes on to 1000.
			// The start at 580 is therefore over solid floor but 80 beyond the bounds.
			Bounds->GetBrushComponent()->BrushExtent = FVector(500.f, 500.f, 300.f);
			// The order matters: the floor and the bounds volume have to exist before the
			// navigation is set up, and the navigation before the pawn, which looks for the mesh
			// during its start-up.
			ASSERT_NE(UNavigationSystem::InitializeForWorld(World), nullptr);
		}
		AMotionControllerPawn* Pawn = Level.SpawnPawnAt(Start);
		const FVector Location = Pawn->GetActorLocation();
		// The height comes from the floor trace after the pull. A point on the navigation mesh
		// alone may lie a little off the real surface, so leaving out the second step could fail
		// here.
		EXPECT_NEAR(Location.Z, 0.f, 0.01f) << "on the floor in both cases";
		EXPECT_NEAR(Pawn->CurrentFloorZ, Location.Z, 0.01f);
		if (bNavigation)
		{
			// Together the two limits place the pawn between X = 480 and 530, around the edge of
			// the bounds at 500.
			EXPECT_LT(Location.X, Start.X - 50.f) << *Location.ToString();
			EXPECT_GE(Location.X, Start.X - 100.f) << "within the query box";
		}
		else
		{
			EXPECT_FLOAT_EQ(Location.X, Start.X);
		}
	}
}

TEST(MotionControllerPawnTests, TheCapsuleReachesFromTheFloorToTheEyesThirtyUnitsBehindTheHead)
{
	struct FCase
	{
		const char* Name;
		float PawnYaw;
		float FloorTop;
		// Head is the pose reported by the headset, relative to the tracking origin, whereas
		// Capsule is in world space. For the pawn facing +Y, (20, 0) becomes (0, 20) in the world,
		// and 30 back along +Y gives (0, -10).
		FVector Head;
		float HeadYaw;
		FVector Capsule;
		// Relative to the origin, not to the world, which is why it is 0 for a pawn that is itself
		// turned by 90.
		float CapsuleYaw;
	};
	const FCase Cases[] = {
		{ "standing at the centre", 0.f, 0.f, FVector(0.f, 0.f, 170.f), 0.f, FVector(-30.f, 0.f, 85.f), 0.f },
		{ "head turned right", 0.f, 0.f, FVector(0.f, 0.f, 170.f), 90.f, FVector(0.f, -30.f, 85.f), 90.f },
		{ "stepped forward on a raised floor", 0.f, 50.f, FVector(40.f, 10.f, 170.f), 0.f, FVector(10.f, 10.f, 135.f), 0.f },
		{ "pawn facing +Y", 90.f, 0.f, FVector(20.f, 0.f, 160.f), 0.f, FVector(0.f, -10.f, 80.f), 0.f },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPlayerLevel Level(HeadSession(ConnectedHeadset(), Case.Head, FRotator(0.f, Case.HeadYaw, 0.f)));
		SpawnFloor(Level.World(), Case.FloorTop);
		// The pawn starts 10 above the floor and settles onto it, so the expected heights are
		// counted from the floor and not from the spawn point.
		const FTransform Transform(FRotator(0.f, Case.PawnYaw, 0.f), FVector(0.f, 0.f, Case.FloorTop + 10.f));
		AMotionControllerPawn* Pawn = Level.SpawnPawn([&](AMotionControllerPawn& P) { P.SetActorRotation(Transform.Rotator()); }, Transform.GetLocation());
		Level.Tick(2);

		// The capsule's centre is halfway between floor and eyes, so its height above the floor is
		// the half-height: 135 - 50 = 85 on the raised floor.
		const float HalfHeight = (Case.Capsule.Z - Case.FloorTop);
		EXPECT_TRUE(Near(Pawn->PlayerCapsule->GetComponentLocation(), Case.Capsule)) << *Pawn->PlayerCapsule->GetComponentLocation().ToString();
		EXPECT_NEAR(Pawn->PlayerCapsule->GetUnscaledCapsuleHalfHeight(), HalfHeight, 0.01f);
		EXPECT_NEAR(Pawn->PlayerCapsule->RelativeRotation.Yaw, Case.CapsuleYaw, 0.01f);
		// The capsule takes the yaw from the head but not the pitch; it must stay upright for its
		// lower end to rest on the floor.
		EXPECT_EQ(Pawn->PlayerCapsule->RelativeRotation.Pitch, 0.f);
		// Enemies aim at the point that moves with the capsule.
		EXPECT_TRUE(Near(Pawn->GetPlayerRealLocation(), Case.Capsule));
	}
}

TEST(MotionControllerPawnTests, ThePureYawKeepsTheHeadingWhenTheHeadLooksStraightUpOrDown)
{
	struct FCase
	{
		FRotator Head;
		float Yaw;
	};
	// The values are pitch, yaw and roll. At a pitch of 90 or -90 the view direction is vertical
	// and has no horizontal part, so a heading taken from it alone would be undefined.
	const FCase Cases[] = {
		{ FRotator(0.f, 45.f, 0.f), 45.f },
		{ FRotator(0.f, 45.f, 30.f), 45.f },     // a tilted head still faces the same way
		{ FRotator(-45.f, -100.f, 0.f), -100.f },
		{ FRotator(-90.f, 30.f, 0.f), 30.f },    // straight down: the top of the head points ahead
		{ FRotator(90.f, 30.f, 0.f), 30.f },     // straight up: the top of the head points back
		{ FRotator(20.f, 170.f, 0.f), 170.f },
	};
	const AMotionControllerPawn* Defaults = GetDefault<AMotionControllerPawn>();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.Head.ToString());
		// The cast is needed because the default object is const and the method is not. No pawn
		// has to be spawned for this calculation.
		const FRotator Result = const_cast<AMotionControllerPawn*>(Defaults)->GetHMDPureYaw(Case.Head);
		EXPECT_TRUE(Result.Equals(FRotator(0.f, Case.Yaw, 0.f), 0.05f)) << *Result.ToString();
		EXPECT_EQ(Result.Pitch, 0.f);
		EXPECT_EQ(Result.Roll, 0.f);
	}
}

TEST(MotionControllerPawnTests, TheCapsuleYawFollowsTheHeadAtOnceByDefaultAndAtItsRateWithATolerance)
{
	struct FStep
	{
		float HeadYaw;
		float CapsuleYaw;
	};
	struct FCase
	{
		const char* Name;
		float Tolerance;
		bool bInterpolate;
		// The steps build on each other, because the pawn remembers its capsule yaw between calls.
		// Changing one step changes the expected values after it.
		TArray<FStep> Steps; // one call each, 0.1 s apart
	};
	// Traced for the tolerant, interpolating row: 100 is 90 away from 10, so the yaw moves to 15
	// and then 20. 35 is 15 away, inside the tolerance, yet the yaw still turns on to 25, where it
	// meets the last step. From 5 towards 300 the short way is -65, hence 0 and then 355.
	const FCase Cases[] = {
		{ "no tolerance, interpolating", 0.f, true, { { 10.f, 10.f }, { 200.f, 200.f }, { -90.f, 270.f } } },
		{ "no tolerance, snapping", 0.f, false, { { 10.f, 10.f }, { 200.f, 200.f } } },
		// Inside the tolerance the first call seeds the yaw; outside it the capsule turns 5 degrees per call; back
		// inside, it keeps turning at that rate, or snaps when it does not interpolate.
		{ "tolerance, interpolating", 20.f, true, { { 10.f, 10.f }, { 100.f, 15.f }, { 100.f, 20.f }, { 35.f, 25.f }, { 25.f, 25.f } } },
		{ "tolerance, snapping", 20.f, false, { { 10.f, 10.f }, { 100.f, 15.f }, { 25.f, 25.f } } },
		{ "the shorter way across 0", 20.f, true, { { 5.f, 5.f }, { 300.f, 0.f }, { 300.f, 355.f } } },
	};
	FPlayerLevel Level;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AMotionControllerPawn* Pawn = Level.SpawnPawn([&Case](AMotionControllerPawn& P)
		{
			P.CapsuleYawTolerance = Case.Tolerance;
			P.bInterpolateCapsuleRotation = Case.bInterpolate;
			// 50 degrees per second times the 0.1 seconds of each call gives the 5 degrees per
			// step in the table.
			P.CapsuleRotationSpeed = 50.f;
		});
		for (const FStep& Step : Case.Steps)
		{
			const FQuat Rotation = Pawn->InterpolateRotation(FRotator(0.f, Step.HeadYaw, 0.f), 0.1f);
			// The comparison ignores full turns, so 270 in the table matches a result of -90, and
			// 200 matches -160.
			EXPECT_TRUE(Rotation.Rotator().Equals(FRotator(0.f, Step.CapsuleYaw, 0.f), 0.01f)) << Step.HeadYaw << " gave " << *Rotation.Rotator().ToString();
		}
		// The level is shared by the rows but the pawn is not: its remembered yaw would otherwise
		// carry over, and the next row's first call would no longer seed it.
		Pawn->Destroy();
	}
}

TEST(MotionControllerPawnTests, HolsteredRevolversGrabSpheresShrinkWhileThePlayerLooksDownOrHoldsThem)
{
	struct FCase
	{
		const char* Name;
		float HeadPitch;
		bool bHoldLeft;
		float LeftAfterOneSecond;
		float RightAfterOneSecond;
	};
	const FCase Cases[] = {
		{ "looking ahead", 0.f, false, 40.f, 40.f },
		{ "looking down past the threshold", -41.f, false, 15.f, 15.f },
		{ "looking down further", -70.f, false, 15.f, 15.f },
		{ "holding the left one, looking ahead", 0.f, true, 15.f, 40.f },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPlayerLevel Level(HeadSession(ConnectedHeadset(), FVector(0.f, 0.f, 170.f), FRotator(Case.HeadPitch, 0.f, 0.f)), FName("Town"));
		AMotionControllerPawn* Pawn = Level.SpawnPawn([](AMotionControllerPawn& P)
		{
			P.RevolverClass = ARevolver::StaticClass();
			P.MotionControllerClass = ACharacterTestHand::StaticClass();
		});
		ASSERT_NE(Pawn->LeftRevolver, nullptr);
		Level.Tick();
		for (ARevolver* Revolver : { Pawn->LeftRevolver, Pawn->RightRevolver })
		{
			// Both spheres start from the same known radius after the first frame, so the numbers
			// in the table do not depend on the revolver's default.
			Revolver->GrabPointComponent->SetSphereRadius(40.f);
		}
		if (Case.bHoldLeft)
		{
			// The pick-up is reported to the revolver directly. It stays in the pawn's left slot,
			// which is how the pawn can still find it and shrink its sphere while it is held.
			Pawn->LeftRevolver->OnPickedUp(Pawn->LeftController);
		}
		Level.Tick(90);
		// Shrinking from 40 to 15 in 90 frames is 25 per second, or about 0.28 per frame. The
		// tolerance of 0.3 therefore allows for one frame more or less.
		EXPECT_NEAR(Pawn->LeftRevolver->GrabPointComponent->GetUnscaledSphereRadius(), Case.LeftAfterOneSecond, 0.3f);
		EXPECT_NEAR(Pawn->RightRevolver->GrabPointComponent->GetUnscaledSphereRadius(), Case.RightAfterOneSecond, 0.3f);
		// Another half second would take 12.5 off 15 and end at 2.5, below the goal of 5, so this
		// step shows that the shrinking is clamped.
		Level.Tick(45);
		EXPECT_FLOAT_EQ(Pawn->LeftRevolver->GrabPointComponent->GetUnscaledSphereRadius(), Case.LeftAfterOneSecond < 40.f ? 5.f : 40.f) << "and stops at its goal";
	}
}

TEST(MotionControllerPawnTests, TheDistanceDecalFollowsTheHeadsDistanceFromTheCentreAtItsRateUpTo200)
{
	struct FCase
	{
		FVector Head;
		float Seconds;
		// The material gets the distance divided by 100. A head at (30, 40) is 50 from the centre,
		// height not counted: half a second at 50 per second gives 25, shown as 0.25, and two
		// seconds stop at 50, shown as 0.5. A head 300 away stops at 200 after four seconds, so
		// six are enough.
		float Distance;
	};
	const FCase Cases[] = {
		{ FVector(30.f, 40.f, 170.f), 0.5f, 0.25f }, // 50 away, half way there at 50 per second
		{ FVector(30.f, 40.f, 170.f), 2.f, 0.5f },
		{ FVector(300.f, 0.f, 170.f), 6.f, 2.f },    // 300 away shows 200
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.Head.ToString());
		FPlayerLevel Level(HeadSession(ConnectedHeadset(), Case.Head));
		UMaterial* Material = NewMaterial();
		AMotionControllerPawn* Pawn = Level.SpawnPawn([Material](AMotionControllerPawn& P) { P.DecalMaterial = Material; });
		// The pawn puts its own dynamic instance on the decal instead of the material it was
		// given. The parameter has to be read from that instance; the shared parent is not
		// changed.
		const UMaterialInstanceDynamic* Instance = Cast<UMaterialInstanceDynamic>(Pawn->DistanceDecal->GetDecalMaterial());
		ASSERT_NE(Instance, nullptr);
		EXPECT_EQ(Instance->Parent, Material);
		Level.Test().TickSeconds(Case.Seconds);
		EXPECT_NEAR(Instance->K2_GetScalarParameterValue(FName("Distance")), Case.Distance, 0.01f);
	}
}

TEST(MotionControllerPawnTests, TheTurnAroundIndicatorFadesInOnlyWhileTheHeadFacesBackwards)
{
	for (const float HeadYaw : { 0.f, 180.f })
	{
		SCOPED_TRACE(HeadYaw);
		FPlayerLevel Level(HeadSession(ConnectedHeadset(), FVector(0.f, 0.f, 170.f), FRotator(0.f, HeadYaw, 0.f)));
		UMaterial* Material = NewMaterial();
		AMotionControllerPawn* Pawn = Level.SpawnPawn([Material](AMotionControllerPawn& P)
		{
			P.FaceIndicatorSystem->SetChildActorClass(AFaceIndicator::StaticClass());
			// Setting the class has already created the child actor, so its material can be
			// replaced before begin play. It has to happen this early because the dynamic instance
			// found below is made from it.
			Cast<AFaceIndicator>(P.FaceIndicatorSystem->GetChildActor())->ButterflySpawnPoint->SetMaterial(0, Material);
		});
		const AFaceIndicator* Indicator = Cast<AFaceIndicator>(Pawn->FaceIndicatorSystem->GetChildActor());
		ASSERT_NE(Indicator, nullptr);
		const UMaterialInstanceDynamic* SpawnPoint = Cast<UMaterialInstanceDynamic>(Indicator->ButterflySpawnPoint->GetMaterial(0));
		ASSERT_NE(SpawnPoint, nullptr);
		Level.Test().TickSeconds(1.f);
		// After one second the value is fully 1 with the head turned by 180, but below zero, not
		// zero, with the head facing ahead.
		EXPECT_NEAR(SpawnPoint->K2_GetScalarParameterValue(FName("Opacity")), HeadYaw == 0.f ? -0.4f : 1.f, 0.02f);
	}
}

TEST(MotionControllerPawnTests, StartUpShowsTheHealthReachesAroundTheBodyAndSetsTheViewUp)
{
	FPlayerLevel Level;
	UMaterial* PostProcess = NewMaterial();
	UParticleSystem* Trail = NewObject<UParticleSystem>(GetTransientPackage());
	AActor* ChildBeforeBeginPlay = nullptr;
	AMotionControllerPawn* Pawn = Level.SpawnPawn([&](AMotionControllerPawn& P)
	{
		P.PostProcessMaterial = PostProcess;
		P.MagicTrail->SetTemplate(Trail);
		P.ArmLength = 20.f;
		// The fraction is above one half on purpose: rounding would show 88, truncation shows 87.
		P.HealthComponent->MaxHealth = 87.6f;
		P.SlowMotionChildComponent->SetChildActorClass(ATargetPoint::StaticClass());
		// Kept so that the child from before begin play can be told apart from the one that exists
		// afterwards.
		ChildBeforeBeginPlay = P.SlowMotionChildComponent->GetChildActor();
	});
	EXPECT_EQ(Pawn->LifeIndicatorText->Text.ToString(), FString("87")) << "the health, truncated";
	EXPECT_FLOAT_EQ(Pawn->GrabRangeOverlap->GetUnscaledSphereRadius(), 320.f);

	ASSERT_NE(Pawn->DynamicPostProcessMaterial, nullptr);
	EXPECT_EQ(Pawn->DynamicPostProcessMaterial->Parent, PostProcess);
	const TArray<FWeightedBlendable>& Blendables = Pawn->Camera->PostProcessSettings.WeightedBlendables.Array;
	// Exactly one blendable is expected, and the assert keeps the index below within the array.
	ASSERT_EQ(Blendables.Num(), 1);
	EXPECT_EQ(Blendables[0].Object, Pawn->DynamicPostProcessMaterial);
	EXPECT_EQ(Blendables[0].Weight, 1.f);

	ASSERT_NE(ChildBeforeBeginPlay, nullptr);
	// IsValid is also false for an actor that has been destroyed but is still in memory, so the
	// old child counts as gone as soon as it is marked.
	EXPECT_FALSE(IsValid(ChildBeforeBeginPlay)) << "the slow-motion child is made again at the end of begin play";
	EXPECT_TRUE(IsValid(Pawn->SlowMotionChildComponent->GetChildActor()));

	ASSERT_NE(Pawn->TrackingPoint, nullptr);
	// This attachment is what makes the tracking actor follow the player's body rather than the
	// pawn's root.
	EXPECT_EQ(Pawn->TrackingPoint->GetRootComponent()->GetAttachParent(), Pawn->PlayerCapsule);

	EXPECT_TRUE(Pawn->MagicTrail->IsActive());
	Pawn->DeactivateMagicTrail();
	EXPECT_FALSE(Pawn->MagicTrail->IsActive());
}

TEST(MotionControllerPawnTests, APawnThatLogsInAtAStartBeyondTheMapsNavigationIsPulledOntoIt)
{
	// The level's own navigation: built from the map's floor inside its bounds volume before the player logs in.
	FContentTestProject& Project = FContentTestProject::Get();
	Project.Activate();
	// The box's centre is 50 below zero with a half-height of 50, so the floor's top is at 0, as
	// in the spawned version of this test.
	Project.WriteFile("Content/PlayerNavigation/SM_Floor.json", R"({ "Type": "StaticMesh",
		"Collision": [ { "Shape": "Box", "Center": [0, 0, -50], "Extent": [1000, 1000, 50] } ] })");
	Project.WriteFile("Content/PlayerNavigation/BP_PlayerGameMode.json", R"({ "Type": "Class",
		"Parent": "/Script/Engine.GameModeBase",
		"Properties": { "DefaultPawnClass": "/Script/Cindermarrow.MotionControllerPawn" } })");
	// The same layout as the test with spawned actors, but here the pawn comes from the game
	// mode's default class at the player start, with no callback to set it up. The files have to
	// be written before the world opens the map.
	Project.WriteFile("Content/PlayerNavigation/Start.json", R"({ "Type": "Map",
		"GameMode": "/Game/PlayerNavigation/BP_PlayerGameMode",
		"Actors": [
			{ "Name": "Floor", "Class": "/Script/Engine.StaticMeshActor",
			  "Components": { "StaticMeshComponent0": { "StaticMesh": "/Game/PlayerNavigation/SM_Floor", "Mobility": "Static",
				  "BodyInstance": { "CollisionProfileName": "BlockAll" } } } },
			{ "Name": "NavBounds", "Class": "/Script/Engine.NavMeshBoundsVolume", "Location": [0, 0, 100],
			  "Components": { "BrushComponent0": { "BrushExtent": [500, 500, 300] } } },
			{ "Name": "BeyondTheEdge", "Class": "/Script/Engine.PlayerStart", "Location": [580, 0, 60] } ] })");

	// Declared before the level so that it is destroyed after it: the collision set-up has to last
	// as long as the world that uses it.
	FScopedProjectCollision Collision;
	FTestWorldOptions Options;
	Options.Map = FString("/Game/PlayerNavigation/Start");
	FTestWorld Level(Options);
	ASSERT_TRUE(Level.IsReady()) << *Level.GetError();
	// Checked first, so that a map whose navigation was not built fails here and not as a pawn
	// that merely stayed at 580.
	ASSERT_NE(UNavigationSystem::GetCurrent<UNavigationSystem>(Level.GetWorld()), nullptr);
	const AMotionControllerPawn* Pawn = Level.GetPawn<AMotionControllerPawn>();
	ASSERT_NE(Pawn, nullptr);
	const FVector Location = Pawn->GetActorLocation();
	// The same window as with spawned actors: 580 - 50 = 530 and 580 - 100 = 480.
	EXPECT_LT(Location.X, 530.f) << "on the mesh: " << *Location.ToString();
	EXPECT_GE(Location.X, 480.f) << "within the query box";
	EXPECT_NEAR(Location.Z, 0.f, 0.01f) << "on the floor below the mesh point";
	EXPECT_FLOAT_EQ(Pawn->CurrentFloorZ, Location.Z);
}
