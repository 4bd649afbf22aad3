#include "Core/Pool/PoolManager.h"

#include "Components/AudioComponent.h"
#include "Core/Audio/AudioActor.h"
#include "Core/Audio/AudioManager.h"
#include "Core/GameFramework/Spawning/Spawner.h"
#include "Core/GameFramework/Spawning/SpawnerComponent.h"
#include "CindermarrowConstants.h"
#include "Engine/World.h"
#include "PaperFlipbook.h"
#include "Sound/SoundBase.h"

APoolManager* APoolManager::Instance = nullptr;

APoolManager::APoolManager()
{
	PrimaryActorTick.bCanEverTick = false;
}

// Static operations

AActor* APoolManager::GetFromPool(TSubclassOf<AActor> ActorType)
{
	return Instance ? Instance->GetActorFromPool(ActorType, CindermarrowConstants::EmptySpawnerRef()) : nullptr;
}

AAudioActor* APoolManager::GetAudioActorFromPool(USoundBase* Sound)
{
	return Instance ? Instance->GetAudioActorFromPoolImpl(Sound) : nullptr;
}

bool APoolManager::HasPoolOf(TSubclassOf<AActor> ActorType)
{
	return Instance && Instance->ActorPools.Contains(ActorType);
}

void APoolManager::ReturnToPool(AActor* Actor)
{
	if (Instance)
	{
		Instance->ReturnToPoolImpl(Actor);
	}
}

void APoolManager::ReturnAudioActorToPool(AAudioActor* Actor)
{
	if (!Instance || !Actor || Instance->IsIdle(Actor))
	{
		return;
	}
	USoundBase* Sound = Actor->AudioComponent ? Actor->AudioComponent->Sound : nullptr;
	if (Sound)
	{
		if (FActorPool* SoundPool = Instance->SoundActorPools.Find(Sound))
		{
			// Sound pools grow with use: the actor joins its sound's pool wherever it came from.
			Instance->QueueInPool(*SoundPool, Actor);
			return;
		}
	}
	if (Instance->ActorPools.Contains(TSubclassOf<AActor>(Actor->GetClass())))
	{
		Instance->ReturnToPoolImpl(Actor);
	}
}

// Native operations

AActor* APoolManager::GetActorFromPool(TSubclassOf<AActor> ActorClass, const FSpawnerRef& InSpawnedBy)
{
	UClass* Class = ActorClass.Get();
	if (!Class || !Class->IsChildOf(AActor::StaticClass()))
	{
		return nullptr;
	}
	FActorPool* Pool = ActorPools.Find(ActorClass);
	if (!Pool)
	{
		return nullptr;
	}
	AActor* Actor = TakeFromPool(*Pool);
	if (!IsValid(Actor) || Actor->IsPendingKillPending())
	{
		return nullptr;
	}
	if (InSpawnedBy.Spawner)
	{
		SpawnedBy.Add(Actor, InSpawnedBy);
	}
	return Actor;
}

AAudioActor* APoolManager::GetAudioActorFromPoolImpl(USoundBase* Sound)
{
	if (!Sound)
	{
		return nullptr;
	}
	if (FActorPool* SoundPool = SoundActorPools.Find(Sound))
	{
		// An emitter destroyed while it waited is passed over for the next one.
		while (AActor* Idle = TakeFromPool(*SoundPool))
		{
			AAudioActor* Pooled = Cast<AAudioActor>(Idle);
			if (IsValid(Pooled) && !Pooled->IsPendingKillPending() && Pooled->AudioComponent)
			{
				// Filled emitters have the sound already; an unlimited pool's new ones get it here.
				Pooled->AudioComponent->Sound = Sound;
				return Pooled;
			}
		}
	}
	if (ActorPools.Contains(TSubclassOf<AActor>(AAudioActor::StaticClass())) && Instance)
	{
		if (AAudioActor* General = Cast<AAudioActor>(Instance->GetActorFromPool(AAudioActor::StaticClass(), CindermarrowConstants::EmptySpawnerRef())))
		{
			General->AudioComponent->Sound = Sound;
			return General;
		}
	}
	// A sound no pool serves gets a new emitter that belongs to no pool until it is returned.
	UWorld* World = GetWorld();
	if (!World)
	{
		return nullptr;
	}
	AAudioActor* AudioActor = World->SpawnActor<AAudioActor>(AAudioActor::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
	if (!AudioActor)
	{
		return nullptr;
	}
	AudioActor->AudioComponent->Sound = Sound;
	return AudioActor;
}

void APoolManager::ReturnToPoolImpl(AActor* Actor)
{
	if (!IsValid(Actor) || IsIdle(Actor))
	{
		return;
	}
	FActorPool* Pool = ActorPools.Find(TSubclassOf<AActor>(Actor->GetClass()));
	if (!Pool)
	{
		return;
	}
	if (const FSpawnerRef* Record = SpawnedBy.Find(Actor))
	{
		// The spawner hears of it while the actor is still enabled. A destroyed spawner stays allocated, so its
		// component can still be counted against.
		ASpawner* Spawner = Record->Spawner;
		if (Spawner && Spawner->SpawnerComponent)
		{
			Spawner->SpawnerComponent->NotifySpawnedActorReturned(Record->InstructionIdx);
		}
		SpawnedBy.Remove(Actor);
	}
	QueueInPool(*Pool, Actor);
}

// Idle actors

bool APoolManager::IsIdle(const AActor* Actor) const
{
	const bool* bIdle = IdleFlags.Find(Actor);
	return bIdle && *bIdle;
}

void APoolManager::QueueInPool(FActorPool& Pool, AActor* Actor)
{
	if (IsIdle(Actor))
	{
		return;
	}
	if (AAudioActor* AudioActor = Cast<AAudioActor>(Actor))
	{
		AAudioManager::ReleaseTrackLayersOf(AudioActor->AudioComponent);
	}
	Pool.ReturnActor(Actor);
	// A limited pool queues every live actor it is given; an unlimited one has destroyed it.
	if (Pool.NumberOfActors >= 0 && IsValid(Actor) && !Actor->IsPendingKillPending())
	{
		IdleFlags.Add(Actor, true);
	}
}

AActor* APoolManager::TakeFromPool(FActorPool& Pool)
{
	AActor* Actor = Pool.GetActor(GetWorld());
	if (bool* bIdle = IdleFlags.Find(Actor))
	{
		*bIdle = false;
	}
	return Actor;
}

void APoolManager::MarkQueuedIdle(const FActorPool& Pool)
{
	Pool.IdleActors->ForEach([this](AActor* Queued) { IdleFlags.Add(Queued, true); });
}

// Summary

const FActorPool* APoolManager::HomePoolOf(const AActor* Actor) const
{
	const AAudioActor* AudioActor = Cast<AAudioActor>(Actor);
	USoundBase* Sound = AudioActor && AudioActor->AudioComponent ? AudioActor->AudioComponent->Sound : nullptr;
	if (const FActorPool* SoundPool = Sound ? SoundActorPools.Find(Sound) : nullptr)
	{
		return SoundPool;
	}
	return ActorPools.Find(TSubclassOf<AActor>(Actor->GetClass()));
}

void APoolManager::DescribeState(TArray<FString>& Lines) const
{
	// Actors handed out and still live, by the pool they will go back to.
	TMap<const FActorPool*, int32> Out;
	for (const auto& Entry : IdleFlags)
	{
		if (!Entry.Value && IsValid(Entry.Key) && !Entry.Key->IsPendingKillPending())
		{
			if (const FActorPool* Home = HomePoolOf(Entry.Key))
			{
				++Out.FindOrAdd(Home);
			}
		}
	}
	const auto Describe = [&Lines, &Out](const FString& Name, const FActorPool& Pool) {
		if (Pool.NumberOfActors < 0)
		{
			// An unlimited pool makes its actors on demand and destroys those that come back: it keeps no count.
			Lines.Add(FString::Printf(TEXT("pool %s: unlimited"), *Name));
			return;
		}
		int32 Idle = 0;
		if (Pool.IdleActors)
		{
			Pool.IdleActors->ForEach([&Idle](AActor*) { ++Idle; });
		}
		const int32* OutCount = Out.Find(&Pool);
		Lines.Add(FString::Printf(TEXT("pool %s: %d out, %d idle"), *Name, OutCount ? *OutCount : 0, Idle));
	};
	for (const auto& Entry : ActorPools)
	{
		const UClass* Class = Entry.Key.Get();
		Describe(Class ? Class->GetName() : FString(TEXT("(none)")), Entry.Value);
	}
	for (const auto& Entry : SoundActorPools)
	{
		Describe(FString::Printf(TEXT("%s (sound)"), Entry.Key ? *Entry.Key->GetName() : TEXT("(none)")), Entry.Value);
	}
}

// Play

void APoolManager::BeginPlay()
{
	if (IsValid(this) && !IsTemplate() && !IsDefaultSubobject())
	{
		Instance = this;
	}
	UWorld* World = GetWorld();
	for (auto& Entry : ActorPools)
	{
		Entry.Value.ActorType = Entry.Key;
		Entry.Value.Fill<AActor>(World);
		MarkQueuedIdle(Entry.Value);
	}
	for (auto& Entry : SoundActorPools)
	{
		Entry.Value.ActorType = AAudioActor::StaticClass();
		USoundBase* Sound = Entry.Key;
		Entry.Value.Fill<AAudioActor>(World, [Sound](AAudioActor* AudioActor) {
			if (AudioActor->AudioComponent)
			{
				AudioActor->AudioComponent->Sound = Sound;
			}
		});
		MarkQueuedIdle(Entry.Value);
	}
	Super::BeginPlay();
}

void APoolManager::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (Instance == this)
	{
		Instance = nullptr;
	}
	for (auto& Entry : ActorPools)
	{
		Entry.Value.IdleActors->Empty();
	}
	for (auto& Entry : SoundActorPools)
	{
		Entry.Value.IdleActors->Empty();
	}
	IdleFlags.Empty();
	Super::EndPlay(EndPlayReason);
}
