/*
 * Keeps one registered manager throwing markers in a cycle that renews itself. Activation sets
 * bReadyToSpawn, Tick arms a timer through ScheduleMarker, and ThrowMarker sets the flag again
 * once a marker has spawned. The static calls reach the manager through Instance, which is set in
 * BeginPlay and cleared in EndPlay.
 */
#include "Placeables/Scenery/ObjectiveMarkerManager.h"

#include "Components/SceneComponent.h"
#include "Core/GameFramework/GameTimers.h"
#include "Engine/World.h"
#include "Placeables/Scenery/ObjectiveMarker.h"

AObjectiveMarkerManager* AObjectiveMarkerManager::Instance = nullptr;

AObjectiveMarkerManager::AObjectiveMarkerManager()
{
	PrimaryActorTick.bCanEverTick = true;
}

void AObjectiveMarkerManager::ActivateMarkers(AActor* Destiny, USceneComponent* Origin)
{
	// A destroyed destination or origin counts as missing, as it would once held.
	if (!IsValid(Destiny) || !IsValid(Origin) || !Instance)
	{
		return;
	}
	Instance->Origin = Origin;
	Instance->Destiny = Destiny;
	Instance->bIsActive = true;
	Instance->bReadyToSpawn = true;
	Instance->SpawnLocation = Origin->GetComponentLocation() + Instance->OriginLocationOffset;
}

void AObjectiveMarkerManager::DeactivateMarkers()
{
	if (!Instance)
	{
		return;
	}
	Instance->bIsActive = false;
	Instance->bReadyToSpawn = false;
	Instance->Destiny.Reset();
	Instance->SpawnLocation = FVector::ZeroVector;
}

void AObjectiveMarkerManager::ScheduleMarker()
{
	UClass* MarkerClass = ObjectiveMarkerType.Get();
	if (!bReadyToSpawn || !MarkerClass || !MarkerClass->IsChildOf(AObjectiveMarker::StaticClass()))
	{
		return;
	}
	// The handle is not kept: an activation while a throw is pending arms a second one.
	GameTimers::SetTimerOrNextTick(this, &AObjectiveMarkerManager::ThrowMarker, TimeBetweenMarkers);
	// Stops the following ticks from arming more timers: with a delay of 1 second, many ticks pass
	// before ThrowMarker sets the flag again.
	bReadyToSpawn = false;
}

void AObjectiveMarkerManager::ThrowMarker()
{
	// Without a destination or an origin the cycle waits, not ready, for the next activation.
	USceneComponent* OriginComponent = Instance ? Instance->Origin.Get() : nullptr;
	// DeactivateMarkers resets Destiny, so a throw still pending at that moment ends here without
	// spawning.
	AActor* Destination = Destiny.Get();
	if (!OriginComponent || !Destination)
	{
		return;
	}
	SpawnLocation = OriginComponent->GetComponentLocation() + OriginLocationOffset;

	UWorld* World = GetWorld();
	AObjectiveMarker* Marker = World ? Cast<AObjectiveMarker>(World->SpawnActor(ObjectiveMarkerType.Get())) : nullptr;
	if (!Marker)
	{
		return;
	}
	// The location must come before SetObjective, which turns the marker from where it stands
	// toward the destination.
	Marker->SetActorLocation(SpawnLocation);
	Marker->SetObjective(Destination);
	bReadyToSpawn = true;
}

void AObjectiveMarkerManager::BeginPlay()
{
	// With several managers, the last to begin play takes over Instance.
	if (IsValid(this) && !IsTemplate() && !IsDefaultSubobject())
	{
		Instance = this;
	}
	Super::BeginPlay();
}

void AObjectiveMarkerManager::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
	if (bIsActive)
	{
		ScheduleMarker();
	}
}

void AObjectiveMarkerManager::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// A manager that has been replaced must not clear its successor's registration.
	if (Instance == this)
	{
		Instance = nullptr;
	}
	Super::EndPlay(EndPlayReason);
}
