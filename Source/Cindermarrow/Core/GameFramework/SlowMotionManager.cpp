/*
 * Runs the level's slow motion as a small state machine driven by Tick. An activation stores its
 * setting and arms a timer; the timer only clears bIsActive, and the per-tick update does all the
 * easing in both directions. The same update compensates the player's actors and feeds the
 * post-process material. Callers reach it through Instance, which is set between BeginPlay and
 * EndPlay.
 */
#include "Core/GameFramework/SlowMotionManager.h"

#include "Core/Characters/MotionControllerPawn.h"
#include "Core/Characters/MotionControllerProjectilePath.h"
#include "Core/Characters/UserMotionController.h"
#include "Core/Damage/HealthComponent.h"
#include "Core/Placeables/Weapons/Revolver.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "TimerManager.h"

#include <cmath>

ASlowMotionManager* ASlowMotionManager::Instance = nullptr;

namespace
{
	/** Rate of the low-health effect toward on or off, per second, both ways. */
	constexpr float LowHealthEffectRate = 1.5f;

	/** Moves Value toward Target by Rate per second: a full step, or onto the target when it is within one. */
	float EaseToward(float Value, float Target, float SpeedupRate, float SlowdownRate, float DeltaTime)
	{
		if (std::fabs(Value - Target) <= 1e-8f)
		{
			return Value;
		}
		const float Rate = Target >= Value ? SpeedupRate : SlowdownRate;
		const float Step = Rate * DeltaTime;
		// With a rate of 4 and a DeltaTime of 0.1 the step is 0.4: from 1 toward 0.2 the value
		// becomes 0.6, while from 0.3 it lands on 0.2 instead of overshooting.
		if (std::fabs(Target - Value) >= Step)
		{
			return Target > Value ? Value + Step : Value - Step;
		}
		return Target;
	}

	void SetDilation(AActor* Actor, float Dilation)
	{
		if (Actor)
		{
			Actor->CustomTimeDilation = Dilation;
		}
	}
}

ASlowMotionManager::ASlowMotionManager()
{
	PrimaryActorTick.bCanEverTick = true;
}

void ASlowMotionManager::ActivateSlowMotionEffect(FSlowMotionSetting& Setting)
{
	if (Instance)
	{
		Instance->ActivateSlowMotionImpl(Setting);
	}
}

void ASlowMotionManager::ActivateSlowMotionImpl(const FSlowMotionSetting& Setting)
{
	// A target of 0 or below would make the player's inverse dilation infinite or negative.
	if (Setting.TimeDilationSlowdownTarget <= 0.f)
	{
		return;
	}
	// Only a strictly lower target replaces a running one. While 0.3 runs, 0.5 and another 0.3 are
	// dropped without arming a timer, and 0.1 takes over.
	if (bIsActive && !(Setting.TimeDilationSlowdownTarget < CurrentSetting.TimeDilationSlowdownTarget))
	{
		return;
	}
	bIsActive = true;
	CurrentSetting = Setting;
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// The bound check spares formatting the text when nobody listens.
	if (World->OnGameplayEvent.IsBound())
	{
		World->OnGameplayEvent.Broadcast(FString::Printf(TEXT("slow motion toward %g for %g s"), Setting.TimeDilationSlowdownTarget, Setting.TimeDilationDuration * Setting.TimeDilationSlowdownTarget));
	}

	// Every taken activation arms its own timer and none is cleared: the first to fire ends the effect. A length of
	// 0 or less arms none.
	FTimerHandle Unkept;
	// World timers count dilated time, so the duration is scaled by the target: 2 s at 0.25 arms
	// 0.5 game seconds, which last about 2 real seconds once the dilation has reached 0.25.
	World->GetTimerManager().SetTimer(Unkept, this, &ASlowMotionManager::DeactivateSlowMotionEffect, Setting.TimeDilationDuration * Setting.TimeDilationSlowdownTarget, false);
}

void ASlowMotionManager::DeactivateSlowMotionEffect()
{
	if (bIsActive)
	{
		if (UWorld* World = GetWorld(); World && World->OnGameplayEvent.IsBound())
		{
			World->OnGameplayEvent.Broadcast(TEXT("slow motion ends"));
		}
	}
	// Only the flag changes; CurrentSetting stays because its speeds still steer the return to 1.
	bIsActive = false;
}

// DeltaTime arrives already dilated, so the easing rates count per game second: at a dilation of
// 0.25, a rate of 1 moves the value by 0.25 per real second.
void ASlowMotionManager::UpdateSlowMotionEffect(float DeltaTime)
{
	const float Target = bIsActive ? CurrentSetting.TimeDilationSlowdownTarget : 1.f;
	const float Speedup = CurrentSetting.TimeDilationSpeedupSpeed;
	const float Slowdown = CurrentSetting.TimeDilationSlowdownSpeed;

	const float Dilation = EaseToward(UGameplayStatics::GetGlobalTimeDilation(this), Target, Speedup, Slowdown, DeltaTime);
	UGameplayStatics::SetGlobalTimeDilation(this, Dilation);
	EffectValue = EaseToward(EffectValue, Target, Speedup, Slowdown, DeltaTime);

	UWorld* World = GetWorld();
	APlayerController* PlayerController = World ? World->GetFirstPlayerController() : nullptr;
	AMotionControllerPawn* Pawn = PlayerController ? Cast<AMotionControllerPawn>(PlayerController->GetPawn()) : nullptr;
	// The global dilation is eased before this point, so the world slows and recovers even while
	// there is no such pawn.
	if (!Pawn)
	{
		return;
	}

	// The player's actors keep real time.
	const float Inverse = 1.f / Dilation;
	// An actor's own dilation multiplies the global one: at 0.25 the inverse is 4, and 0.25 times
	// 4 gives normal speed. Controllers, revolvers and paths need it separately because the pawn's
	// value does not carry over to other actors.
	SetDilation(Pawn, Inverse);
	if (Pawn->LeftController)
	{
		SetDilation(Pawn->LeftController, Inverse);
		SetDilation(Pawn->LeftController->ThrowProjectilePath, Inverse);
	}
	SetDilation(Pawn->LeftRevolver, Inverse);
	if (Pawn->RightController)
	{
		SetDilation(Pawn->RightController, Inverse);
		SetDilation(Pawn->RightController->ThrowProjectilePath, Inverse);
	}
	SetDilation(Pawn->RightRevolver, Inverse);
	SetDilation(Pawn->TeleportProjectilePath, Inverse);

	// The threshold is compared with the health that remains: with 30 set, the warning starts at
	// 30 health and fades again above it.
	const bool bLowHealth = Pawn->HealthComponent && Pawn->DamageUntilLowHealthEffect >= Pawn->HealthComponent->Health;
	// At 1.5 per second a full fade takes about 0.67 game seconds.
	Pawn->CurrentLowHealthEffect = EaseToward(Pawn->CurrentLowHealthEffect, bLowHealth ? 1.f : 0.f, LowHealthEffectRate, LowHealthEffectRate, DeltaTime);

	if (Pawn->DynamicPostProcessMaterial)
	{
		Pawn->DynamicPostProcessMaterial->SetScalarParameterValue(TEXT("TimeDilation"), EffectValue);
		Pawn->DynamicPostProcessMaterial->SetScalarParameterValue(TEXT("DamageAmount"), Pawn->CurrentLowHealthEffect);
	}
}

void ASlowMotionManager::BeginPlay()
{
	if (IsValid(this) && !IsTemplate() && !IsDefaultSubobject())
	{
		Instance = this;
	}
	Super::BeginPlay();
}

void ASlowMotionManager::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
	UpdateSlowMotionEffect(DeltaTime);
}

void ASlowMotionManager::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// Leaves Instance alone when another manager has registered in the meantime.
	if (Instance == this)
	{
		Instance = nullptr;
	}
	Super::EndPlay(EndPlayReason);
}
