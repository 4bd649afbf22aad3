/*
 * Computes the dog's jump arcs and applies its charge, landing and stomp damage. TriggerJump and
 * TriggerBackJump pick an end point and let PredictArc turn it into points and a duration on
 * ArcSpline, which both share, so a new arc replaces the last. Whoever flies it checks
 * HasFlyableArc and then passes rising times to MoveAlongArc. Overlap handlers funnel into
 * HitWith, with bChargeHitArmed limiting a charge to one player hit. The blackboard's state key
 * carries the resulting state changes to the behaviour tree.
 */
#include "Core/Characters/Chihuahua.h"

#include "BehaviorTree/BlackboardComponent.h"
#include "Components/ArrowComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Components/SplineComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/AI/EnemyAIController.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Characters/MotionControllerPawn.h"
#include "Core/Damage/EnemyPunchDamageType.h"
#include "Core/GameFramework/ParticleManager.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/MaterialInstanceDynamic.h"

#include <type_traits>

namespace
{
	const TCHAR* const ChihuahuaStateKey = TEXT("ChihuahuaState");
	const TCHAR* const CompletionRateParameter = TEXT("CompletionRate");
	/** How far in front of the tracked point a jump without target lands. */
	constexpr float UntargetedJumpLead = 300.f;
	/** Arc shapes: the jump rises higher than the back-jump. */
	constexpr float JumpArc = 0.25f;
	// The engine's arc parameter runs from 0, straight up, to 1, straight at the end point, so the
	// smaller value gives the higher arc.
	constexpr float BackJumpArc = 0.75f;
	/** Damage of a charging or landing dog to another enemy. */
	constexpr float EnemyCrushDamage = 1000.f;
	/** Seconds of flight the prediction follows at most, and its samples per second. */
	constexpr float PredictMaxSimTime = 60.f;
	// One sample every 0.05 seconds; together with the time limit that allows about 1200 steps
	// when the path hits nothing.
	constexpr float PredictSimFrequency = 20.f;

	/** A scene component of the dog without collision, attached to Parent. */
	template <typename T>
	T* CreatePart(AActor* Owner, const TCHAR* Name, USceneComponent* Parent)
	{
		T* Part = Owner->CreateDefaultSubobject<T>(Name);
		Part->SetupAttachment(Parent);
		// A plain scene component has no collision profile, so the call must be compiled out for
		// FinalPoint's type.
		if constexpr (std::is_base_of_v<UPrimitiveComponent, T>)
		{
			Part->SetCollisionProfileName(TEXT("NoCollision"));
		}
		return Part;
	}
}

AChihuahua::AChihuahua(const FObjectInitializer& ObjectInitializer)
	: ABasicEnemy(ObjectInitializer)
{
	USceneComponent* Root = GetRootComponent();

	// The arc and its landing marker stay in world space while the dog flies along them.
	ArcSpline = CreatePart<USplineComponent>(this, TEXT("ArcSpline"), Root);
	ArcSpline->bAbsoluteLocation = true;
	ArcSpline->bAbsoluteRotation = true;
	FinalPoint = CreatePart<USceneComponent>(this, TEXT("FinalPoint"), ArcSpline);
	// Absolute in its own right too: PredictArc moves ArcSpline to the dog, and the marker must
	// not shift along with it.
	FinalPoint->bAbsoluteLocation = true;
	FinalPoint->bAbsoluteRotation = true;
	LandZone = CreatePart<UStaticMeshComponent>(this, TEXT("LandZone"), FinalPoint);
	ZoneLimits = CreatePart<UStaticMeshComponent>(this, TEXT("ZoneLimits"), FinalPoint);
	LandIndicator = CreatePart<UStaticMeshComponent>(this, TEXT("LandIndicator"), FinalPoint);
	JumpArrow = CreateDefaultSubobject<UArrowComponent>(TEXT("JumpArrow"));
	JumpArrow->SetupAttachment(Root);
	RightArmCollision = CreatePart<UBoxComponent>(this, TEXT("RightArm"), Root);
	LeftArmCollision = CreatePart<UBoxComponent>(this, TEXT("LeftArm"), Root);
	// Hangs on the landing marker, not on the dog, so placing FinalPoint also places the area that
	// JumpHardHit measures.
	LandDamageArea = CreatePart<USphereComponent>(this, TEXT("LandDamageArea"), FinalPoint);
	FeetDamageArea = CreatePart<USphereComponent>(this, TEXT("FeetDamageArea"), Root);

	// The dog's arms are the two boxes.
	for (USphereComponent** Fist : { &RPunch, &LPunch })
	{
		if (*Fist)
		{
			(*Fist)->K2_DestroyComponent(this);
			*Fist = nullptr;
		}
	}
}

// Life

void AChihuahua::BeginPlay()
{
	Super::BeginPlay();
	if (LandIndicator)
	{
		MeshComponentDynamicMaterial = LandIndicator->CreateAndSetMaterialInstanceDynamic(0);
	}
	// Has to follow the creation of the instance, since SetCompletionRate does nothing without
	// one.
	SetCompletionRate(0.f);
	if (RightArmCollision)
	{
		RightArmCollision->OnComponentBeginOverlap.AddDynamic(this, &AChihuahua::OnArmOverlap);
	}
	if (LeftArmCollision)
	{
		LeftArmCollision->OnComponentBeginOverlap.AddDynamic(this, &AChihuahua::OnArmOverlap);
	}
	if (FeetDamageArea)
	{
		FeetDamageArea->OnComponentBeginOverlap.AddDynamic(this, &AChihuahua::OnFeetOverlap);
	}
	// Beside the base's own binding: the capsule's overlaps reach both.
	if (UCapsuleComponent* Capsule = GetCapsuleComponent())
	{
		Capsule->OnComponentBeginOverlap.AddDynamic(this, &AChihuahua::OnBodyOverlap);
	}
}

void AChihuahua::Enable()
{
	// The base runs first, so that the marker ends up hidden whatever the base does to the actor's
	// visibility.
	Super::Enable();
	if (FinalPoint)
	{
		FinalPoint->SetHiddenInGame(true, true);
	}
}

void AChihuahua::ActivateCombat(AActor* JumpTarget)
{
	UBlackboardComponent* Blackboard = GetDogBlackboard();
	// Without a blackboard the whole activation is dropped: no target is stored and no arc is
	// computed.
	if (!Blackboard)
	{
		return;
	}
	this->JumpTarget = JumpTarget;
	// The arc is computed before the state changes, so a tree that reacts to EnterCombat already
	// finds it ready.
	TriggerJump(JumpTarget);
	Blackboard->SetValueAsEnum(ChihuahuaStateKey, static_cast<uint8>(EChihuahuaStateEnum::ChihuahuaState_EnterCombat));
}

// Arcs

void AChihuahua::TriggerJump(AActor* Target)
{
	// Progress restarts with each arc, and a charge still armed ends here, so the arms and body
	// cannot hurt the player during the jump.
	JumpProgress = 0.f;
	bChargeHitArmed = false;
	bDoJump = true;
	bChangeJump = false;

	FVector Destination = FVector::ZeroVector;
	if (Target)
	{
		Destination = Target->GetActorLocation();
	}
	else if (TrackingReference)
	{
		// A tracked point at X 1000 facing along +X gives a destination at X 1300.
		Destination = TrackingReference->GetActorLocation() + TrackingReference->GetActorForwardVector() * UntargetedJumpLead;
	}

	// Clearing before the early return below matters: without a destination the spline stays empty
	// and HasFlyableArc says no, instead of the previous arc being flown again.
	ArcSpline->ClearSplinePoints(true);
	FinalPoint->SetHiddenInGame(true, true);
	// The origin stands for "nowhere to jump": no arc.
	if (Destination.IsZero())
	{
		return;
	}
	PredictArc(Destination, JumpArc);

	if (JumpDestination.TracePoints.Num() > 0)
	{
		// The last predicted point, not the requested destination: an obstacle on the way can end
		// the path sooner.
		FinalPoint->SetWorldLocation(JumpDestination.TracePoints.Last(), false, nullptr, ETeleportType::None);
		FinalPoint->SetHiddenInGame(false, true);
	}
}

void AChihuahua::TriggerBackJump()
{
	bChargeHitArmed = false;
	BackJumpProgress = 0.f;
	ArcSpline->ClearSplinePoints(true);
	// Straight back along the heading: at X 3000 facing +X, a range of 2500 aims at X 500. The
	// landing marker is left alone.
	PredictArc(GetActorLocation() - GetActorForwardVector() * BackJumpRange, BackJumpArc);
}

void AChihuahua::PredictArc(const FVector& End, float ArcParam)
{
	const FVector Start = JumpArrow->GetComponentLocation();
	FVector Launch = FVector::ZeroVector;
	// The result is not tested: when no launch is found, Launch stays zero, the duration becomes 0
	// and HasFlyableArc rejects the arc.
	UGameplayStatics::SuggestProjectileVelocity_CustomArc(this, Launch, Start, End, 0.f, ArcParam);

	FPredictProjectilePathParams Params;
	Params.StartLocation = Start;
	Params.LaunchVelocity = Launch;
	Params.bTraceWithCollision = true;
	Params.ProjectileRadius = 0.f;
	Params.bTraceWithChannel = false;
	// The trace goes by object type, not by channel, so only objects of this type can end the
	// path.
	Params.ObjectTypes.Add(ObjectTypeQuery1);
	Params.bTraceComplex = false;
	Params.MaxSimTime = PredictMaxSimTime;
	Params.SimFrequency = PredictSimFrequency;
	// Zero means the world's own gravity, the same as in the launch calculation above and the
	// duration below.
	Params.OverrideGravityZ = 0.f;
	Params.DrawDebugType = EDrawDebugTrace::None;
	FPredictProjectilePathResult Path;
	JumpDestination.bFoundJumpDestination = UGameplayStatics::PredictProjectilePath(this, Params, Path);
	JumpDestination.TraceLocation = Path.HitResult.Location;
	JumpDestination.TracePoints.Reset();
	for (const FPredictProjectilePathPointData& Point : Path.PathData)
	{
		JumpDestination.TracePoints.Add(Point.Location);
	}

	// Must come before the points are added: the spline stores them relative to itself, so moving
	// it afterwards would drag the whole arc along.
	ArcSpline->SetWorldLocation(GetActorLocation(), false, nullptr, ETeleportType::None);
	// The time to come back to the start height.
	const UWorld* World = GetWorld();
	const float GravityZ = World ? World->GetGravityZ() : 0.f;
	// Rise and fall take equally long: a launch at 980 up under gravity of -980 gives 2 seconds.
	// Zero gravity gives an infinite or undefined value, which HasFlyableArc filters out.
	ArcSpline->Duration = -2.f * Launch.Z / GravityZ;
	// One update for the whole arc, with the last point's type: rebuilding after every point costs a square.
	for (const FVector& Point : JumpDestination.TracePoints)
	{
		ArcSpline->AddSplinePoint(Point, ESplineCoordinateSpace::World, false);
	}
	if (ArcSpline->GetNumberOfSplinePoints() > 0)
	{
		ArcSpline->SetSplinePointType(ArcSpline->GetNumberOfSplinePoints() - 1, ESplinePointType::CurveClamped, true);
	}
}

bool AChihuahua::HasFlyableArc() const
{
	// The finite test catches a division by zero gravity; the positive test catches a zero or
	// downward launch. Two points are the least that make a segment to move along.
	return ArcSpline && ArcSpline->GetNumberOfSplinePoints() >= 2 && FMath::IsFinite(ArcSpline->Duration) && ArcSpline->Duration > 0.f;
}

void AChihuahua::MoveAlongArc(float Time)
{
	// Needs HasFlyableArc to hold, as neither the spline nor its duration is checked here. The
	// false maps time to the points, not to distance, so widely spaced samples are crossed faster
	// and the dog keeps a ballistic rhythm. The sweep stops it at blocking geometry.
	SetActorLocation(ArcSpline->GetLocationAtTime(Time, ESplineCoordinateSpace::World, false), true, nullptr, ETeleportType::None);
}

// Landing

void AChihuahua::JumpHardHit()
{
	FinalPoint->SetHiddenInGame(true, true);
	SetCompletionRate(0.f);

	if (TrackingReference && LandDamageArea)
	{
		const FVector Scale = LandDamageArea->GetComponentScale();
		// The smallest axis scale counts, as a sphere cannot stretch: radius 100 at scale (2, 1,
		// 3) stays 100.
		const float Radius = LandDamageArea->SphereRadius * Scale.GetAbs().GetMin();
		// Measured between the tracked actor's location and the predicted landing point, so
		// neither the player's extent nor the dog's actual position counts.
		if (FVector::Dist(TrackingReference->GetActorLocation(), LandDamageArea->GetComponentLocation()) <= Radius)
		{
			UGameplayStatics::ApplyDamage(DamageReference, LandHitDamage, nullptr, this, LandHitDamageType);
			if (UWorld* World = GetWorld(); World && World->OnGameplayEvent.IsBound())
			{
				World->OnGameplayEvent.Broadcast(FString::Printf(TEXT("%s lands its hit for %g"), *GetName(), LandHitDamage));
			}
		}
	}
	// Sound and effect play on every landing, whether or not the player was hit.
	AAudioManager::PlaySound(LandSound, GetRootComponent());
	if (HitGroundEffect)
	{
		const USkeletalMeshComponent* Body = GetMesh();
		AParticleManager::SpawnParticle(this, HitGroundEffect, Body ? Body->GetComponentLocation() : GetActorLocation(), FRotator::ZeroRotator, this, NAME_None, true);
	}
}

void AChihuahua::SetCompletionRate(float Rate) const
{
	if (MeshComponentDynamicMaterial)
	{
		MeshComponentDynamicMaterial->SetScalarParameterValue(CompletionRateParameter, Rate);
	}
}

// Hits

void AChihuahua::OnArmOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	HitPlayerInCharge(OtherActor, ArmDamage, SweepResult);
}

void AChihuahua::OnBodyOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	HitPlayerInCharge(OtherActor, BodyDamage, SweepResult);
	// A charging dog runs over other enemies without ending its charge.
	if (Cast<ABasicEnemy>(OtherActor) && bChargeHitArmed)
	{
		HitWith(OtherActor, EnemyCrushDamage, SweepResult);
	}
}

void AChihuahua::OnFeetOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	// The dog's own body can lie inside the feet sphere, hence the test against itself. The charge
	// flag plays no part here; whether the sphere has collision switched on decides when it hits.
	if (OtherActor != this && Cast<ABasicEnemy>(OtherActor))
	{
		HitWith(OtherActor, EnemyCrushDamage, SweepResult);
	}
}

void AChihuahua::HitPlayerInCharge(AActor* OtherActor, float Amount, const FHitResult& SweepResult)
{
	if (!Cast<AMotionControllerPawn>(OtherActor) || !bChargeHitArmed)
	{
		return;
	}
	HitWith(OtherActor, Amount, SweepResult);
	// Disarmed after the first hit, so a second arm or the body touching the player in the same
	// charge does nothing until the flag is set again.
	bChargeHitArmed = false;
	if (UBlackboardComponent* Blackboard = GetDogBlackboard())
	{
		// Only a hit on the player changes the state; running over an enemy leaves the charge
		// going.
		Blackboard->SetValueAsEnum(ChihuahuaStateKey, static_cast<uint8>(EChihuahuaStateEnum::ChihuahuaState_JumpBack));
	}
}

void AChihuahua::HitWith(AActor* OtherActor, float Amount, const FHitResult& SweepResult)
{
	// The direction is the dog's heading and not taken from the sweep, because an overlap that did
	// not come from a sweep carries no useful hit direction.
	UGameplayStatics::ApplyPointDamage(OtherActor, Amount, GetActorForwardVector(), SweepResult, nullptr, this, UEnemyPunchDamageType::StaticClass());
}

// Sounds

void AChihuahua::PlayJumpSound()
{
	AAudioManager::PlaySound(JumpSound, GetRootComponent());
}

UBlackboardComponent* AChihuahua::GetDogBlackboard() const
{
	// Can be null while no controller is set, so callers test the result before writing a state.
	return EnemyAIController ? EnemyAIController->GetBlackboardComponent() : nullptr;
}
