/*
 * Gives content static access to the world's player, game framework, time, levels, effects,
 * actors, damage and trajectories. Calls that take a context object first resolve it to a world
 * through WorldOf, and fall back to null, a neutral number or an empty result when there is none.
 * Most of the work is passed on to the world or an actor; radial damage, emitter placement and
 * path prediction are worked out here. Radial damage first collects its victims and only then
 * damages them, in scratch lists that are reused from blast to blast. OpenLevel only stores a
 * travel request on the world.
 */
#include "Kismet/GameplayStatics.h"

#include "CollisionQueryParams.h"
#include "Components/PrimitiveComponent.h"
#include "Containers/NestedScratch.h"
#include "Engine/DamageEvents.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/OverlapResult.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Character.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "Logging/LogMacros.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"

#include <algorithm>

DEFINE_LOG_CATEGORY_STATIC(LogGameplayStatics, Log, All);

namespace
{
	/** The maps folder a bare level name refers to. */
	const TCHAR* const MapsFolder = TEXT("/Game/Maps/");

	/** The damage type of an event: the given class, or UDamageType when it is unset. */
	TSubclassOf<UDamageType> ValidDamageTypeClass(TSubclassOf<UDamageType> DamageTypeClass)
	{
		return DamageTypeClass ? DamageTypeClass : TSubclassOf<UDamageType>(UDamageType::StaticClass());
	}

	/** Whether the blast at Origin reaches the component on the prevention channel, and the hit it makes there: the
	 *  line's hit on the component, or one made up at its location when nothing blocks the line. */
	bool ComponentIsDamageableFrom(UPrimitiveComponent* Component, const FVector& Origin, const FCollisionQueryParams& LineParams, ECollisionChannel PreventionChannel, FHitResult& OutHit)
	{
		// The line aims at the centre of the bounds rather than at the component's location, which
		// may lie at its edge, such as at the feet of a mesh.
		const FVector TraceEnd = Component->GetWorldBounds().GetCenter();
		FVector TraceStart = Origin;
		if (TraceStart == TraceEnd)
		{
			// A zero-length line finds nothing; nudge it so the component itself can still be hit.
			TraceStart.Z += 0.01f;
		}
		if (Component->GetWorld()->LineTraceSingleByChannel(OutHit, TraceStart, TraceEnd, PreventionChannel, LineParams))
		{
			// Something did block the line, so the component counts only if it is itself the first
			// thing hit; another component in front shields it, even one of the same actor.
			return OutHit.GetComponent() == Component;
		}
		// An unblocked line still means the blast reaches the component, which may simply not
		// block the prevention channel. The hit is made up so that damage handlers get a point and
		// a normal facing the blast.
		const FVector Location = Component->GetComponentLocation();
		OutHit = FHitResult(TraceStart, TraceEnd);
		OutHit.bBlockingHit = true;
		OutHit.Actor = Component->GetOwner();
		OutHit.Component = Component;
		OutHit.Location = Location;
		OutHit.ImpactPoint = Location;
		OutHit.Normal = (Origin - Location).GetSafeNormal();
		OutHit.ImpactNormal = OutHit.Normal;
		return true;
	}

	/** One actor a blast reaches, with the hits of its components the blast can see. */
	struct FBlastVictim
	{
		AActor* Actor = nullptr;
		TArray<FHitResult> Hits;
	};

	/** What a blast works in, kept with the memory of its lists: the queries' parameters, the overlaps, the victims
	 *  and the event. */
	struct FBlastLists
	{
		// The overlap tests simple collision, while the visibility lines test complex collision;
		// both ignore lists are refilled for every blast.
		FCollisionQueryParams SphereParams{ FName("ApplyRadialDamage"), false };
		FCollisionQueryParams LineParams{ FName("ComponentIsDamageableFrom"), true };
		TArray<FOverlapResult> Overlaps;
		/** The victims of this blast are the first NumVictims; the rest keep their hit lists' memory. */
		TArray<FBlastVictim> Victims;
		// Entries of Victims at or past this count are left from earlier blasts and must not be
		// read as victims.
		int32 NumVictims = 0;
		FRadialDamageEvent DamageEvent;
	};

	/** Nearest to Origin first; hits at one distance keep their order. */
	void SortNearestFirst(TArray<FHitResult>& Hits, const FVector& Origin)
	{
		// Squared distances give the same order as distances and save the square roots.
		Hits.Sort([&Origin](const FHitResult& A, const FHitResult& B) { return FVector::DistSquared(A.ImpactPoint, Origin) < FVector::DistSquared(B.ImpactPoint, Origin); });
	}

	/** A particle component of the template, not yet registered, set up as the engine's spawns set it up. */
	UParticleSystemComponent* CreateParticleSystem(UParticleSystem* Template, UWorld* World, AActor* Actor, bool bAutoDestroy)
	{
		// The actor becomes the outer when there is one, otherwise the world does.
		UParticleSystemComponent* Component = NewObject<UParticleSystemComponent>(Actor ? static_cast<UObject*>(Actor) : World);
		Component->bAutoDestroy = bAutoDestroy;
		Component->bAllowAnyoneToDestroyMe = true;
		Component->SecondsBeforeInactive = 0.f;
		// Auto-activation is off so that the spawn functions can place and register the component
		// first and then start it themselves with ActivateSystem.
		Component->bAutoActivate = false;
		Component->SetTemplate(Template);
		Component->bOverrideLODMethod = false;
		return Component;
	}

	// Resolves the context through the engine, which logs a failure; before an engine exists the
	// object is asked directly. Callers must handle null.
	UWorld* WorldOf(const UObject* WorldContextObject)
	{
		if (GEngine)
		{
			return GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::LogAndReturnNull);
		}
		return WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	}
}

// The player

APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex)
{
	UWorld* World = WorldOf(WorldContextObject);
	// There is a single local player, so any index other than 0 has no controller.
	if (!World || PlayerIndex != 0)
	{
		return nullptr;
	}
	return World->GetFirstPlayerController();
}

APawn* UGameplayStatics::GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex)
{
	const APlayerController* Controller = GetPlayerController(WorldContextObject, PlayerIndex);
	return Controller ? Controller->GetPawn() : nullptr;
}

ACharacter* UGameplayStatics::GetPlayerCharacter(const UObject* WorldContextObject, int32 PlayerIndex)
{
	// Gives null both when there is no pawn and when the pawn is not a character.
	return Cast<ACharacter>(GetPlayerPawn(WorldContextObject, PlayerIndex));
}

APlayerCameraManager* UGameplayStatics::GetPlayerCameraManager(const UObject* WorldContextObject, int32 PlayerIndex)
{
	const APlayerController* Controller = GetPlayerController(WorldContextObject, PlayerIndex);
	return Controller ? Controller->PlayerCameraManager : nullptr;
}

// Game framework

AGameModeBase* UGameplayStatics::GetGameMode(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetAuthGameMode() : nullptr;
}

AGameStateBase* UGameplayStatics::GetGameState(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetGameState() : nullptr;
}

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetGameInstance() : nullptr;
}

// Time

float UGameplayStatics::GetWorldDeltaSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	// Zero makes code that multiplies by the delta stand still when there is no world.
	return World ? World->GetDeltaSeconds() : 0.f;
}

float UGameplayStatics::GetTimeSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetTimeSeconds() : 0.f;
}

float UGameplayStatics::GetRealTimeSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetRealTimeSeconds() : 0.f;
}

void UGameplayStatics::SetGlobalTimeDilation(const UObject* WorldContextObject, float TimeDilation)
{
	const UWorld* World = WorldOf(WorldContextObject);
	AWorldSettings* Settings = World ? World->GetWorldSettings() : nullptr;
	if (!Settings)
	{
		return;
	}
	const float Stored = Settings->SetTimeDilation(TimeDilation);
	// The settings return what they stored, so a difference means the value was out of bounds.
	// With the default bounds, asking for 50 stores 20 and warns.
	if (Stored != TimeDilation)
	{
		UE_LOG(LogGameplayStatics, Warning, TEXT("Time dilation must be between %f and %f; %f was clamped to %f"),
			Settings->MinGlobalTimeDilation, Settings->MaxGlobalTimeDilation, TimeDilation, Stored);
	}
}

float UGameplayStatics::GetGlobalTimeDilation(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	const AWorldSettings* Settings = World ? World->GetWorldSettings() : nullptr;
	// Without settings the answer is 1, the factor that leaves time unchanged.
	return Settings ? Settings->TimeDilation : 1.f;
}

// Levels

void UGameplayStatics::OpenLevel(const UObject* WorldContextObject, FName LevelName, bool bAbsolute, FString Options)
{
	UWorld* World = WorldOf(WorldContextObject);
	if (!World)
	{
		return;
	}
	// An unset name is refused here, since its text would otherwise be taken for a level name
	// under the maps folder.
	if (LevelName.IsNone())
	{
		UE_LOG(LogGameplayStatics, Warning, TEXT("OpenLevel: no level name given"));
		return;
	}
	FString URL = LevelName.ToString();
	// A name that starts with a slash is taken as a full path; "Demo" becomes "/Game/Maps/Demo".
	if (!URL.StartsWith(TEXT("/")))
	{
		URL = FString(MapsFolder) + URL;
	}
	// Options may come with or without their question mark. One is removed here and one added
	// below, so "?A=1" and "A=1" both end as "/Game/Maps/Demo?A=1".
	Options.RemoveFromStart(TEXT("?"));
	if (!Options.IsEmpty())
	{
		URL += TEXT("?");
		URL += Options;
	}
	// Nothing is loaded at this point, so the caller's world is still valid after the call. A
	// later call before the travel happens replaces this request.
	World->PendingTravelURL = URL;
}

FString UGameplayStatics::GetCurrentLevelName(const UObject* WorldContextObject, bool bRemovePrefixString)
{
	const UWorld* World = WorldOf(WorldContextObject);
	if (!World)
	{
		return FString();
	}
	FString Name = World->GetMapName();
	if (bRemovePrefixString && !World->StreamingLevelsPrefix.IsEmpty())
	{
		// The prefix is removed only where it matches exactly at the start; a name without it is
		// returned whole.
		Name.RemoveFromStart(World->StreamingLevelsPrefix, ESearchCase::CaseSensitive);
	}
	return Name;
}

// Effects

UParticleSystemComponent* UGameplayStatics::SpawnEmitterAttached(UParticleSystem* EmitterTemplate, USceneComponent* AttachToComponent, FName AttachPointName, FVector Location, FRotator Rotation, FVector Scale, EAttachLocation::Type LocationType, bool bAutoDestroy)
{
	if (!EmitterTemplate)
	{
		return nullptr;
	}
	if (!AttachToComponent)
	{
		UE_LOG(LogGameplayStatics, Warning, TEXT("SpawnEmitterAttached: no component to attach to"));
		return nullptr;
	}
	UWorld* World = AttachToComponent->GetWorld();
	// A world being torn down gets no new components.
	if (!World || World->IsTearingDown())
	{
		return nullptr;
	}
	UParticleSystemComponent* Component = CreateParticleSystem(EmitterTemplate, World, AttachToComponent->GetOwner(), bAutoDestroy);
	Component->SetupAttachment(AttachToComponent, AttachPointName);
	// The socket's transform is the parent frame, so both the relative offset and the scale
	// correction are measured against the named attach point.
	const FTransform ParentToWorld = AttachToComponent->GetSocketTransform(AttachPointName);
	if (LocationType == EAttachLocation::KeepWorldPosition)
	{
		// Location, Rotation and Scale are world values here and are converted to the socket's
		// frame. With an unrotated, unscaled socket at X 100, a world X of 150 becomes a relative
		// X of 50.
		const FTransform Relative = FTransform(Rotation, Location, Scale).GetRelativeTransform(ParentToWorld);
		Component->RelativeLocation = Relative.GetLocation();
		Component->RelativeRotation = Relative.Rotator();
		Component->RelativeScale3D = Relative.GetScale3D();
	}
	else
	{
		// In the other modes Location and Rotation are offsets from the socket. Under a parent
		// scale of 2, a Scale of 1 becomes 0.5 relative when snapping, so 1 in the world; when
		// keeping the relative offset it stays 1 and shows as 2.
		Component->RelativeLocation = Location;
		Component->RelativeRotation = Rotation;
		// Snapping keeps the given scale in world space: the parent's scale is taken out.
		Component->RelativeScale3D = LocationType == EAttachLocation::SnapToTarget
			? Scale * FTransform::GetSafeScaleReciprocal(ParentToWorld.GetScale3D())
			: Scale;
	}
	// The attachment and relative transform are set before registration, so the component enters
	// the world already in its final place.
	Component->RegisterComponentWithWorld(World);
	Component->ActivateSystem(true);
	return Component;
}

UParticleSystemComponent* UGameplayStatics::SpawnEmitterAtLocation(const UObject* WorldContextObject, UParticleSystem* EmitterTemplate, FVector Location, FRotator Rotation, FVector Scale, bool bAutoDestroy)
{
	UWorld* World = WorldOf(WorldContextObject);
	if (!EmitterTemplate || !World || World->IsTearingDown())
	{
		return nullptr;
	}
	// No actor is given here, so the world settings actor, which belongs to the level rather than
	// to play, serves as the outer.
	UParticleSystemComponent* Component = CreateParticleSystem(EmitterTemplate, World, World->GetWorldSettings(), bAutoDestroy);
	// With location, rotation and scale absolute, the relative fields set below are read as world
	// values.
	Component->SetAbsolute(true, true, true);
	Component->RelativeLocation = Location;
	Component->RelativeRotation = Rotation;
	Component->RelativeScale3D = Scale;
	Component->RegisterComponentWithWorld(World);
	Component->ActivateSystem(true);
	return Component;
}

// Actors

void UGameplayStatics::GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, TArray<AActor*>& OutActors)
{
	// The list is emptied before the checks, so a call that fails does not leave the caller with
	// actors from an earlier one.
	OutActors.Reset();
	const UWorld* World = WorldOf(WorldContextObject);
	UClass* Class = ActorClass.Get();
	// An unset class finds nothing; it does not stand for every actor.
	if (!World || !Class)
	{
		return;
	}
	for (TActorIterator<AActor> It(World, Class); It; ++It)
	{
		OutActors.Add(*It);
	}
}

void UGameplayStatics::GetAllActorsWithTag(const UObject* WorldContextObject, FName Tag, TArray<AActor*>& OutActors)
{
	OutActors.Reset();
	const UWorld* World = WorldOf(WorldContextObject);
	if (!World || Tag.IsNone())
	{
		return;
	}
	// This visits every actor in the world, so its cost grows with the level and not with the
	// number of matches.
	for (TActorIterator<AActor> It(World); It; ++It)
	{
		if (It->ActorHasTag(Tag))
		{
			OutActors.Add(*It);
		}
	}
}

// Damage

float UGameplayStatics::ApplyDamage(AActor* DamagedActor, float BaseDamage, AController* EventInstigator, AActor* DamageCauser, TSubclassOf<UDamageType> DamageTypeClass)
{
	// Zero damage raises no event at all, while a negative amount is passed on to the actor.
	if (!DamagedActor || BaseDamage == 0.f)
	{
		return 0.f;
	}
	const FDamageEvent DamageEvent(ValidDamageTypeClass(DamageTypeClass));
	return DamagedActor->TakeDamage(BaseDamage, DamageEvent, EventInstigator, DamageCauser);
}

float UGameplayStatics::ApplyPointDamage(AActor* DamagedActor, float BaseDamage, const FVector& HitFromDirection, const FHitResult& HitInfo, AController* EventInstigator, AActor* DamageCauser, TSubclassOf<UDamageType> DamageTypeClass)
{
	if (!DamagedActor || BaseDamage == 0.f)
	{
		return 0.f;
	}
	// Unlike ApplyDamage, the event carries the hit and the shot's direction, so the damaged actor
	// can tell where and from which side it was struck.
	const FPointDamageEvent DamageEvent(BaseDamage, HitInfo, HitFromDirection, ValidDamageTypeClass(DamageTypeClass));
	return DamagedActor->TakeDamage(BaseDamage, DamageEvent, EventInstigator, DamageCauser);
}

bool UGameplayStatics::ApplyRadialDamage(const UObject* WorldContextObject, float BaseDamage, const FVector& Origin, float DamageRadius, TSubclassOf<UDamageType> DamageTypeClass, const TArray<AActor*>& IgnoreActors, AActor* DamageCauser, AController* InstigatedByController, bool bDoFullDamage, ECollisionChannel DamagePreventionChannel)
{
	// With the minimum equal to the base, the falloff has nothing to take away and damage is the
	// same throughout the radius. Otherwise it falls from BaseDamage at the centre, as the inner
	// radius is 0, toward 0 at DamageRadius.
	const float MinimumDamage = bDoFullDamage ? BaseDamage : 0.f;
	return ApplyRadialDamageWithFalloff(WorldContextObject, BaseDamage, MinimumDamage, Origin, 0.f, DamageRadius, 1.f, DamageTypeClass, IgnoreActors, DamageCauser, InstigatedByController, DamagePreventionChannel);
}

bool UGameplayStatics::ApplyRadialDamageWithFalloff(const UObject* WorldContextObject, float BaseDamage, float MinimumDamage, const FVector& Origin, float DamageInnerRadius, float DamageOuterRadius, float DamageFalloff, TSubclassOf<UDamageType> DamageTypeClass, const TArray<AActor*>& IgnoreActors, AActor* DamageCauser, AController* InstigatedByController, ECollisionChannel DamagePreventionChannel)
{
	UWorld* World = WorldOf(WorldContextObject);
	if (!World)
	{
		return false;
	}

	// A victim's damage may set off another blast, which works on the next level.
	TNestedScratch<FBlastLists> Lists;
	FBlastLists& Blast = Lists.Get();
	// Only the count is reset; the old entries stay so that their hit lists can be filled again
	// without allocating.
	Blast.NumVictims = 0;
	FCollisionQueryParams& SphereParams = Blast.SphereParams;
	// The parameters outlive the blast, so actors ignored by the previous one have to be cleared
	// out first.
	SphereParams.ClearIgnoredActors();
	SphereParams.AddIgnoredActor(DamageCauser);
	SphereParams.AddIgnoredActors(IgnoreActors);
	FCollisionQueryParams& LineParams = Blast.LineParams;
	LineParams.ClearIgnoredActors();
	LineParams.AddIgnoredActor(DamageCauser);
	LineParams.AddIgnoredActors(IgnoreActors);
	TArray<FOverlapResult>& Overlaps = Blast.Overlaps;
	// Only dynamic object types are gathered as possible victims; static geometry matters later,
	// when it blocks the visibility lines.
	World->OverlapMultiByObjectType(Overlaps, Origin, FQuat::Identity, FCollisionObjectQueryParams(FCollisionObjectQueryParams::AllDynamicObjects),
		FCollisionShape::MakeSphere(DamageOuterRadius), SphereParams);

	// Victims in the order the overlap found them, each with the hits of its components the blast can see.
	TArray<FBlastVictim>& Victims = Blast.Victims;
	for (const FOverlapResult& Overlap : Overlaps)
	{
		AActor* Actor = Overlap.GetActor();
		UPrimitiveComponent* Component = Overlap.GetComponent();
		// Actors that cannot be damaged are dropped before the line trace, which is the costly
		// part of this loop.
		if (!Actor || !Component || !Actor->bCanBeDamaged || Actor == DamageCauser)
		{
			continue;
		}
		FHitResult Hit;
		if (!ComponentIsDamageableFrom(Component, Origin, LineParams, DamagePreventionChannel, Hit))
		{
			continue;
		}
		// The overlap reports components, so one actor can turn up several times. Finding A1, B1,
		// A2 gives two victims: A with the hits of A1 and A2, and B with the hit of B1.
		FBlastVictim* Victim = nullptr;
		for (int32 Index = 0; Index < Blast.NumVictims && !Victim; ++Index)
		{
			Victim = Victims[Index].Actor == Actor ? &Victims[Index] : nullptr;
		}
		if (!Victim)
		{
			// The array grows only when this blast has more victims than its entries can hold. The
			// pointer is taken after that, because growing may move the entries.
			if (Blast.NumVictims == Victims.Num())
			{
				Victims.AddDefaulted();
			}
			Victim = &Victims[Blast.NumVictims++];
			Victim->Actor = Actor;
			// A reused entry still holds hits from an earlier blast; Reset drops them and keeps
			// the memory.
			Victim->Hits.Reset();
		}
		Victim->Hits.Add(Hit);
	}

	bool bAppliedDamage = false;
	FRadialDamageEvent& DamageEvent = Blast.DamageEvent;
	// Damage starts only after every victim is known, so what one victim's damage handler does
	// cannot change which others the blast could see.
	for (int32 Index = 0; Index < Blast.NumVictims; ++Index)
	{
		FBlastVictim& Victim = Victims[Index];
		// Nearest first; hits at one distance keep the order the overlap found them in.
		SortNearestFirst(Victim.Hits, Origin);
		// The event is shared by the victims, and its fields are written again for each of them,
		// so none receives another's hits.
		DamageEvent.DamageTypeClass = ValidDamageTypeClass(DamageTypeClass);
		DamageEvent.Params = FRadialDamageParams(BaseDamage, MinimumDamage, DamageInnerRadius, DamageOuterRadius, DamageFalloff);
		DamageEvent.Origin = Origin;
		DamageEvent.ComponentHits = Victim.Hits;
		// The full base damage is passed here; the radii, minimum and falloff needed to reduce it
		// by distance travel in the event's parameters.
		Victim.Actor->TakeDamage(BaseDamage, DamageEvent, InstigatedByController, DamageCauser);
		// The result says that a victim was reached, not that it lost health: the amount
		// TakeDamage returns is not looked at.
		bAppliedDamage = true;
	}
	return bAppliedDamage;
}

// Deferred spawning

AActor* UGameplayStatics::BeginDeferredActorSpawnFromClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, const FTransform& SpawnTransform, ESpawnActorCollisionHandlingMethod CollisionHandlingOverride, AActor* Owner)
{
	UWorld* World = WorldOf(WorldContextObject);
	if (!World)
	{
		return nullptr;
	}
	// The actor is not finished after this call: the caller sets its properties and then passes it
	// to FinishSpawningActor. The null argument is the instigator, which this function does not
	// offer.
	return World->SpawnActorDeferred<AActor>(ActorClass.GetRaw(), SpawnTransform, Owner, nullptr, CollisionHandlingOverride);
}

AActor* UGameplayStatics::FinishSpawningActor(AActor* Actor, const FTransform& SpawnTransform)
{
	if (!Actor)
	{
		return nullptr;
	}
	// Completes a spawn begun by BeginDeferredActorSpawnFromClass. The transform is given again
	// here, so the caller can pass a final one.
	Actor->FinishSpawning(SpawnTransform);
	return Actor;
}

// Trajectories

namespace
{
	/** The gravity a trajectory uses: the override when set, else the world's. */
	float TrajectoryGravityZ(const UObject* WorldContextObject, float OverrideGravityZ)
	{
		// Zero means "not set", so an override cannot ask for a flight without gravity.
		if (OverrideGravityZ != 0.f)
		{
			return OverrideGravityZ;
		}
		const UWorld* World = WorldOf(WorldContextObject);
		return World ? World->GetGravityZ() : -980.f;
	}

	/** The most steps one prediction takes, so a tiny step cannot stall the frame. */
	constexpr int32 MaxPredictionSteps = 100000;
}

bool UGameplayStatics::PredictProjectilePath(const UObject* WorldContextObject, const FPredictProjectilePathParams& PredictParams, FPredictProjectilePathResult& PredictResult)
{
	// Points and hits from an earlier prediction are cleared even when this one fails at the
	// checks below.
	PredictResult.Reset();
	UWorld* World = WorldOf(WorldContextObject);
	if (!World || PredictParams.SimFrequency <= 0.f)
	{
		return false;
	}
	const FVector Gravity(0.f, 0.f, TrajectoryGravityZ(WorldContextObject, PredictParams.OverrideGravityZ));
	const float StepTime = 1.f / PredictParams.SimFrequency;
	// A negative time counts as 0; the result then holds only the start point.
	const float MaxTime = FMath::Max(0.f, PredictParams.MaxSimTime);
	const bool bTrace = PredictParams.bTraceWithCollision && World;
	// Without a radius the path is traced as a thin line instead of a swept sphere.
	const FCollisionShape Shape = PredictParams.ProjectileRadius > 0.f ? FCollisionShape::MakeSphere(PredictParams.ProjectileRadius) : FCollisionShape::LineShape;
	FCollisionQueryParams QueryParams(FName(TEXT("PredictProjectilePath")), PredictParams.bTraceComplex);
	QueryParams.AddIgnoredActors(PredictParams.ActorsToIgnore);
	const FCollisionObjectQueryParams ObjectParams(PredictParams.ObjectTypes);

	FVector Location = PredictParams.StartLocation;
	FVector Velocity = PredictParams.LaunchVelocity;
	float Time = 0.f;
	PredictResult.AddPoint(Location, Velocity, Time);
	// A frequency of 4 over 0.6 s takes steps of 0.25, 0.25 and 0.1 s, giving four points with the
	// start. The step limit can end a prediction before its time is used up.
	for (int32 Step = 0; Time < MaxTime && Step < MaxPredictionSteps; ++Step)
	{
		// The last step is cut at the end of the time; the position moves by the average velocity.
		const float Delta = FMath::Min(StepTime, MaxTime - Time);
		const FVector NewVelocity = Velocity + Gravity * Delta;
		const FVector NewLocation = Location + (Velocity + NewVelocity) * (0.5f * Delta);
		// This is stored before the trace, so after a hit it holds where the step was heading,
		// beyond the point of impact.
		PredictResult.LastTraceDestination.Set(NewLocation, NewVelocity, Time + Delta);
		if (bTrace)
		{
			FHitResult Hit;
			bool bHit = false;
			if (PredictParams.bTraceWithChannel)
			{
				bHit = World->SweepSingleByChannel(Hit, Location, NewLocation, FQuat::Identity, PredictParams.TraceChannel, Shape, QueryParams);
			}
			else if (ObjectParams.IsValid())
			{
				// Object types are used only when channel tracing is off; with no types listed, no
				// sweep is made and the path runs on unblocked.
				bHit = World->SweepSingleByObjectType(Hit, Location, NewLocation, FQuat::Identity, ObjectParams, Shape, QueryParams);
			}
			if (bHit)
			{
				PredictResult.HitResult = Hit;
				// The final point lies at the impact. A hit halfway through a 0.25 s step that
				// began at 0.5 s is recorded at 0.625 s, with the velocity midway between the
				// step's two.
				PredictResult.AddPoint(Hit.Location, FMath::Lerp(Velocity, NewVelocity, Hit.Time), Time + Delta * Hit.Time);
				return true;
			}
		}
		PredictResult.AddPoint(NewLocation, NewVelocity, Time + Delta);
		Location = NewLocation;
		Velocity = NewVelocity;
		Time += Delta;
	}
	// False here means that nothing was hit, not that the prediction failed; the points of the
	// whole path are still in the result.
	return false;
}

bool UGameplayStatics::SuggestProjectileVelocity_CustomArc(const UObject* WorldContextObject, FVector& OutLaunchVelocity, FVector StartPos, FVector EndPos, float OverrideGravityZ, float ArcParam)
{
	const FVector StartToEnd = EndPos - StartPos;
	if (StartToEnd.Size() <= KINDA_SMALL_NUMBER)
	{
		return false;
	}
	// Gravity is negative downward; the sign is turned so that the formula below works with a
	// positive pull.
	const float GravityZ = -TrajectoryGravityZ(WorldContextObject, OverrideGravityZ);
	// ArcParam blends from straight up at 0 to straight at the target at 1. For a target at the
	// same height, 0.5 gives a launch at 45 degrees.
	const FVector Direction = FMath::Lerp(FVector::UpVector, StartToEnd.GetSafeNormal(), ArcParam).GetSafeNormal();
	const float Pitch = FMath::DegreesToRadians(Direction.Rotation().Pitch);
	const float Distance = StartToEnd.Size2D();
	const float Height = StartToEnd.Z;
	// Solves the parabola through both points for its launch speed. The bracket is how far the aim
	// line passes above the target, which is the drop gravity must make. For 1000 cm at equal
	// height, 45 degrees and gravity 980, this is 1414.2 * sqrt(490 / 1000), about 990 cm/s.
	const float Speed = (Distance / FMath::Cos(Pitch)) * FMath::Sqrt(0.5f * GravityZ / (Distance * FMath::Tan(Pitch) - Height));
	OutLaunchVelocity = Direction * Speed;
	return true;
}
