// The turn-around indicator: how its fade follows the way the head faces, how its eight butterflies fly their four
// paths half a lifetime apart, and what each butterfly shows along its path.

#include "Core/Characters/FaceIndicator.h"

#include "Components/ChildActorComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SplineComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Characters/ButterflyFaceIndicator.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Particles/ParticleSystemComponent.h"
#include "Support/LogCapture.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "Support/BareWorld.h"

#include <cmath>

namespace
{
	using FaceIndicatorTest = FBareWorldTest;

	UMaterial* NewMaterial()
	{
		return NewObject<UMaterial>(GetTransientPackage());
	}

	// Reads the parameter from the material in slot 0. Without a dynamic instance there the answer
	// is NAN, which fails each comparison, so a material that was never set up cannot pass for a
	// value of 0.
	float Scalar(const UPrimitiveComponent* Component, const TCHAR* Parameter)
	{
		const UMaterialInstanceDynamic* Instance = Cast<UMaterialInstanceDynamic>(Component->GetMaterial(0));
		return Instance ? Instance->K2_GetScalarParameterValue(FName(Parameter)) : NAN;
	}

	/** A straight spline 400 long along +X from Start, in world space. */
	void MakePath(USplineComponent* Spline, const FVector& Start)
	{
		// A new spline component brings points of its own, which would otherwise lie before these
		// two.
		Spline->ClearSplinePoints();
		Spline->AddSplinePoint(Start, ESplineCoordinateSpace::World);
		Spline->AddSplinePoint(Start + FVector(400.f, 0.f, 0.f), ESplineCoordinateSpace::World);
		// The type of a point shapes the segment that leaves it, and there is only one. Made
		// linear, the path is flown evenly: with a duration of 4 s, a location is 100 units per
		// second from the start.
		Spline->SetSplinePointType(0, ESplinePointType::Linear);
	}

	/** An indicator with its materials, a butterfly with materials in each slot and a straight path per spline. */
	AFaceIndicator* SpawnIndicator(UWorld* World, float LifeTime = 4.f)
	{
		// Deferred, because the lifetime and the materials have to be in place when FinishSpawning
		// starts the indicator up.
		const FTransform Origin;
		AFaceIndicator* Indicator = World->SpawnActorDeferred<AFaceIndicator>(AFaceIndicator::StaticClass(), Origin);
		Indicator->ButterflyLifeTime = LifeTime;
		Indicator->SensorTextMaterial = NewMaterial();
		Indicator->ButterflySpawnPoint->SetMaterial(0, NewMaterial());
		// The paths lie 100 apart along Y, so a butterfly on the wrong one is far outside the 0.05
		// tolerance of the location checks.
		float PathY = 0.f;
		for (USplineComponent* Spline : { Indicator->ButterflySpline_Left, Indicator->ButterflySpline_Right, Indicator->ButterflySpline_Left_Down, Indicator->ButterflySpline_Right_Down })
		{
			MakePath(Spline, FVector(0.f, PathY, 0.f));
			PathY += 100.f;
		}
		for (UChildActorComponent* Slot : { Indicator->Butterfly_L_01, Indicator->Butterfly_L_02, Indicator->Butterfly_R_01, Indicator->Butterfly_R_02,
				 Indicator->Butterfly_L_Down_01, Indicator->Butterfly_L_Down_02, Indicator->Butterfly_R_Down_01, Indicator->Butterfly_R_Down_02 })
		{
			// Setting the class gives the slot its child actor at once, so the butterfly can get
			// its materials before the indicator starts.
			Slot->SetChildActorClass(AButterflyFaceIndicator::StaticClass());
			AButterflyFaceIndicator* Butterfly = Cast<AButterflyFaceIndicator>(Slot->GetChildActor());
			Butterfly->ButterflyMaterial = NewMaterial();
			Butterfly->ArrowMaterial = NewMaterial();
			Butterfly->ParticlesMaterial = NewMaterial();
		}
		Indicator->FinishSpawning(Origin);
		return Indicator;
	}

	AButterflyFaceIndicator* ButterflyIn(const UChildActorComponent* Slot)
	{
		return Cast<AButterflyFaceIndicator>(Slot->GetChildActor());
	}

	/** Runs the indicator for the seconds in steps of 0.1 s. */
	void RunFor(AFaceIndicator* Indicator, float TurnedAway, float Seconds)
	{
		// Rounded, since seconds times ten may fall just short of a whole number as a float and
		// truncating would then drop a step.
		for (int32 Step = 0; Step < FMath::RoundToInt(Seconds * 10.f); ++Step)
		{
			Indicator->UpdateIndicator(0.1f, TurnedAway);
		}
	}

	/** The spline time at which the butterfly flies: "Amount" is (time / duration - 0.625) x 6. */
	float PhaseOf(const AButterflyFaceIndicator* Butterfly, float Duration)
	{
		// Turns the formula around. With a duration of 4, an amount of -2.25 gives -0.375 + 0.625
		// = 0.25 of the path, which is 1 s.
		return (Scalar(Butterfly->ButterflyMesh, TEXT("Amount")) / 6.f + 0.625f) * Duration;
	}
}

TEST_F(FaceIndicatorTest, TheFadeClimbsWhileTheHeadLooksAwayAndFallsSlowlyWhileItFacesForward)
{
	// The steps of a case run one after the other on the same indicator, and Fade is the value
	// expected at the end of each.
	struct FStep
	{
		float TurnedAway;
		float Seconds;
		float Fade;
	};
	struct FCase
	{
		const char* Name;
		TArray<FStep> Steps;
	};
	// The expected values follow from a climb of 1.3 per second and a fall of 0.4 per second, held
	// between -1.25 and 1. Half a second turned away gives 0.65, and a whole second would give 1.3
	// but stops at 1. From -1.25, 0.9 s of climbing add 1.17 and end at -0.08, still below 0.
	const FCase Cases[] = {
		{ "turned fully around", { { 1.f, 0.5f, 0.65f }, { 1.f, 0.5f, 1.f } } },
		{ "exactly at the threshold counts as turned away", { { 0.5f, 0.5f, 0.65f } } },
		{ "just short of it does not", { { 0.49f, 0.5f, -0.2f } } },
		// From the top it takes 5.6 s facing forward to reach the bottom, where it stays.
		{ "facing forward again", { { 1.f, 1.f, 1.f }, { -1.f, 5.5f, -1.2f }, { -1.f, 0.1f, -1.24f }, { -1.f, 1.f, -1.25f } } },
		{ "a glance away after a long time facing forward shows nothing", { { -1.f, 10.f, -1.25f }, { 1.f, 0.9f, -0.08f } } },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A new indicator for each case, so that the fade starts from 0 again.
		AFaceIndicator* Indicator = SpawnIndicator(World);
		EXPECT_FLOAT_EQ(Scalar(Indicator->ButterflySpawnPoint, TEXT("Opacity")), 0.f) << "starts faded out";
		for (const FStep& Step : Case.Steps)
		{
			RunFor(Indicator, Step.TurnedAway, Step.Seconds);
			EXPECT_NEAR(Scalar(Indicator->ButterflySpawnPoint, TEXT("Opacity")), Step.Fade, 1e-3f);
			// The sensors lag behind the rest: a fade of 0.65 gives them 0.475, they pass 0 only
			// at a fade of one third, and they meet the others at 1.
			EXPECT_NEAR(Scalar(Indicator->FaceSensors, TEXT("Opacity")), Step.Fade * 1.5f - 0.5f, 1e-3f);
			EXPECT_NEAR(Scalar(ButterflyIn(Indicator->Butterfly_R_Down_02)->Arrow, TEXT("Opacity")), Step.Fade, 1e-3f) << "the butterflies fade with it";
		}
	}
}

TEST_F(FaceIndicatorTest, TwoButterfliesFlyEachPathHalfALifetimeApartAndKeepFlyingWhileFadedOut)
{
	AFaceIndicator* Indicator = SpawnIndicator(World, 4.f);
	for (const USplineComponent* Spline : { Indicator->ButterflySpline_Left, Indicator->ButterflySpline_Right, Indicator->ButterflySpline_Left_Down, Indicator->ButterflySpline_Right_Down })
	{
		EXPECT_EQ(Spline->Duration, 4.f);
	}
	// Longer than one lifetime, so the first butterflies have wrapped around: 5 - 4 = 1 s. The
	// second ones started half a lifetime ahead and stand at 2 + 5 - 4 = 3 s. The fade has long
	// since reached its floor of -1.25.
	RunFor(Indicator, -1.f, 5.f);

	const struct
	{
		UChildActorComponent* Slot;
		USplineComponent* Spline;
		float Phase;
	} Cases[] = {
		{ Indicator->Butterfly_R_01, Indicator->ButterflySpline_Right, 1.f },
		{ Indicator->Butterfly_L_01, Indicator->ButterflySpline_Left, 1.f },
		{ Indicator->Butterfly_R_Down_01, Indicator->ButterflySpline_Right_Down, 1.f },
		{ Indicator->Butterfly_L_Down_01, Indicator->ButterflySpline_Left_Down, 1.f },
		{ Indicator->Butterfly_R_02, Indicator->ButterflySpline_Right, 3.f },
		{ Indicator->Butterfly_L_02, Indicator->ButterflySpline_Left, 3.f },
		{ Indicator->Butterfly_R_Down_02, Indicator->ButterflySpline_Right_Down, 3.f },
		{ Indicator->Butterfly_L_Down_02, Indicator->ButterflySpline_Left_Down, 3.f },
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(*Case.Slot->GetName());
		const AButterflyFaceIndicator* Butterfly = ButterflyIn(Case.Slot);
		ASSERT_NE(Butterfly, nullptr);
		EXPECT_NEAR(PhaseOf(Butterfly, 4.f), Case.Phase, 1e-3f);
		// The phase alone would not show a butterfly on another's path, so its place is compared
		// with its own spline at that time.
		EXPECT_TRUE(Butterfly->GetActorLocation().Equals(Case.Spline->GetLocationAtTime(Case.Phase, ESplineCoordinateSpace::World), 0.05f)) << *Butterfly->GetActorLocation().ToString();
		EXPECT_NEAR(Scalar(Butterfly->ButterflyMesh, TEXT("Opacity")), -1.25f, 1e-3f);
	}
}

TEST_F(FaceIndicatorTest, AButterflyShowsMoreOfItselfTowardTheEndOfItsPath)
{
	AFaceIndicator* Indicator = SpawnIndicator(World);
	AButterflyFaceIndicator* Butterfly = ButterflyIn(Indicator->Butterfly_L_01);
	// The first path laid by SpawnIndicator. It starts at the origin, which is why the location
	// expected below is simply 100 times the time along X.
	USplineComponent* Spline = Indicator->ButterflySpline_Left;
	struct FCase
	{
		float Time;
		float Opacity;
		float ButterflyAmount;
		float ArrowAmount;
	};
	// The butterfly's amount is (share - 0.625) x 6 and the arrow's (share - 0.6) x 5, where share
	// is time over the duration of 4 s. At 2.5 s the share is 0.625, which gives 0 and 0.125; at
	// the end it is 1, which gives 2.25 and 2.
	const FCase Cases[] = {
		{ 0.f, 0.3f, -3.75f, -3.f },
		{ 2.5f, 1.f, 0.f, 0.125f },  // the butterfly starts to show at 62.5 % of the path, the arrow at 60 %
		{ 4.f, -0.5f, 2.25f, 2.f },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Time);
		// Called directly rather than through the indicator, so time and opacity can be chosen
		// freely. A time of 4 is the end of the path here and does not wrap to its start.
		Butterfly->UpdateAlongSpline(Spline, Case.Time, Case.Opacity);
		EXPECT_TRUE(Butterfly->GetActorLocation().Equals(FVector(Case.Time * 100.f, 0.f, 0.f), 0.05f)) << *Butterfly->GetActorLocation().ToString();
		EXPECT_NEAR(Scalar(Butterfly->ButterflyMesh, TEXT("Amount")), Case.ButterflyAmount, 1e-4f);
		EXPECT_NEAR(Scalar(Butterfly->Arrow, TEXT("Amount")), Case.ArrowAmount, 1e-4f);
		EXPECT_FLOAT_EQ(Scalar(Butterfly->ButterflyMesh, TEXT("Opacity")), Case.Opacity);
		EXPECT_FLOAT_EQ(Scalar(Butterfly->Arrow, TEXT("Opacity")), Case.Opacity);
		// The dust takes the opacity threefold, and negative values pass through as they are: -0.5
		// gives -1.5.
		EXPECT_FLOAT_EQ(Scalar(Butterfly->DustParticlesComp, TEXT("RadialGradientFactor")), Case.Opacity * 3.f);
	}
}

TEST_F(FaceIndicatorTest, WithoutALifetimeTheButterfliesWaitAtTheirPathsStartAndShowNothingUndefined)
{
	// Captures from before the indicator is spawned, so that warnings from its start-up count as
	// well as those from its updates.
	FLogCapture Log;
	AFaceIndicator* Indicator = SpawnIndicator(World, 0.f);
	RunFor(Indicator, 1.f, 1.f);
	// One butterfly of each half: the second ones are half a lifetime ahead, and half of 0 must
	// leave them at the start too.
	for (const UChildActorComponent* Slot : { Indicator->Butterfly_R_01, Indicator->Butterfly_L_Down_02 })
	{
		const AButterflyFaceIndicator* Butterfly = ButterflyIn(Slot);
		// Each slot hangs on the spline its butterfly flies along, so the path can be found from
		// the slot.
		const USplineComponent* Spline = Cast<USplineComponent>(Slot->GetAttachParent());
		EXPECT_TRUE(Butterfly->GetActorLocation().Equals(Spline->GetLocationAtTime(0.f, ESplineCoordinateSpace::World), 0.05f));
		// The share of a path without a duration counts as its start rather than 0 / 0.
		EXPECT_FLOAT_EQ(Scalar(Butterfly->ButterflyMesh, TEXT("Amount")), -3.75f);
		// A share of 0 gives (0 - 0.6) x 5 = -3 for the arrow, as at the start of a path with a
		// duration.
		EXPECT_FLOAT_EQ(Scalar(Butterfly->Arrow, TEXT("Amount")), -3.f);
	}
	EXPECT_FALSE(Log.Contains(ELogVerbosity::Warning, TEXT(""))) << "nothing to warn about every frame";
}
