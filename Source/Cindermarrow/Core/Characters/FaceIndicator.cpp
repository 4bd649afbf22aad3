/*
 * Fades two materials and eight butterflies in and out as one, driven from outside through
 * UpdateIndicator. BeginPlay prepares what that call needs: spline durations, staggered phases and
 * the dynamic materials. Each update first moves IndicatorFade, then the four phases, and finally
 * hands both to the butterfly actors in the slots. IndicatorFade and the phases carry over between
 * calls, so UpdateIndicator must be called once per frame with that frame's time.
 */
#include "Core/Characters/FaceIndicator.h"

#include "Components/ChildActorComponent.h"
#include "Components/SplineComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Characters/ButterflyFaceIndicator.h"
#include "Materials/MaterialInstanceDynamic.h"

namespace
{
	const FName OpacityParameter(TEXT("Opacity"));

	/** TurnedAway from which the indicator fades in. */
	constexpr float TurnedAwayThreshold = 0.5f;
	/** Fade change per second while turned away and otherwise. */
	constexpr float FadeInRate = 1.3f;
	constexpr float FadeOutRate = -0.4f;
	/** The fade's range: it falls below 0 so that a short glance away shows nothing. */
	constexpr float MinFade = -1.25f;
	constexpr float MaxFade = 1.f;
	/** The sensor text shows only in the upper part of the fade. */
	constexpr float SensorOpacityScale = 1.5f;
	constexpr float SensorOpacityOffset = -0.5f;
}

AFaceIndicator::AFaceIndicator()
{
	PrimaryActorTick.bCanEverTick = false;

	USceneComponent* Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	SetRootComponent(Root);

	FaceSensors = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("FaceSensors"));
	FaceSensors->SetupAttachment(Root);
	ButterflySpawnPoint = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("ButterflySpawnPoint"));
	ButterflySpawnPoint->SetupAttachment(Root);

	// Fills the member pointers through the reference parameters. CreateDefaultSubobject works
	// only while a constructor runs, so this must not move to BeginPlay.
	const auto CreatePath = [this, Root](const TCHAR* SplineName, const TCHAR* FirstName, const TCHAR* SecondName, USplineComponent*& Spline, UChildActorComponent*& First, UChildActorComponent*& Second)
	{
		Spline = CreateDefaultSubobject<USplineComponent>(SplineName);
		Spline->SetupAttachment(Root);
		First = CreateDefaultSubobject<UChildActorComponent>(FirstName);
		First->SetupAttachment(Spline);
		Second = CreateDefaultSubobject<UChildActorComponent>(SecondName);
		Second->SetupAttachment(Spline);
	};
	CreatePath(TEXT("ButterflySpline_Left"), TEXT("Butterfly_L_01"), TEXT("Butterfly_L_02"), ButterflySpline_Left, Butterfly_L_01, Butterfly_L_02);
	CreatePath(TEXT("ButterflySpline_Right"), TEXT("Butterfly_R_01"), TEXT("Butterfly_R_02"), ButterflySpline_Right, Butterfly_R_01, Butterfly_R_02);
	// The subobject name differs from the member name ButterflySpline_Left_Down. Saved content
	// refers to components by subobject name, so changing it would lose their stored settings.
	CreatePath(TEXT("ButterflySpline_L_Down"), TEXT("Butterfly_L_Down_01"), TEXT("Butterfly_L_Down_02"), ButterflySpline_Left_Down, Butterfly_L_Down_01, Butterfly_L_Down_02);
	CreatePath(TEXT("ButterflySpline_Right_Down"), TEXT("Butterfly_R_Down_01"), TEXT("Butterfly_R_Down_02"), ButterflySpline_Right_Down, Butterfly_R_Down_01, Butterfly_R_Down_02);
}

void AFaceIndicator::BeginPlay()
{
	Super::BeginPlay();

	for (USplineComponent* Spline : { ButterflySpline_Right, ButterflySpline_Left, ButterflySpline_Right_Down, ButterflySpline_Left_Down })
	{
		if (Spline)
		{
			// With the duration equal to the lifetime, a phase in seconds can serve directly as a
			// time on the spline.
			Spline->Duration = ButterflyLifeTime;
		}
	}
	// The two butterflies of a path fly half a lifetime apart.
	UpperPhaseA = 0.f;
	LowerPhaseA = 0.f;
	// With a lifetime of 4 the second butterflies start at 2 seconds. All phases advance by the
	// same step and wrap at the same length, so the gap stays.
	UpperPhaseB = ButterflyLifeTime * 0.5f;
	LowerPhaseB = ButterflyLifeTime * 0.5f;

	if (SensorTextMaterial && FaceSensors)
	{
		DynamicSensorTextMaterial = UMaterialInstanceDynamic::Create(SensorTextMaterial, this);
		// The mesh's slot also keeps the instance from being garbage collected, since
		// DynamicSensorTextMaterial is not a UPROPERTY.
		FaceSensors->SetMaterial(0, DynamicSensorTextMaterial);
	}
	if (ButterflySpawnPoint)
	{
		// Null when the slot holds no material; UpdateIndicator then skips this mesh.
		DynamicSpawnPointMaterial = ButterflySpawnPoint->CreateAndSetMaterialInstanceDynamic(0);
	}
}

void AFaceIndicator::UpdateIndicator(float DeltaTime, float TurnedAway)
{
	const float Rate = TurnedAway >= TurnedAwayThreshold ? FadeInRate : FadeOutRate;
	// From -1.25 the fade needs about 0.96 seconds to reach 0 and 0.77 more to reach 1. The way
	// back from 1 to 0 takes 2.5 seconds.
	IndicatorFade = FMath::Clamp(IndicatorFade + Rate * DeltaTime, MinFade, MaxFade);
	if (DynamicSensorTextMaterial)
	{
		// The text starts to show at a fade of one third (1.5 / 3 - 0.5 = 0) and reaches 1
		// together with the fade.
		DynamicSensorTextMaterial->SetScalarParameterValue(OpacityParameter, IndicatorFade * SensorOpacityScale + SensorOpacityOffset);
	}
	if (DynamicSpawnPointMaterial)
	{
		DynamicSpawnPointMaterial->SetScalarParameterValue(OpacityParameter, IndicatorFade);
	}

	// The butterflies keep flying while the indicator is faded out; only their opacity follows the fade.
	UpperPhaseA = AdvancePhase(UpperPhaseA, DeltaTime);
	LowerPhaseA = AdvancePhase(LowerPhaseA, DeltaTime);
	UpperPhaseB = AdvancePhase(UpperPhaseB, DeltaTime);
	LowerPhaseB = AdvancePhase(LowerPhaseB, DeltaTime);

	// The table copies the phases, so it has to be built after they advance. Left and right share
	// a phase and fly in step.
	const struct
	{
		UChildActorComponent* Slot;
		USplineComponent* Spline;
		float Phase;
	} Butterflies[] = {
		{ Butterfly_R_01, ButterflySpline_Right, UpperPhaseA },
		{ Butterfly_L_01, ButterflySpline_Left, UpperPhaseA },
		{ Butterfly_R_Down_01, ButterflySpline_Right_Down, LowerPhaseA },
		{ Butterfly_L_Down_01, ButterflySpline_Left_Down, LowerPhaseA },
		{ Butterfly_R_02, ButterflySpline_Right, UpperPhaseB },
		{ Butterfly_L_02, ButterflySpline_Left, UpperPhaseB },
		{ Butterfly_R_Down_02, ButterflySpline_Right_Down, LowerPhaseB },
		{ Butterfly_L_Down_02, ButterflySpline_Left_Down, LowerPhaseB },
	};
	for (const auto& Butterfly : Butterflies)
	{
		// A slot whose child actor is absent or of another class is skipped.
		if (AButterflyFaceIndicator* Actor = Butterfly.Slot ? Cast<AButterflyFaceIndicator>(Butterfly.Slot->GetChildActor()) : nullptr)
		{
			Actor->UpdateAlongSpline(Butterfly.Spline, Butterfly.Phase, IndicatorFade);
		}
	}
}

// Wraps by remainder instead of resetting to 0, which keeps the overshoot: with a lifetime of 4,
// phase 3.9 and a step of 0.2 give 0.1.
float AFaceIndicator::AdvancePhase(float Phase, float DeltaTime) const
{
	// Without a lifetime every phase stays at 0.
	return FMath::Abs(ButterflyLifeTime) <= SMALL_NUMBER ? 0.f : FMath::Fmod(Phase + DeltaTime, ButterflyLifeTime);
}
