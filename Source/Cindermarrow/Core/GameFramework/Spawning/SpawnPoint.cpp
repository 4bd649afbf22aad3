#include "Core/GameFramework/Spawning/SpawnPoint.h"

#include "Components/ArrowComponent.h"
#include "Components/SceneComponent.h"
#include "Core/GameFramework/Spawning/SpawnerComponent.h"
#include "Core/Pool/SpawnerRef.h"
#include "Engine/World.h"
#include "TimerManager.h"

namespace
{
	/** The wait that stands in for a delay or pause of 0 or less. */
	constexpr float MinimumWait = 0.001f;
	/** How often a capped instruction looks again. */
	constexpr float CapRetryWait = 3.f;
	/** How often an instruction whose pool had nothing asks again. */
	constexpr float PoolRetryWait = 2.f;
	/** Added to the last instruction's pause before a horde program starts over. */
	constexpr float HordeRestartWait = 0.01f;
}

ASpawnPoint::ASpawnPoint()
{
	USceneComponent* Root = CreateDefaultSubobject<USceneComponent>(TEXT("Spawn Point"));
	RootComponent = Root;
	SpawnerComponent = CreateDefaultSubobject<USpawnerComponent>(TEXT("SpawnerComponent"));
	SpawnerComponent->SetupAttachment(Root);
	RotationArrow = CreateDefaultSubobject<UArrowComponent>(TEXT("ArrowComp"));
	RotationArrow->SetupAttachment(Root);
}

// Play

void ASpawnPoint::BeginPlay()
{
	Super::BeginPlay();
	if (bAutoStartSpawning)
	{
		StartSpawning();
	}
}

void ASpawnPoint::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	StopSpawning();
	Super::EndPlay(EndPlayReason);
}

void ASpawnPoint::StartSpawning()
{
	if (bIsSpawning)
	{
		return;
	}
	bIsSpawning = true;
	StartNextInstruction();
}

void ASpawnPoint::StopSpawning()
{
	bIsSpawning = false;
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(SpawnTimerHandle);
	}
	SpawnTimerHandle.Invalidate();
}

FVector ASpawnPoint::GetSpawnLocation()
{
	return FVector::ZeroVector;
}

// Program steps

void ASpawnPoint::StartNextInstruction()
{
	if (Instructions.Num() == 0)
	{
		// An empty program stops without reporting done.
		StopSpawning();
		return;
	}
	if (CurrentInstructionIndex + 1 < Instructions.Num())
	{
		++CurrentInstructionIndex;
		FSpawnInstruction& Instruction = Instructions[CurrentInstructionIndex];
		const UClass* Class = Instruction.ActorType.Get();
		if (!Class || !Class->IsChildOf(AActor::StaticClass()))
		{
			// The program halts on this instruction, still marked as spawning and never reporting done.
			return;
		}
		Instruction.RemainingActors = Instruction.NumberOfActors;
		UWorld* World = GetWorld();
		if (World && World->OnGameplayEvent.IsBound())
		{
			World->OnGameplayEvent.Broadcast(FString::Printf(TEXT("%s starts: %d %s"), *GetName(), Instruction.NumberOfActors, *Class->GetName()));
		}
		ArmSpawnTimer(&ASpawnPoint::SpawnNextActor, Instruction.SpawnDelay > 0.f ? Instruction.SpawnDelay : MinimumWait);
		return;
	}

	// The last instruction is finished (an index past a program that content shrank counts as that too).
	if (!bEnableHordeMode)
	{
		StopSpawning();
		if (SpawnerComponent)
		{
			SpawnerComponent->NotifyDoneSpawning();
		}
		return;
	}
	// A negative pause would arm nothing and stall the horde for good: the restart waits at least its own margin.
	const FSpawnInstruction* Last = GetCurrentInstruction();
	const float Pause = Last ? FMath::Max(Last->TimeBetweenSpawns, 0.f) : 0.f;
	CurrentInstructionIndex = -1;
	ArmSpawnTimer(&ASpawnPoint::StartNextInstruction, Pause + HordeRestartWait);
}

void ASpawnPoint::SpawnNextActor()
{
	const FSpawnInstruction* Instruction = GetCurrentInstruction();
	if (!Instruction)
	{
		StartNextInstruction();
		return;
	}
	if (!SpawnerComponent)
	{
		return;
	}
	const int32 Index = CurrentInstructionIndex;
	const int32 Cap = Instruction->MaxNumberOfActorsInScene;
	if (Cap >= 1 && SpawnerComponent->GetActorsInSceneByInstruction(Index) >= Cap)
	{
		ArmSpawnTimer(&ASpawnPoint::SpawnNextActor, CapRetryWait);
		return;
	}

	const TSubclassOf<AActor> ActorType = Instruction->ActorType;
	const FVector Offset = GetSpawnLocation();
	AActor* Actor = SpawnerComponent->SpawnActor(ActorType, FSpawnerRef(this, Index), FVector(0.f, 0.f, 1.f), Offset);
	if (!Actor)
	{
		ArmSpawnTimer(&ASpawnPoint::SpawnNextActor, PoolRetryWait);
		return;
	}

	// The announcement reaches content, which may have stopped or moved the program, or resized it.
	if (!bIsSpawning || CurrentInstructionIndex != Index)
	{
		return;
	}
	FSpawnInstruction* Current = GetCurrentInstruction();
	if (!Current)
	{
		StartNextInstruction();
		return;
	}
	Current->RemainingActors -= 1;
	if (Current->RemainingActors <= 0)
	{
		StartNextInstruction();
		return;
	}
	ArmSpawnTimer(&ASpawnPoint::SpawnNextActor, Current->TimeBetweenSpawns > 0.f ? Current->TimeBetweenSpawns : MinimumWait);
}

FSpawnInstruction* ASpawnPoint::GetCurrentInstruction()
{
	return Instructions.IsValidIndex(CurrentInstructionIndex) ? &Instructions[CurrentInstructionIndex] : nullptr;
}

void ASpawnPoint::ArmSpawnTimer(void (ASpawnPoint::*Step)(), float Delay)
{
	GetWorldTimerManager().SetTimer(SpawnTimerHandle, this, Step, Delay, false, -1.f);
}
