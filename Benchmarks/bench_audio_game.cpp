// A level's sound and effects through the game's services, stepped at 90 Hz: 64 pooled emitters playing looping
// sounds (started with the audio manager's PlaySound), 64 live particle effects (the particle manager's PlayParticle),
// and 8 music and effect tracks cross-fading between their two layers. Reports the cost of a frame and its heap
// allocations per steady frame, counted at malloc level; the same scene built on the stand-in's bare components runs
// beside it for comparison. A third benchmark issues the 8 tracks' fades themselves, to show what a frame that
// calls them adds.

#include "AudioDevice.h"
#include "Components/AudioComponent.h"
#include "Components/SceneComponent.h"
#include "Core/Audio/AudioActor.h"
#include "Core/Audio/AudioManager.h"
#include "Core/GameFramework/ParticleManager.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "Sound/SoundBase.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "HeapCounter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
	constexpr float FrameSeconds = 1.f / 90.f;
	constexpr int32 NumEmitters = 64;
	constexpr int32 NumEffects = 64;
	constexpr EAudioTrack Tracks[] = {EAudioTrack::AT_Music_1, EAudioTrack::AT_Music_2, EAudioTrack::AT_Music_3, EAudioTrack::AT_SFX_1,
	                                  EAudioTrack::AT_SFX_2, EAudioTrack::AT_SFX_3, EAudioTrack::AT_SFX_4, EAudioTrack::AT_SFX_5};
	constexpr int32 NumTracks = static_cast<int32>(sizeof(Tracks) / sizeof(Tracks[0]));

	/** A looping sound and a looping effect: nothing ends while a benchmark runs. */
	struct FAssets
	{
		USoundBase* Loop = nullptr;
		UParticleSystem* Smoke = nullptr;

		FAssets()
		{
			Loop = NewObject<USoundBase>(GetTransientPackage());
			Loop->Duration = 2.f;
			Loop->bLooping = true;
			Smoke = NewObject<UParticleSystem>(GetTransientPackage());
			Smoke->bLooping = true;
		}
	};

	/** An actor at the location whose root is a new audio component with the sound. */
	UAudioComponent* SpawnAudioHolder(UWorld* World, const FVector& Location, USoundBase* Sound)
	{
		AActor* Actor = World->SpawnActor(AActor::StaticClass(), &Location);
		UAudioComponent* Audio = NewObject<UAudioComponent>(Actor);
		Actor->SetRootComponent(Audio);
		Audio->RegisterComponent();
		Audio->Sound = Sound;
		return Audio;
	}

	/** A playing world stepped a frame at a time. */
	struct FScene
	{
		UWorld* World = nullptr;

		explicit FScene(const char* Name)
		{
			World = UWorld::CreateWorld(FName(Name), 1);
			World->BeginPlay();
		}
		~FScene() { World->DestroyWorld(EEndPlayReason::Quit); }
		FScene(const FScene&) = delete;
		FScene& operator=(const FScene&) = delete;

		void Frame() const { World->Tick(FrameSeconds); }
	};

	/** The level through the game: pool, audio and particle managers, pooled emitters, table effects and tracks. */
	struct FGameScene : FScene
	{
		FGameScene()
			: FScene("BenchAudioGame")
		{
			const FAssets Assets;
			const FTransform Origin;
			APoolManager* Pools = World->SpawnActorDeferred<APoolManager>(APoolManager::StaticClass(), Origin);
			FActorPool EmitterPool;
			EmitterPool.NumberOfActors = NumEmitters;
			Pools->SoundActorPools.Add(Assets.Loop, std::move(EmitterPool));
			Pools->FinishSpawning(Origin);
			World->SpawnActor(AAudioManager::StaticClass());
			AParticleManager* Particles = World->SpawnActorDeferred<AParticleManager>(AParticleManager::StaticClass(), Origin);
			Particles->ParticleTable.Add(TEXT("Smoke"), Assets.Smoke);
			Particles->FinishSpawning(Origin);

			for (int32 Index = 0; Index < NumEmitters; ++Index)
			{
				const FVector Location(float(Index) * 100.f, 0.f, 0.f);
				AActor* Holder = World->SpawnActor(AActor::StaticClass(), &Location);
				USceneComponent* Root = NewObject<USceneComponent>(Holder);
				Holder->SetRootComponent(Root);
				Root->RegisterComponent();
				AAudioManager::PlaySound(Assets.Loop, Root);
			}
			for (int32 Index = 0; Index < NumEffects; ++Index)
			{
				AParticleManager::PlayParticle(World, TEXT("Smoke"), FVector(0.f, float(Index) * 100.f, 0.f), FRotator::ZeroRotator, false);
			}
			// Two layers a track, cross-fading for longer than any benchmark runs.
			for (int32 Index = 0; Index < NumTracks; ++Index)
			{
				TArray<UAudioComponent*> Layers{SpawnAudioHolder(World, FVector(0.f, 0.f, float(Index) * 100.f), Assets.Loop),
				                                SpawnAudioHolder(World, FVector(100.f, 0.f, float(Index) * 100.f), Assets.Loop)};
				AAudioManager::Play(Layers, Tracks[Index], 0.f);
				AAudioManager::MuteTrack(Tracks[Index], 1);
				AAudioManager::CrossFadeTrackLayers(Tracks[Index], 1000.f, 1, 0);
			}
		}
	};

	/** The same work on the stand-in's own components: plain playing components, world-owned effects and the same
	 *  volume ramps. */
	struct FBareScene : FScene
	{
		FBareScene()
			: FScene("BenchAudioBare")
		{
			const FAssets Assets;
			for (int32 Index = 0; Index < NumEmitters; ++Index)
			{
				SpawnAudioHolder(World, FVector(float(Index) * 100.f, 0.f, 0.f), Assets.Loop)->Play();
			}
			for (int32 Index = 0; Index < NumEffects; ++Index)
			{
				UParticleSystemComponent* Effect = NewObject<UParticleSystemComponent>(World);
				Effect->bAutoActivate = false;
				Effect->SetTemplate(Assets.Smoke);
				Effect->SetAbsolute(true, true, true);
				Effect->SetRelativeLocation(FVector(0.f, float(Index) * 100.f, 0.f));
				Effect->RegisterComponentWithWorld(World);
				Effect->ActivateSystem(true);
			}
			for (int32 Index = 0; Index < NumTracks; ++Index)
			{
				UAudioComponent* Out = SpawnAudioHolder(World, FVector(0.f, 0.f, float(Index) * 100.f), Assets.Loop);
				UAudioComponent* In = SpawnAudioHolder(World, FVector(100.f, 0.f, float(Index) * 100.f), Assets.Loop);
				Out->FadeIn(0.f);
				In->FadeIn(0.f);
				In->AdjustVolume(0.f, 0.f);
				Out->AdjustVolume(1000.f, 0.f);
				In->AdjustVolume(1000.f, 1.f);
			}
		}
	};

	/** One second of warm-up, then steady frames: their time, and their allocations. */
	template <typename SceneType>
	void RunFrames(benchmark::State& State)
	{
		const SceneType Scene;
		for (int32 Frame = 0; Frame < 90; ++Frame)
		{
			Scene.Frame();
		}
		int64 Frames = 0;
		const uint64 AllocationsBefore = GetHeapAllocationCount();
		for (auto _ : State)
		{
			Scene.Frame();
			++Frames;
		}
		State.counters["allocs/frame"] = benchmark::Counter(double(GetHeapAllocationCount() - AllocationsBefore) / double(Frames));
		State.counters["playing"] = benchmark::Counter(double(Scene.World->GetAudioDevice()->GetNumActiveSounds()));
	}

	void BM_GameSoundAndEffectsFrame(benchmark::State& State)
	{
		RunFrames<FGameScene>(State);
	}
	BENCHMARK(BM_GameSoundAndEffectsFrame)->Unit(benchmark::kMicrosecond);

	void BM_BareSoundAndEffectsFrame(benchmark::State& State)
	{
		RunFrames<FBareScene>(State);
	}
	BENCHMARK(BM_BareSoundAndEffectsFrame)->Unit(benchmark::kMicrosecond);

	/** The 8 tracks' fades issued as a frame of content would: each layer 0 fades out, then back in. */
	void BM_TrackFadeCalls(benchmark::State& State)
	{
		const FGameScene Scene;
		int64 Calls = 0;
		const uint64 AllocationsBefore = GetHeapAllocationCount();
		for (auto _ : State)
		{
			for (const EAudioTrack Track : Tracks)
			{
				AAudioManager::FadeOutTrack(Track, 2.f, 0);
				AAudioManager::FadeInTrack(Track, 2.f, 0);
			}
			Calls += 2 * NumTracks;
		}
		State.counters["allocs/call"] = benchmark::Counter(double(GetHeapAllocationCount() - AllocationsBefore) / double(Calls));
		State.SetItemsProcessed(Calls);
	}
	BENCHMARK(BM_TrackFadeCalls)->Unit(benchmark::kMicrosecond);
}
