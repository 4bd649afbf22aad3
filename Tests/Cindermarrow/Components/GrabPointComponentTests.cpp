// The grab point of a pickup: it counts the hands' grab spheres over it, sits on the pickup's grab handle, faces its
// indicator to the viewer at about the same apparent size, and shows the flipbook that fits the pickup's state.

#include "Core/Components/GrabPointComponent.h"

#include "CharacterTestTypes.h"
#include "CollisionTestTypes.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/StaticMesh.h"
#include "PaperFlipbook.h"
#include "PaperFlipbookComponent.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "Cindermarrow/Characters/PlayerTest.h"
#include "Support/BareWorld.h"

namespace
{
	// Also the distance at which the indicator is expected from the grab point, so the expected
	// locations below follow this value.
	constexpr float GrabRadius = 10.f;

	class GrabPointComponentTest : public FBareWorldTest
	{
	protected:
		/** A pickup at the location whose grab point has GrabRadius. */
		APickupableObject* SpawnPickup(const FVector& Location = FVector::ZeroVector) const
		{
			APickupableObject* Pickup = Spawn<APickupableObject>(Location);
			Pickup->GrabPointComponent->SetSphereRadius(GrabRadius);
			return Pickup;
		}

		/** A hand's grab sphere at the location. */
		ACollisionSphereActor* SpawnHandSphere(const FVector& Location) const
		{
			ACollisionSphereActor* Sphere = Spawn<ACollisionSphereActor>(Location);
			// Together with GrabRadius this gives a reach of 15 + 10 = 25. A hand 12 away overlaps
			// the grab point and one 500 away does not.
			Sphere->Sphere->SetSphereRadius(15.f);
			Sphere->Sphere->SetCollisionProfileName(FName("GrabOverlap"));
			return Sphere;
		}

		/** The pool manager that holds the two indicator flipbooks. */
		APoolManager* SpawnPoolManager(UPaperFlipbook* Plain, UPaperFlipbook* Overlap) const
		{
			const FTransform Origin;
			// Spawning is deferred so that both flipbooks are set before FinishSpawning completes
			// the actor. Either may be null.
			APoolManager* Manager = World->SpawnActorDeferred<APoolManager>(APoolManager::StaticClass(), Origin);
			Manager->IndicatorFlipbook = Plain;
			Manager->IndicatorOverlapFlipbook = Overlap;
			Manager->FinishSpawning(Origin);
			return Manager;
		}

		// As a fixture member it is built before each test body and lives until the test is over.
		FScopedProjectCollision Collision;
	};

	/** A flipbook that plays for a second. */
	UPaperFlipbook* NewFlipbook()
	{
		UPaperFlipbook* Flipbook = NewObject<UPaperFlipbook>(GetTransientPackage());
		Flipbook->FramesPerSecond = 10.f;
		// One key frame held for 10 frames at 10 frames per second lasts one second. No sprite is
		// needed, since the tests look at the playback position and not at a picture.
		Flipbook->KeyFrames.Add({ .Sprite = nullptr, .FrameRun = 10 });
		return Flipbook;
	}

	// The tolerance applies to each axis separately and absorbs rounding from the rotations.
	bool Near(const FVector& A, const FVector& B)
	{
		return A.Equals(B, 1e-3f);
	}
}

TEST_F(GrabPointComponentTest, TheGrabPointTurnsAndScalesOnItsOwnAndFollowsItsPickupsPlace)
{
	// Reads the class defaults, so these checks need no spawned pickup.
	const UGrabPointComponent* Defaults = GetDefault<APickupableObject>()->GrabPointComponent;
	EXPECT_EQ(Defaults->GetCollisionProfileName(), FName("GrabPoint"));
	EXPECT_FALSE(Defaults->bAbsoluteLocation);
	EXPECT_TRUE(Defaults->bAbsoluteRotation);
	EXPECT_TRUE(Defaults->bAbsoluteScale);
	EXPECT_TRUE(Defaults->PrimaryComponentTick.bCanEverTick);

	// Without grab-handle sockets it stays where its pickup placed it.
	APickupableObject* Pickup = SpawnPickup(FVector(100.f, 0.f, 0.f));
	Pickup->GrabPointComponent->SetRelativeLocation(FVector(5.f, 0.f, 0.f));
	// The 90 degree yaw swings the offset (5, 0, 0) round to (0, 5, 0), which puts the grab point
	// at (100, 5, 0). The location follows the pickup's turn while the rotation stays zero.
	Pickup->SetActorRotation(FRotator(0.f, 90.f, 0.f));
	Tick();
	EXPECT_TRUE(Near(Pickup->GrabPointComponent->GetComponentLocation(), FVector(100.f, 5.f, 0.f)));
	EXPECT_EQ(Pickup->GrabPointComponent->GetComponentRotation(), FRotator::ZeroRotator) << "its rotation is absolute";
}

TEST_F(GrabPointComponentTest, TheIndicatorFacesTheLastViewAndKeepsItsApparentSizeUpTo150Away)
{
	struct FCase
	{
		const char* Name;
		TArray<FVector> Views;
		FVector Location;
		float Scale;
		FVector Facing; // toward the viewer, square to the flipbook's plane (its local X and Z)
	};
	// The pickup sits at the origin; the indicator sits GrabRadius out toward the viewer.
	const FCase Cases[] = {
		{ "no view rendered yet", {}, FVector(GrabRadius, 0.f, 0.f), 1.f, FVector(1.f, 0.f, 0.f) },
		{ "viewer 300 away", { FVector(0.f, 300.f, 0.f) }, FVector(0.f, GrabRadius, 0.f), 1.5f, FVector(0.f, 1.f, 0.f) },
		{ "viewer 50 away, above", { FVector(-30.f, 0.f, 40.f), FVector(500.f, 0.f, 0.f) }, FVector(-0.6f, 0.f, 0.8f) * GrabRadius, 0.5f, FVector(-0.6f, 0.f, 0.8f) },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Starts each case without the pickup and the view locations of the one before.
		ResetWorld();
		APickupableObject* Pickup = SpawnPickup();
		World->ViewLocationsRenderedLastFrame = Case.Views;
		Tick();
		const UPaperFlipbookComponent* Indicator = Pickup->GrabPointComponent->PickupIndicatorFlipbook;
		ASSERT_NE(Indicator, nullptr);
		EXPECT_TRUE(Near(Indicator->GetComponentLocation(), Case.Location)) << *Indicator->GetComponentLocation().ToString();
		EXPECT_TRUE(Near(Indicator->GetComponentScale(), FVector(Case.Scale))) << *Indicator->GetComponentScale().ToString();
		const FQuat Rotation = Indicator->GetComponentQuat();
		const FVector Normal = Rotation.RotateVector(FVector(0.f, 1.f, 0.f));
		// The flipbook lies in its local XZ plane, so local Y is its normal. The absolute value
		// lets either side face the viewer; a result of 1 means the two unit vectors are parallel.
		EXPECT_NEAR(FMath::Abs(FVector::DotProduct(Normal, Case.Facing)), 1.f, 1e-3f) << *Normal.ToString();
		EXPECT_NEAR(Rotation.RotateVector(FVector(1.f, 0.f, 0.f)).Z, 0.f, 1e-3f) << "no roll: the flipbook stands upright";
	}
}

TEST_F(GrabPointComponentTest, OnAPickupWithAGrabHandleTheGrabPointMovesOntoTheRightHandsSocket)
{
	UStaticMesh* Mesh = NewObject<UStaticMesh>(GetTransientPackage());
	FStaticMeshSocket Handle;
	Handle.SocketName = FName("grab_handle_right");
	Handle.RelativeLocation = FVector(0.f, 40.f, 10.f);
	Handle.RelativeRotation = FRotator(0.f, 30.f, 0.f);
	Mesh->Sockets.Add(Handle);
	APickupableObject* Pickup = SpawnPickup(FVector(100.f, 0.f, 0.f));
	// The mesh arrives after the pickup has spawned, so the socket has to be picked up later than
	// that. The pickup at (100, 0, 0) plus the socket's (0, 40, 10) gives (100, 40, 10), and the
	// socket's yaw of 30 is taken over as well.
	Pickup->MeshComponent->SetStaticMesh(Mesh);
	// Exactly 100 above the socket, which makes the expected scale 1 and the direction straight
	// up.
	World->ViewLocationsRenderedLastFrame = { FVector(100.f, 40.f, 110.f) };
	Tick();
	const UGrabPointComponent* GrabPoint = Pickup->GrabPointComponent;
	EXPECT_TRUE(Near(GrabPoint->GetComponentLocation(), FVector(100.f, 40.f, 10.f)));
	EXPECT_TRUE(GrabPoint->GetComponentRotation().Equals(FRotator(0.f, 30.f, 0.f), 1e-3f));
	EXPECT_TRUE(Near(GrabPoint->PickupIndicatorFlipbook->GetComponentLocation(), FVector(100.f, 40.f, 10.f + GrabRadius))) << "above the socket, toward the viewer";
	EXPECT_TRUE(Near(GrabPoint->PickupIndicatorFlipbook->GetComponentScale(), FVector(1.f)));
}

TEST_F(GrabPointComponentTest, TheIndicatorShowsWhileAHandIsNearAndShowsTheOverlapFlipbookWhileOneSelects)
{
	UPaperFlipbook* Plain = NewFlipbook();
	UPaperFlipbook* Overlap = NewFlipbook();
	SpawnPoolManager(Plain, Overlap);
	APickupableObject* Pickup = SpawnPickup();
	Tick();
	UGrabPointComponent* GrabPoint = Pickup->GrabPointComponent;
	UPaperFlipbookComponent* Indicator = GrabPoint->PickupIndicatorFlipbook;
	ASSERT_NE(Indicator, nullptr);
	EXPECT_TRUE(Indicator->IsRegistered());
	EXPECT_FALSE(Indicator->IsLooping());
	EXPECT_EQ(Indicator->GetCollisionProfileName(), FName("NoCollision"));

	// Both hands start far outside the reach of 25, so the count begins at zero.
	ACollisionSphereActor* LeftHand = SpawnHandSphere(FVector(500.f, 0.f, 0.f));
	ACollisionSphereActor* RightHand = SpawnHandSphere(FVector(-500.f, 0.f, 0.f));
	struct FStep
	{
		const char* Name;
		TFunction<void()> Do;
		int32 Overlaps;
		bool bVisible;
		UPaperFlipbook* Flipbook;
		bool bRestarts;
	};
	// The steps build on each other and must stay in this order. A second hand, or one of two
	// leaving, changes the count but not the state, so the flipbook plays on. Selecting and
	// deselecting swap the flipbook and restart it. The last row shows that a selection alone is
	// enough, with no hand overlapping.
	const FStep Steps[] = {
		{ "nobody near", [] {}, 0, false, nullptr, false },
		{ "one hand comes near", [&] { LeftHand->SetActorLocation(FVector(12.f, 0.f, 0.f)); }, 1, true, Plain, true },
		{ "the other joins", [&] { RightHand->SetActorLocation(FVector(-12.f, 0.f, 0.f)); }, 2, true, Plain, false },
		{ "one leaves", [&] { LeftHand->SetActorLocation(FVector(500.f, 0.f, 0.f)); }, 1, true, Plain, false },
		{ "a hand selects it", [&] { Pickup->OnSelected(EControllerHand::Right); }, 1, true, Overlap, true },
		{ "the selection ends", [&] { Pickup->OnDeselected(EControllerHand::Right); }, 1, true, Plain, true },
		{ "the last hand leaves", [&] { RightHand->SetActorLocation(FVector(-500.f, 0.f, 0.f)); }, 0, false, nullptr, false },
		{ "selected from afar", [&] { Pickup->OnSelected(EControllerHand::Left); }, 0, true, Overlap, true },
	};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.Name);
		// The wait takes the position well past the 0.05 limit used for a restart. It must not be
		// too long: the flipbook does not loop, and two steps in a row play on from one start, so
		// both waits have to fit into its one second.
		Tick(20); // the flipbook plays on
		const float PositionBefore = Indicator->GetPlaybackPosition();
		Step.Do();
		// The count is checked before the tick because moving a hand updates it at once, whereas
		// the indicator is checked after the tick that applies the new state.
		EXPECT_EQ(GrabPoint->OverlappedCount, Step.Overlaps);
		Tick();
		EXPECT_EQ(Indicator->IsVisible(), Step.bVisible);
		EXPECT_EQ(Indicator->GetFlipbook(), Step.Flipbook);
		if (Step.bRestarts)
		{
			EXPECT_LT(Indicator->GetPlaybackPosition(), 0.05f) << "a change of state plays the flipbook from its start";
		}
		else if (Step.bVisible)
		{
			// Without a restart the position must keep growing. A step that hides the indicator
			// gets no position check.
			EXPECT_GT(Indicator->GetPlaybackPosition(), PositionBefore);
		}
	}
}

TEST_F(GrabPointComponentTest, WithoutFlipbooksOrWithoutAPoolManagerTheIndicatorIsOnlyPlaced)
{
	for (const bool bPoolManager : { false, true })
	{
		SCOPED_TRACE(bPoolManager ? "a pool manager without flipbooks" : "no pool manager");
		ResetWorld();
		if (bPoolManager)
		{
			SpawnPoolManager(nullptr, nullptr);
		}
		APickupableObject* Pickup = SpawnPickup();
		// Selecting would normally bring up the overlap flipbook, so the pickup's state does ask
		// for a visible indicator in both rounds.
		Pickup->OnSelected(EControllerHand::Left);
		World->ViewLocationsRenderedLastFrame = { FVector(0.f, 0.f, 300.f) };
		Tick();
		UPaperFlipbookComponent* Indicator = Pickup->GrabPointComponent->PickupIndicatorFlipbook;
		EXPECT_TRUE(Near(Indicator->GetComponentLocation(), FVector(0.f, 0.f, GrabRadius)));
		// With a manager the selected state is applied even though its flipbook is null, so the
		// indicator counts as visible while it has nothing to show.
		EXPECT_EQ(Indicator->IsVisible(), bPoolManager) << "the state is left alone without the pool manager";
		EXPECT_EQ(Indicator->GetFlipbook(), nullptr);
	}
}

TEST_F(GrabPointComponentTest, AGrabPointWithoutAPickupShowsNoIndicatorAndOneWithoutAnOwnerUnregisters)
{
	SpawnPoolManager(NewFlipbook(), NewFlipbook());

	// The outer is the world and not an actor, so the component has no owner. Registering it must
	// leave it unregistered and without an indicator.
	UGrabPointComponent* Ownerless = NewObject<UGrabPointComponent>(World, UGrabPointComponent::StaticClass(), FName("Ownerless"));
	Ownerless->RegisterComponentWithWorld(World);
	EXPECT_FALSE(Ownerless->IsRegistered());
	EXPECT_EQ(Ownerless->PickupIndicatorFlipbook, nullptr);

	ACollisionBoxActor* Crate = Spawn<ACollisionBoxActor>();
	UGrabPointComponent* OnCrate = NewObject<UGrabPointComponent>(Crate, UGrabPointComponent::StaticClass(), FName("CrateGrabPoint"));
	// The crate is an owner but not a pickup. The component is attached and sized before it is
	// registered, so it enters the world at the crate with its final radius.
	OnCrate->SetupAttachment(Crate->GetRootComponent());
	OnCrate->SetSphereRadius(GrabRadius);
	OnCrate->RegisterComponent();
	SpawnHandSphere(FVector(12.f, 0.f, 0.f));
	Tick(2);
	EXPECT_EQ(OnCrate->OverlappedCount, 1) << "it still counts the hands";
	// Here the indicator object does exist, unlike in the ownerless case, but it stays hidden and
	// unregistered even with a hand in reach and a pool manager that has flipbooks.
	ASSERT_NE(OnCrate->PickupIndicatorFlipbook, nullptr);
	EXPECT_FALSE(OnCrate->PickupIndicatorFlipbook->IsVisible());
	EXPECT_FALSE(OnCrate->PickupIndicatorFlipbook->IsRegistered());
}
