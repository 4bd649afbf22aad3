/*
 * Gives the bait two ways back to its pool. Explode damages its surroundings and leaves the bait
 * lying until a timer returns it, while OnShoot takes bites until Consume returns it at once.
 * Enable refills the bites for each new life, and Disable clears the timer so that an old return
 * cannot cut the next life short.
 */
#include "Placeables/Throwables/ThrowableBait.h"

#include "Camera/PlayerCameraManager.h"
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Characters/HealthBracelet.h"
#include "Core/Characters/MotionControllerPawn.h"
#include "Core/Characters/UserMotionController.h"
#include "Core/Damage/BaitDamageType.h"
#include "Core/Damage/HealthComponent.h"
#include "Core/GameFramework/GameTimers.h"
#include "Core/GameFramework/ParticleManager.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "TimerManager.h"

namespace
{
	/** A bite needs the eat point within 30 units of the camera. */
	constexpr float MaxBiteDistanceSquared = 900.f;
}

AThrowableBait::AThrowableBait()
{
	EatPoint = CreateDefaultSubobject<USceneComponent>(TEXT("EatPoint"));
	EatPoint->SetupAttachment(MeshComponent);
	DamageType = UBaitDamageType::StaticClass();
	Damage = 5.f;
	bArmed = true;
	RemainingBites = TotalBites;
}

void AThrowableBait::Explode()
{
	// Full damage means no falloff with distance. BeginExplosion is not asked, so another hard
	// impact while the bait lies there applies the damage again and restarts the wait.
	ApplyExplosionDamage(ThrowableDamage, ThrowableDamageType, true, ECC_GameTraceChannel5);
	GameTimers::SetTimerOrNextTick(BaitReturnTimer, this, &AThrowableBait::ReturnToPool, BaitTime);
	ReportEvent(FString::Printf(TEXT("%s lands, luring enemies for %g s"), *GetName(), BaitTime));
	if (MeshComponent)
	{
		MeshComponent->SetAllPhysicsLinearVelocity(FVector::ZeroVector, false);
	}
}

void AThrowableBait::OnShoot()
{
	AMotionControllerPawn* Player = UserMotionController ? UserMotionController->MotionControllerPawn : nullptr;
	const APlayerCameraManager* Camera = UGameplayStatics::GetPlayerCameraManager(this, 0);
	// A found Player also proves that UserMotionController is set, which the haptic call below
	// relies on.
	if (!Player || !Camera || !EatPoint)
	{
		return;
	}
	if (FVector::DistSquared(EatPoint->GetComponentLocation(), Camera->GetCameraLocation()) > MaxBiteDistanceSquared)
	{
		return;
	}

	if (UHealthComponent* Health = Player->HealthComponent)
	{
		// With MaxHealth 90 and 3 bites, each bite adds 30: health 50 becomes 80, and the next
		// bite stops at 90.
		Health->Health = FMath::Min(Health->Health + Health->MaxHealth / TotalBites, Health->MaxHealth);
		if (Player->HealthBracelet)
		{
			Player->HealthBracelet->UpdateLife(Health->Health / Health->MaxHealth);
		}
	}
	Player->UpdateDebugTexts();

	// Felt on the controller of the hand that holds the bait.
	UserMotionController->PlayHapticEffect(EatHapticFeedbackEffect);
	const USceneComponent* Root = GetRootComponent();
	AParticleManager::SpawnParticle(this, EatParticleEffect, GetActorLocation(), Root ? Root->GetComponentRotation() : FRotator::ZeroRotator, nullptr, NAME_None, true);
	PlayPooledSound(EatSound, GetActorLocation());

	--RemainingBites;
	ReportEvent(FString::Printf(TEXT("player bites %s (%d bites left)"), *GetName(), FMath::Max(RemainingBites, 0)));
	if (RemainingBites <= 0)
	{
		Consume();
	}
}

void AThrowableBait::Consume()
{
	ReportEvent(FString::Printf(TEXT("%s is eaten"), *GetName()));
	// Broadcast before clearing, so that listeners hear this life's end but are not called again
	// when the pooled bait is reused.
	OnEatenMordelo.Broadcast();
	OnEatenMordelo.Clear();
	OnEaten();
	ReturnToPool();
}

void AThrowableBait::Enable()
{
	Super::Enable();
	RemainingBites = TotalBites;
}

void AThrowableBait::Disable()
{
	GetWorldTimerManager().ClearTimer(BaitReturnTimer);
	Super::Disable();
}

void AThrowableBait::BeginPlay()
{
	Super::BeginPlay();
	// The constructor counted with the class default; a TotalBites edited on a placed bait is
	// loaded only after that.
	RemainingBites = TotalBites;
}

void AThrowableBait::ReportEvent(const FString& Text) const
{
	UWorld* World = GetWorld();
	if (World && World->OnGameplayEvent.IsBound())
	{
		World->OnGameplayEvent.Broadcast(Text);
	}
}
