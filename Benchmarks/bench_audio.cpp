// Frame cost of a level's sound and effects at the game's scale: 64 playing emitters (8 of them fading), 64 live
// particle effects, stepped at 90 Hz. Heap allocations per steady frame are counted.

#include "HeapCounter.h"

#include "AudioDevice.h"
#include "Components/AudioComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "Sound/SoundBase.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
	constexpr float FrameSeconds = 1.f / 90.f;
	constexpr int32 NumFades = 8;

	/** A playing world with the emitters and effects running: looping sounds and effects, and long fades, so that
	 *  nothing ends while the benchmark runs. */
	struct FEffectsScene
	{
		UWorld* World = nullptr;

		FEffectsScene(int32 Emitters, int32 Effects)
		{
			World = UWorld::CreateWorld(FName("BenchAudio"), 1);
			World->BeginPlay();
			USoundBase* Loop = NewObject<USoundBase>(GetTransientPackage());
			Loop->Duration = 2.f;
			Loop->bLooping = true;
			UParticleSystem* Smoke = NewObject<UParticleSystem>(GetTransientPackage());
			Smoke->bLooping = true;
			for (int32 Index = 0; Index < Emitters; ++Index)
			{
				const FVector Location(float(Index) * 100.f, 0.f, 0.f);
				AActor* Actor = World->SpawnActor(AActor::StaticClass(), &Location);
				UAudioComponent* Audio = NewObject<UAudioComponent>(Actor);
				Actor->SetRootComponent(Audio);
				Audio->RegisterComponent();
				Audio->Sound = Loop;
				Audio->Play();
				if (Index < NumFades / 2)
				{
					Audio->FadeOut(1000.f, 0.f);
				}
				else if (Index < NumFades)
				{
					Audio->AdjustVolume(1000.f, 0.f);
				}
			}
			for (int32 Index = 0; Index < Effects; ++Index)
			{
				UParticleSystemComponent* Effect = NewObject<UParticleSystemComponent>(World);
				Effect->bAutoActivate = false;
				Effect->SetTemplate(Smoke);
				Effect->SetAbsolute(true, true, true);
				Effect->SetRelativeLocation(FVector(0.f, float(Index) * 100.f, 0.f));
				Effect->RegisterComponentWithWorld(World);
				Effect->ActivateSystem(true);
			}
		}
		~FEffectsScene() { World->DestroyWorld(EEndPlayReason::Quit); }
	};

	/** One frame of the world with the emitters and effects: ticks, the particles' ageing and the audio update. */
	void BM_EffectsFrame(benchmark::State& State)
	{
		FEffectsScene Scene(static_cast<int32>(State.range(0)), static_cast<int32>(State.range(1)));
		for (int32 Frame = 0; Frame < 90; ++Frame)
		{
			Scene.World->Tick(FrameSeconds);
		}
		int64 Frames = 0;
		const uint64 AllocationsBefore = GetHeapAllocationCount();
		for (auto _ : State)
		{
			Scene.World->Tick(FrameSeconds);
			++Frames;
		}
		State.counters["allocs/frame"] = benchmark::Counter(double(GetHeapAllocationCount() - AllocationsBefore) / double(Frames));
		State.counters["playing"] = benchmark::Counter(double(Scene.World->GetAudioDevice()->GetNumActiveSounds()));
	}
	BENCHMARK(BM_EffectsFrame)->Args({ 64, 64 })->Args({ 0, 0 })->Unit(benchmark::kMicrosecond);
}
