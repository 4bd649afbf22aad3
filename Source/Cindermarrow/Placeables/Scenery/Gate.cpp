#include "Placeables/Scenery/Gate.h"

#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Audio/AudioManager.h"
#include "Engine/World.h"
#include "Sound/SoundWave.h"

namespace
{
	/** How close, per axis in degrees, a door's rotation must come to count as in place. */
	constexpr float DoorInPlaceTolerance = 1.f;
}

AGate::AGate()
{
	PrimaryActorTick.bCanEverTick = true;

	CenterPoint = CreateDefaultSubobject<USceneComponent>(TEXT("CenterPointComponent"));
	RootComponent = CenterPoint;

	Door1MeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Door1MeshComponent"));
	Door1MeshComponent->SetupAttachment(CenterPoint);

	Door2MeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Door2MeshComponent"));
	Door2MeshComponent->SetupAttachment(CenterPoint);
}

void AGate::OpenGate()
{
	AAudioManager::PlaySound(OpenSoundWave, GetRootComponent());
	bOpen = true;
	UWorld* World = GetWorld();
	if (World && World->OnGameplayEvent.IsBound())
	{
		World->OnGameplayEvent.Broadcast(FString::Printf(TEXT("%s opens"), *GetName()));
	}
}

void AGate::CloseGate()
{
	AAudioManager::PlaySound(CloseSoundWave, GetRootComponent());
	bOpen = false;
}

void AGate::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
	if (!Door1MeshComponent || !Door2MeshComponent)
	{
		return;
	}

	// A closing gate never counts as in place, so it interpolates every tick.
	if (!bOpen || !bDoorsInPlace)
	{
		const FRotator Door1Target = bOpen ? Door1Rotation : FRotator::ZeroRotator;
		const FRotator Door2Target = bOpen ? Door2Rotation : FRotator::ZeroRotator;
		Door1MeshComponent->SetRelativeRotation(FMath::RInterpTo(Door1MeshComponent->RelativeRotation, Door1Target, DeltaTime, OpenGateThreshold));
		Door2MeshComponent->SetRelativeRotation(FMath::RInterpTo(Door2MeshComponent->RelativeRotation, Door2Target, DeltaTime, OpenGateThreshold));
	}

	// Compared in the frame the doors are driven in: a turned gate would otherwise never see its doors in place, or
	// see a shut gate as open and never swing it.
	bDoorsInPlace = Door1MeshComponent->RelativeRotation.Equals(Door1Rotation, DoorInPlaceTolerance)
		&& Door2MeshComponent->RelativeRotation.Equals(Door2Rotation, DoorInPlaceTolerance);
}
