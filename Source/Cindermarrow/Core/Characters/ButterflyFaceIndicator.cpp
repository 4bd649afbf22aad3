/*
 * Moves one butterfly along a spline and drives three material fades from its progress. BeginPlay
 * swaps the set materials for dynamic instances, and UpdateAlongSpline writes their scalar
 * parameters. Nothing here advances time: the caller passes spline, time and opacity on each call.
 * Calls made before BeginPlay move the actor but change no material, because the instances are
 * still null.
 */
#include "Core/Characters/ButterflyFaceIndicator.h"

#include "Components/SkeletalMeshComponent.h"
#include "Components/SplineComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Particles/ParticleSystemComponent.h"

namespace
{
	const FName OpacityParameter(TEXT("Opacity"));
	const FName AmountParameter(TEXT("Amount"));
	const FName RadialGradientFactorParameter(TEXT("RadialGradientFactor"));

	/** Share of the path after which the butterfly and the arrow start to show, and how fast they then do. */
	constexpr float ButterflyAmountStart = 0.625f;
	// At the end of the path this gives (1 - 0.625) * 6 = 2.25; the value passes 1 at a share of
	// about 0.79.
	constexpr float ButterflyAmountScale = 6.f;
	constexpr float ArrowAmountStart = 0.6f;
	constexpr float ArrowAmountScale = 5.f;
	constexpr float DustGradientPerOpacity = 3.f;

	/** A dynamic instance of the material, set on the component's first element; null without a material. */
	UMaterialInstanceDynamic* MakeDynamic(UMaterialInterface* Material, UPrimitiveComponent* Component, UObject* Outer)
	{
		// A null result is normal: UpdateAlongSpline tests each instance and skips that part, so
		// the three materials are independently optional.
		if (!Material || !Component)
		{
			return nullptr;
		}
		UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(Material, Outer);
		Component->SetMaterial(0, Instance);
		return Instance;
	}
}

AButterflyFaceIndicator::AButterflyFaceIndicator()
{
	PrimaryActorTick.bCanEverTick = false;

	ButterflyMesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("ButterflyMesh"));
	SetRootComponent(ButterflyMesh);
	Arrow = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Arrow"));
	Arrow->SetupAttachment(ButterflyMesh);
	DustParticlesComp = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("DustParticlesComp"));
	DustParticlesComp->SetupAttachment(ButterflyMesh);
}

void AButterflyFaceIndicator::BeginPlay()
{
	Super::BeginPlay();
	DynamicButterflyMaterial = MakeDynamic(ButterflyMaterial, ButterflyMesh, this);
	DynamicArrowMaterial = MakeDynamic(ArrowMaterial, Arrow, this);
	DynamicParticlesMaterial = MakeDynamic(ParticlesMaterial, DustParticlesComp, this);
}

void AButterflyFaceIndicator::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
}

void AButterflyFaceIndicator::UpdateAlongSpline(USplineComponent* Spline, float Time, float Opacity)
{
	if (!Spline)
	{
		return;
	}
	if (USceneComponent* Root = GetRootComponent())
	{
		Root->SetWorldLocationAndRotation(Spline->GetLocationAtTime(Time, ESplineCoordinateSpace::World), Spline->GetRotationAtTime(Time, ESplineCoordinateSpace::World));
	}
	// How far along its path the butterfly is; a spline without a duration counts as its start.
	const float PathShare = FMath::Abs(Spline->Duration) > SMALL_NUMBER ? Time / Spline->Duration : 0.f;
	// With Time 1.5 and Duration 2 the share is 0.75, so butterfly and arrow both get an amount of
	// 0.75.
	if (DynamicButterflyMaterial)
	{
		DynamicButterflyMaterial->SetScalarParameterValue(OpacityParameter, Opacity);
		// Not clamped: the amount is negative before the start share, -3.75 at share 0, so the
		// material has to accept values outside 0 to 1.
		DynamicButterflyMaterial->SetScalarParameterValue(AmountParameter, (PathShare - ButterflyAmountStart) * ButterflyAmountScale);
	}
	if (DynamicArrowMaterial)
	{
		DynamicArrowMaterial->SetScalarParameterValue(OpacityParameter, Opacity);
		DynamicArrowMaterial->SetScalarParameterValue(AmountParameter, (PathShare - ArrowAmountStart) * ArrowAmountScale);
	}
	if (DynamicParticlesMaterial)
	{
		// The dust follows opacity alone, not the path: an opacity of 0.5 gives 1.5.
		DynamicParticlesMaterial->SetScalarParameterValue(RadialGradientFactorParameter, Opacity * DustGradientPerOpacity);
	}
}
