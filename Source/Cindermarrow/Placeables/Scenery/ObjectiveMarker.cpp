#include "Placeables/Scenery/ObjectiveMarker.h"

#include "Components/SkeletalMeshComponent.h"
#include "Core/GameFramework/GameTimers.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Particles/ParticleSystemComponent.h"

AObjectiveMarker::AObjectiveMarker()
{
	PrimaryActorTick.bCanEverTick = true;

	ButterflyMesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("ButterflyMesh"));
	RootComponent = ButterflyMesh;

	PSCTrail = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("PSCTrail"));
	PSCTrail->SetupAttachment(ButterflyMesh);
}

void AObjectiveMarker::SetObjective(AActor* Actor)
{
	if (!IsValid(Actor))
	{
		return;
	}
	Objective = Actor;
	const float Draw = FMath::Rand() / 32767.f;
	OrbitRadius = Draw * RandomMaxMin * 2.f - RandomMaxMin;
	FaceObjective();

	if (TimeGoTarget > 0.f)
	{
		FTimerHandle Handle;
		GetWorldTimerManager().SetTimer(Handle, this, &AObjectiveMarker::StartGoToTarget, TimeGoTarget);
	}
	else
	{
		bGoToTarget = true;
	}
}

void AObjectiveMarker::StartGoToTarget()
{
	bGoToTarget = true;
}

void AObjectiveMarker::GoToTarget()
{
	// A destroyed objective counts as none.
	if (!IsValid(Objective))
	{
		return;
	}
	FaceObjective();

	const float T = GoToTargetTime;
	const FVector Target = Objective->GetActorLocation();
	const FVector Sway = GetActorLocation() + FVector(OrbitRadius * FMath::Sin(T), OrbitRadius * FMath::Cos(T), 0.f);
	// The flight time, not the frame time, is the step: the marker speeds up the longer it flies.
	const FVector NewLocation = FMath::VInterpConstantTo(Sway, Target, T, Speed);
	SetActorLocation(NewLocation);

	if (FVector::Dist(NewLocation, Target) < DistanceReachOffset)
	{
		if (ButterflyMesh)
		{
			ButterflyMesh->SetVisibility(false, false);
		}
		if (PSCTrail)
		{
			PSCTrail->DeactivateSystem();
		}
		// Re-armed on every tick within reach; the first to fire destroys the marker.
		GameTimers::SetTimerOrNextTick(this, &AObjectiveMarker::Kill, TimeDeleteObjectiveReach);
	}
}

void AObjectiveMarker::Kill()
{
	Destroy();
}

void AObjectiveMarker::BeginPlay()
{
	Super::BeginPlay();
	GoToTargetTime = 0.f;
}

void AObjectiveMarker::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
	if (!bGoToTarget)
	{
		SetActorLocation(GetActorLocation() + AxisDefMov);
		return;
	}
	GoToTargetTime += DeltaTime;
	GoToTarget();
}

void AObjectiveMarker::FaceObjective()
{
	// A marker already on its objective keeps the zero direction's rotation.
	FVector Direction = Objective->GetActorLocation() - GetActorLocation();
	Direction.Normalize();
	SetActorRotation(Direction.Rotation());
}
