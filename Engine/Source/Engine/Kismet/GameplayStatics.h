#pragma once

// UGameplayStatics: the engine's static helpers for game code and content: the player and its pieces, the game
// mode and instance, time and dilation, level changes and actor lookups. Every function takes a world context and
// returns null, zero or does nothing without a world.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Kismet/GameplayStaticsTypes.h"
#include "Templates/SubclassOf.h"
#include "GameplayStatics.generated.h"

class AActor;
class ACharacter;
class AController;
class AGameModeBase;
class AGameStateBase;
class APawn;
class APlayerCameraManager;
class APlayerController;
class UDamageType;
class UGameInstance;
class UParticleSystem;
class UParticleSystemComponent;
class USceneComponent;

UCLASS()
class ENGINE_API UGameplayStatics : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UGameplayStatics() = default;

	// The player (only player 0 exists)
	/** The player's controller, or null. */
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static APlayerController* GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex);
	/** The pawn the player possesses, or null. */
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static APawn* GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex);
	/** The player's pawn when it is a character, or null. */
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static ACharacter* GetPlayerCharacter(const UObject* WorldContextObject, int32 PlayerIndex);
	/** The player's camera manager, or null without a controller. */
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static APlayerCameraManager* GetPlayerCameraManager(const UObject* WorldContextObject, int32 PlayerIndex);

	// Game framework
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static AGameModeBase* GetGameMode(const UObject* WorldContextObject);
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static AGameStateBase* GetGameState(const UObject* WorldContextObject);
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static UGameInstance* GetGameInstance(const UObject* WorldContextObject);

	// Time
	/** This frame's world delta (globally dilated). */
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static float GetWorldDeltaSeconds(const UObject* WorldContextObject);
	/** Dilated game time since the level began. */
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static float GetTimeSeconds(const UObject* WorldContextObject);
	/** Undilated time since the level began. */
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static float GetRealTimeSeconds(const UObject* WorldContextObject);
	/** Stores the dilation clamped to the world settings' bounds, with a warning when it clamps. */
	UFUNCTION(BlueprintCallable, meta = (WorldContext = "WorldContextObject"))
	static void SetGlobalTimeDilation(const UObject* WorldContextObject, float TimeDilation);
	/** The stored global dilation; 1 without a world. */
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static float GetGlobalTimeDilation(const UObject* WorldContextObject);

	// Levels
	/** Asks for a level change at the end of this frame; a bare name means /Game/Maps/<Name>. */
	UFUNCTION(BlueprintCallable, meta = (WorldContext = "WorldContextObject"))
	static void OpenLevel(const UObject* WorldContextObject, FName LevelName, bool bAbsolute = true, FString Options = FString(TEXT("")));
	/** The current map's short name, without the streaming prefix when asked. */
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static FString GetCurrentLevelName(const UObject* WorldContextObject, bool bRemovePrefixString = true);

	// Effects
	/** Spawns a particle component of the template attached to the component (at the socket), owned by the
	 *  component's owner, and activates it. KeepRelativeOffset and SnapToTarget take Location and Rotation relative
	 *  to the parent (SnapToTarget keeps Scale in world space), KeepWorldPosition takes world values. Null for a null
	 *  template or component. */
	UFUNCTION(BlueprintCallable)
	static UParticleSystemComponent* SpawnEmitterAttached(UParticleSystem* EmitterTemplate, USceneComponent* AttachToComponent, FName AttachPointName = NAME_None, FVector Location = FVector::ZeroVector, FRotator Rotation = FRotator::ZeroRotator, FVector Scale = FVector(1.f), EAttachLocation::Type LocationType = EAttachLocation::KeepRelativeOffset, bool bAutoDestroy = true);
	/** Spawns a free-standing particle component of the template at the world transform, owned by the world
	 *  settings, and activates it. Null for a null template or without a world. */
	UFUNCTION(BlueprintCallable, meta = (WorldContext = "WorldContextObject"))
	static UParticleSystemComponent* SpawnEmitterAtLocation(const UObject* WorldContextObject, UParticleSystem* EmitterTemplate, FVector Location, FRotator Rotation = FRotator::ZeroRotator, FVector Scale = FVector(1.f), bool bAutoDestroy = true);

	// Actors
	/** Live actors of the class, in world order. */
	UFUNCTION(BlueprintCallable, meta = (WorldContext = "WorldContextObject"))
	static void GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, TArray<AActor*>& OutActors);
	/** Live actors carrying the tag, in world order. */
	UFUNCTION(BlueprintCallable, meta = (WorldContext = "WorldContextObject"))
	static void GetAllActorsWithTag(const UObject* WorldContextObject, FName Tag, TArray<AActor*>& OutActors);

	// Damage
	/** Generic damage of the type (UDamageType when unset) through the victim's TakeDamage; what it took, or 0
	 *  for a null victim or an amount of 0. */
	UFUNCTION(BlueprintCallable, BlueprintAuthorityOnly)
	static float ApplyDamage(AActor* DamagedActor, float BaseDamage, AController* EventInstigator, AActor* DamageCauser, TSubclassOf<UDamageType> DamageTypeClass);
	/** Point damage at the hit, from the direction, through the victim's TakeDamage; what it took, or 0 for a
	 *  null victim or an amount of 0. */
	UFUNCTION(BlueprintCallable, BlueprintAuthorityOnly)
	static float ApplyPointDamage(AActor* DamagedActor, float BaseDamage, const FVector& HitFromDirection, const FHitResult& HitInfo, AController* EventInstigator, AActor* DamageCauser, TSubclassOf<UDamageType> DamageTypeClass);
	/** A blast of BaseDamage out to DamageRadius: full damage throughout when bDoFullDamage, else falling linearly to
	 *  0 at the radius. True when any actor was damaged. */
	UFUNCTION(BlueprintCallable, BlueprintAuthorityOnly, meta = (WorldContext = "WorldContextObject", AutoCreateRefTerm = "IgnoreActors"))
	static bool ApplyRadialDamage(const UObject* WorldContextObject, float BaseDamage, const FVector& Origin, float DamageRadius, TSubclassOf<UDamageType> DamageTypeClass, const TArray<AActor*>& IgnoreActors, AActor* DamageCauser = nullptr, AController* InstigatedByController = nullptr, bool bDoFullDamage = false, ECollisionChannel DamagePreventionChannel = ECC_Visibility);
	/** A blast that falls from BaseDamage inside the inner radius to MinimumDamage at the outer one. Every damageable
	 *  actor with a component in reach and in sight of the origin on the prevention channel gets one TakeDamage with
	 *  its hits, nearest first; the ignored actors and the causer get none. True when any actor was damaged. */
	UFUNCTION(BlueprintCallable, BlueprintAuthorityOnly, meta = (WorldContext = "WorldContextObject", AutoCreateRefTerm = "IgnoreActors"))
	static bool ApplyRadialDamageWithFalloff(const UObject* WorldContextObject, float BaseDamage, float MinimumDamage, const FVector& Origin, float DamageInnerRadius, float DamageOuterRadius, float DamageFalloff, TSubclassOf<UDamageType> DamageTypeClass, const TArray<AActor*>& IgnoreActors, AActor* DamageCauser = nullptr, AController* InstigatedByController = nullptr, ECollisionChannel DamagePreventionChannel = ECC_Visibility);

	// Deferred spawning
	/** Spawns an actor without finishing it; FinishSpawningActor completes it. */
	UFUNCTION(BlueprintCallable, meta = (WorldContext = "WorldContextObject"))
	static AActor* BeginDeferredActorSpawnFromClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, const FTransform& SpawnTransform, ESpawnActorCollisionHandlingMethod CollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined, AActor* Owner = nullptr);
	/** Completes a deferred spawn (see AActor::FinishSpawning) and returns the actor. */
	UFUNCTION(BlueprintCallable)
	static AActor* FinishSpawningActor(AActor* Actor, const FTransform& SpawnTransform);

	// Trajectories
	/** Simulates a projectile in steps of 1/SimFrequency s up to MaxSimTime, tracing each segment when asked; the
	 *  path starts with the start point and ends at the first block. True on a blocking hit. */
	UFUNCTION(BlueprintCallable, meta = (WorldContext = "WorldContextObject"))
	static bool PredictProjectilePath(const UObject* WorldContextObject, const FPredictProjectilePathParams& PredictParams, FPredictProjectilePathResult& PredictResult);
	/** The launch velocity of an arc from Start to End whose direction lies between straight up (ArcParam 0) and
	 *  straight at the end (1); false, leaving OutLaunchVelocity alone, when the two points coincide. */
	UFUNCTION(BlueprintCallable, meta = (WorldContext = "WorldContextObject"))
	static bool SuggestProjectileVelocity_CustomArc(const UObject* WorldContextObject, FVector& OutLaunchVelocity, FVector StartPos, FVector EndPos, float OverrideGravityZ = 0, float ArcParam = 0.5f);
};
