// The input phase of a room-scale player over a 10-minute input session at 90 Hz: the session player moving the
// headset camera and both hands, and the player's key and axis events through the input stack to the pawn's
// bindings. Reports the input phase's time per frame and its heap allocations per steady frame (every frame after
// the first three seconds), counted at malloc level, with and without overlapping spheres on the hands.

#include "Camera/CameraComponent.h"
#include "Components/InputComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/GameEngine.h"
#include "Engine/World.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "InputSessionPlayer.h"
#include "Math/UnrealMathUtility.h"
#include "MotionControllerComponent.h"
#include "UObject/UObjectGlobals.h"

#include "HeapCounter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace
{
	constexpr float FrameSeconds = 1.f / 90.f;
	constexpr float SessionSeconds = 600.f;
	/** The first three seconds see every key once: later frames are steady. */
	constexpr int32 WarmUpFrames = 270;

	/** Ten minutes of play: head and hands wander (a key every 0.1 s; the left hand drops out for a second every
	 *  half minute), the trigger and grip are pulled every few seconds and the stick moves twice a second. */
	FInputSession MakeSession()
	{
		FInputSession Session;
		Session.Headset = { .bPresent = true, .bConnected = true, .DeviceType = EHMDDeviceType::DT_OculusRift };
		for (int32 Step = 0; Step <= static_cast<int32>(SessionSeconds * 10.f); ++Step)
		{
			const float Time = Step * 0.1f;
			const float Wave = FMath::Sin(Time);
			Session.Head.Add({ .Time = Time, .Location = FVector(30.f * Wave, 20.f * FMath::Cos(Time), 170.f), .Rotation = FRotator(10.f * Wave, 60.f * Wave, 0.f) });
			Session.Right.Add({ .Time = Time, .Location = FVector(40.f, 25.f + 10.f * Wave, 110.f), .Rotation = FRotator(0.f, 20.f * Wave, 0.f) });
			const bool bLeftTracked = FMath::Fmod(Time, 30.f) > 1.f;
			Session.Left.Add({ .Time = Time, .Location = FVector(40.f, -25.f, 110.f + 10.f * Wave), .bTracked = bLeftTracked });
		}
		for (float Time = 1.f; Time < SessionSeconds; Time += 2.f)
		{
			Session.Keys.Add({ .Time = Time, .Key = "MotionController_Right_Trigger", .bPressed = true });
			Session.Keys.Add({ .Time = Time + 0.3f, .Key = "MotionController_Right_Trigger", .bPressed = false });
			Session.Keys.Add({ .Time = Time + 0.5f, .Key = "MotionController_Left_Grip1", .bPressed = true });
			Session.Keys.Add({ .Time = Time + 1.5f, .Key = "MotionController_Left_Grip1", .bPressed = false });
		}
		for (float Time = 0.5f; Time < SessionSeconds; Time += 0.5f)
		{
			Session.Axes.Add({ .Time = Time, .Key = "MotionController_Right_Thumbstick_Y", .Value = FMath::Sin(Time) });
		}
		return Session;
	}

	/** Measures the input phase: a hook at its start (the first of the world) and one at its end (the last). */
	struct FInputPhaseClock
	{
		std::chrono::steady_clock::time_point Start;
		uint64 AllocationsAtStart = 0;
		double Seconds = 0.0;
		uint64 Allocations = 0;
		int64 Frames = 0;
		bool bCounting = false;

		void Begin()
		{
			AllocationsAtStart = GetHeapAllocationCount();
			Start = std::chrono::steady_clock::now();
		}
		void End()
		{
			const auto Stop = std::chrono::steady_clock::now();
			if (bCounting)
			{
				Seconds += std::chrono::duration<double>(Stop - Start).count();
				Allocations += GetHeapAllocationCount() - AllocationsAtStart;
				++Frames;
			}
		}
	};

	/** Adds a scene component of a class below a parent of the pawn, registered. */
	template <typename T>
	T* AddComponent(APawn* Pawn, USceneComponent* Parent)
	{
		T* Component = NewObject<T>(Pawn, T::StaticClass());
		Component->SetupAttachment(Parent);
		Component->RegisterComponent();
		return Component;
	}

	void BM_InputPhaseOfASession(benchmark::State& State)
	{
		const bool bHandSpheres = State.range(0) != 0;
		UInputSettings* Settings = UInputSettings::GetInputSettings();
		Settings->ActionMappings = { { "Fire", "MotionController_Right_Trigger" }, { "Grab", "MotionController_Left_Grip1" } };
		Settings->AxisMappings = { { "Teleport_Y", "MotionController_Right_Thumbstick_Y", 1.f }, { "Teleport_X", "MotionController_Right_Thumbstick_X", 1.f } };

		FString Error;
		if (!FInputSessionPlayer::Get().Play(MakeSession(), Error))
		{
			State.SkipWithError(*Error);
			return;
		}
		// Bound after the player, so raised before it: this hook is the world's first of the input phase.
		FInputPhaseClock Clock;
		const FDelegateHandle Bracket = FWorldDelegates::OnPostWorldCreation.AddLambda([&Clock](UWorld* World) {
			World->AddPhaseHook(EWorldPhase::Input, [&Clock](float) { Clock.Begin(); });
		});
		UGameEngine* Engine = UGameEngine::Create();
		Engine->Init();
		Engine->LoadMap(FString(), Error);
		UWorld* World = Engine->GetGameWorld();
		APlayerController* Player = World->GetFirstPlayerController();
		APawn* Pawn = Player->GetPawn();

		// The player's body: a tracking origin with the headset camera and two hands below it.
		USceneComponent* Origin = AddComponent<USceneComponent>(Pawn, Pawn->GetRootComponent());
		AddComponent<UCameraComponent>(Pawn, Origin);
		int64 Fired = 0;
		for (const EControllerHand Hand : { EControllerHand::Left, EControllerHand::Right })
		{
			UMotionControllerComponent* Controller = NewObject<UMotionControllerComponent>(Pawn, UMotionControllerComponent::StaticClass());
			Controller->Hand = Hand;
			Controller->SetupAttachment(Origin);
			Controller->RegisterComponent();
			if (bHandSpheres)
			{
				USphereComponent* Sphere = AddComponent<USphereComponent>(Pawn, Controller);
				Sphere->SetSphereRadius(15.f);
				Sphere->SetCollisionProfileName(UCollisionProfile::OverlapAllDynamic_ProfileName);
			}
		}
		for (const TCHAR* Action : { TEXT("Fire"), TEXT("Grab") })
		{
			for (const EInputEvent Event : { IE_Pressed, IE_Released })
			{
				FInputActionBinding Binding(FName(Action), Event);
				Binding.ActionDelegate.BindLambda([&Fired]() { ++Fired; });
				Pawn->InputComponent->AddActionBinding(std::move(Binding));
			}
		}
		Pawn->InputComponent->BindAxis("Teleport_Y");
		Pawn->InputComponent->BindAxis("Teleport_X");
		World->AddPhaseHook(EWorldPhase::Input, [&Clock](float) { Clock.End(); });

		const int32 Frames = static_cast<int32>(SessionSeconds * 90.f);
		for (auto _ : State)
		{
			for (int32 Frame = 0; Frame < Frames; ++Frame)
			{
				Clock.bCounting = Frame >= WarmUpFrames;
				Engine->Tick(FrameSeconds);
			}
		}
		State.counters["input_us/frame"] = benchmark::Counter(Clock.Seconds * 1e6 / double(Clock.Frames));
		State.counters["input_allocs/steady_frame"] = benchmark::Counter(double(Clock.Allocations) / double(Clock.Frames));
		State.counters["frames"] = benchmark::Counter(double(Clock.Frames + WarmUpFrames));
		State.counters["actions_fired"] = benchmark::Counter(double(Fired));

		FWorldDelegates::OnPostWorldCreation.Remove(Bracket);
		FInputSessionPlayer::Get().Stop();
		Engine->Shutdown();
		Settings->ActionMappings.Reset();
		Settings->AxisMappings.Reset();
	}
	BENCHMARK(BM_InputPhaseOfASession)->ArgName("hand_spheres")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
}
