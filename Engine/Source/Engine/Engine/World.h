#pragma once

// UWorld: one running level. It owns the ordered actor list, the tick, timer and latent-action managers, the
// world's random generator and clock, and runs the frame in the engine's phase order.

#include "CollisionQueryParams.h"
#include "Delegates/DelegateCombinations.h"
#include "Engine/EngineTypes.h"
#include "Engine/OverlapResult.h"
#include "Engine/TickTaskManager.h"
#include "GameFramework/Actor.h"
#include "Math/RandomSource.h"
#include "Templates/UnrealTemplate.h"
#include "Templates/Casts.h"
#include "UObject/Object.h"
#include "World.generated.h"

class AGameModeBase;
class AGameStateBase;
class APawn;
class APlayerController;
class AWorldSettings;
class FAudioDevice;
class FLatentActionManager;
class FParticleRecorder;
class FOverlapTracker;
class FPhysScene;
class FTimerManager;
class UGameInstance;
class ULevel;
class UNavigationSystem;

/** Options of a spawn. */
struct ENGINE_API FActorSpawnParameters
{
	/** The new actor's name; a name already used in the level makes the spawn fail. None picks "<Class>_<N>". */
	FName Name;
	/** Must be null: spawns never take an explicit template. */
	AActor* Template = nullptr;
	AActor* Owner = nullptr;
	APawn* Instigator = nullptr;
	/** Stops after creation and registration; FinishSpawning runs the rest. */
	bool bDeferConstruction = false;
	bool bNoFail = false;
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined;
	/** Runs on the new actor after its class values are in place and before its components register. */
	TFunction<void(AActor*)> CustomPreSpawnInitalization;
};

/** Tells about one actor of a world (spawned, destroyed). */
DECLARE_MULTICAST_DELEGATE_OneParam(FOnWorldActorEvent, AActor*);

/** A line of what happened in play, in words, for the run's timeline. */
DECLARE_MULTICAST_DELEGATE_OneParam(FOnWorldGameplayEvent, const FString&);

/** Asks for lines telling the state the world ends in, each appended to the list, for the run's summary. */
DECLARE_MULTICAST_DELEGATE_OneParam(FOnWorldDescribeState, TArray<FString>&);

/** Tells about one world (created). */
DECLARE_MULTICAST_DELEGATE_OneParam(FWorldEvent, UWorld*);

/** Events about every world, for systems that serve all of them (the headset and input session). */
class ENGINE_API FWorldDelegates
{
public:
	/** Raised by CreateWorld once the world has its level and world settings, before a map loads into it. */
	static FWorldEvent OnPostWorldCreation;
};

/** The phases of a frame that other systems hook into. */
enum class EWorldPhase : uint8
{
	Input,
	Physics,
	LatentActions,
	EndOfFrame,
	/** At teardown, after every actor ended play and before the world's objects are freed. */
	Teardown,
	/** Once, when the begin-play pass has reached every actor (those it spawned included). */
	BeganPlay
};

UCLASS(NotPlaceable, Transient)
class ENGINE_API UWorld : public UObject
{
	GENERATED_BODY()

public:
	UWorld();
	~UWorld() override;

	// Creation and teardown
	/** Creates an empty world named after its map, with its persistent level and world settings, seeded, and makes
	 *  it the current world (random draws, transient objects). */
	static UWorld* CreateWorld(FName MapName, uint32 Seed = 1, UGameInstance* GameInstance = nullptr);
	/** Ends play on every actor with the reason, drops timers and latent actions, and frees the world's objects. */
	void DestroyWorld(EEndPlayReason::Type Reason = EEndPlayReason::Quit);
	bool IsTearingDown() const { return bIsTearingDown; }
	/** Makes this world the one static random draws and new transient objects belong to. */
	void MakeCurrent();

	UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

	// Actors
	/** Spawns an actor of the class; null for a null, non-actor or abstract class, a world in teardown or a used name. */
	AActor* SpawnActor(UClass* Class, const FVector* Location = nullptr, const FRotator* Rotation = nullptr, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	AActor* SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());

	template <typename T>
	T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastSpawned<T>(SpawnActor(T::StaticClass(), static_cast<const FVector*>(nullptr), nullptr, SpawnParameters));
	}
	template <typename T>
	T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastSpawned<T>(SpawnActor(Class, &Location, &Rotation, SpawnParameters));
	}
	template <typename T>
	T* SpawnActor(UClass* Class, const FTransform& Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastSpawned<T>(SpawnActor(Class, &Transform, SpawnParameters));
	}
	template <typename T>
	T* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastSpawned<T>(SpawnActor(Class, static_cast<const FVector*>(nullptr), nullptr, SpawnParameters));
	}
	/** Spawns without construction: the caller finishes it with FinishSpawning. */
	template <typename T>
	T* SpawnActorDeferred(UClass* Class, const FTransform& Transform, AActor* Owner = nullptr, APawn* Instigator = nullptr,
		ESpawnActorCollisionHandlingMethod CollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined)
	{
		FActorSpawnParameters Parameters;
		Parameters.Owner = Owner;
		Parameters.Instigator = Instigator;
		Parameters.bDeferConstruction = true;
		Parameters.SpawnCollisionHandlingOverride = CollisionHandlingOverride;
		return CastSpawned<T>(SpawnActor(Class, &Transform, Parameters));
	}

	// Map loading
	/** Creates a placed actor of the map with its class values, appended to the actor list and not yet registered;
	 *  null with a reason for a non-actor, abstract or not placeable class, or a name already used. */
	AActor* CreatePlacedActor(UClass* Class, FName Name, FString& OutError);
	/** Registers the components of every placed actor and runs its construction and component initialisation, in
	 *  map order. */
	void InitializePlacedActors();
	/** True while InitializePlacedActors runs: actors set up now count as placed in the map. */
	bool IsInitializingPlacedActors() const { return bInitializingPlacedActors; }

	/** Destroys the actor (see AActor::Destroy). */
	bool DestroyActor(AActor* Actor, bool bNetForce = false, bool bShouldModifyLevel = true);

	/** Raised for every spawned actor once its spawn call has done its steps (deferred ones at creation). */
	FOnWorldActorEvent OnActorSpawned;
	/** Raised for every destroyed actor, after its end play and destroyed notifications. */
	FOnWorldActorEvent OnActorDestroyed;
	/** Raised by game code for what the run's timeline shows (a grab, a throw, a punch); nothing else listens. */
	FOnWorldGameplayEvent OnGameplayEvent;
	/** Raised by the runner at its summary: game code appends what it keeps of the state play ended in (health, kills,
	 *  pools), one line each (the last bound is asked first); nothing else listens. */
	FOnWorldDescribeState OnDescribeState;

	/** The actor list in world order, with null slots for actors destroyed this frame. */
	const TArray<AActor*>& GetActorList() const;
	ULevel* GetCurrentLevel() const { return PersistentLevel; }
	ULevel* PersistentLevel = nullptr;

	// Play
	/** The begin-play pass over the actor list by index, reaching actors spawned during it. */
	void BeginPlay();
	/** True once the begin-play pass has finished. */
	bool HasBegunPlay() const { return bBegunPlay; }
	/** True while the begin-play pass runs. */
	bool IsInBeginPlayPass() const { return bInBeginPlayPass; }
	/** True while the begin-play pass runs and has not reached the actor yet. */
	bool IsActorPendingInBeginPlayPass(const AActor* Actor) const;

	// Frame
	/** Runs one frame with the runner's real delta. */
	void Tick(float RealDeltaSeconds);
	/** Adds a callback run in a phase of every frame, in the order added; returns a handle for RemovePhaseHook. */
	int32 AddPhaseHook(EWorldPhase Phase, TFunction<void(float DeltaSeconds)> Hook);
	void RemovePhaseHook(int32 Handle);

	// Time: the clocks add up frame deltas in double, so long runs keep their time; the getters read them as float
	/** Dilated game time since the world began. */
	float GetTimeSeconds() const { return static_cast<float>(TimeSeconds); }
	/** Undilated time since the world began. */
	float GetRealTimeSeconds() const { return static_cast<float>(RealTimeSeconds); }
	/** The world delta of the current frame (dilated). */
	float GetDeltaSeconds() const { return DeltaTimeSeconds; }
	/** Frames begun so far. */
	int32 GetFrameNumber() const { return FrameNumber; }

	// Services of the world
	FTimerManager& GetTimerManager() const;
	FLatentActionManager& GetLatentActionManager() const;
	FTickTaskManager& GetTickManager() { return TickManager; }
	/** The world's generator, or the one a test installed. */
	FRandomSource& GetRandomSource() const { return RandomOverride ? *RandomOverride : const_cast<FMsvcRandom&>(Random); }
	/** Replaces the world's generator (null restores it). */
	void SetRandomSource(FRandomSource* Source);
	/** Seeds the world's own generator. */
	void SeedRandom(uint32 Seed) { Random.Seed(Seed); }

	// Settings and game framework
	AWorldSettings* GetWorldSettings() const { return WorldSettings; }
	/** The global dilation of the world settings (1 without them). */
	float GetEffectiveTimeDilation() const;
	/** The world settings' gravity, or -980 when unset. */
	float GetGravityZ() const;
	/** The map's short name. */
	FString GetMapName() const { return GetName(); }
	/** The play-in-editor prefix of streamed level names; empty here. */
	FString StreamingLevelsPrefix;
	AGameModeBase* GetAuthGameMode() const { return AuthorityGameMode; }
	AGameStateBase* GetGameState() const { return GameState; }
	UGameInstance* GetGameInstance() const { return OwningGameInstance; }
	APlayerController* GetFirstPlayerController() const;

	AGameModeBase* AuthorityGameMode = nullptr;
	AGameStateBase* GameState = nullptr;
	UGameInstance* OwningGameInstance = nullptr;
	/** Player controllers in login order. */
	TArray<APlayerController*> PlayerControllers;
	/** Camera locations of the last frame's end; empty in the first frame. */
	TArray<FVector> ViewLocationsRenderedLastFrame;
	/** A level change asked for during the frame, carried out after it; empty when none. */
	FString PendingTravelURL;

	// Collision queries (centimetres; see FPhysScene for the rules)
	/** The first blocking hit of a line on the channel. */
	bool LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	/** The touches of a line sorted by distance, then its first block; true when something blocks. */
	bool LineTraceMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	/** True when a line on the channel is blocked. */
	bool LineTraceTestByChannel(const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	/** The first hit of a line on any of the object types. */
	bool LineTraceSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool LineTraceMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	/** The first blocking hit of a shape swept on the channel; Location is the shape's centre at impact. */
	bool SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool SweepMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool SweepTestByChannel(const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool SweepSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool SweepMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	/** Every primitive the shape overlaps or is blocked by on the channel; true when any blocks. */
	bool OverlapMultiByChannel(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool OverlapBlockingTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool OverlapAnyTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	/** Every primitive of the object types the shape overlaps; true when any is found. */
	bool OverlapMultiByObjectType(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool OverlapAnyTestByObjectType(const FVector& Pos, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	/** The world's collision and physics scene; null only during teardown. */
	FPhysScene* GetPhysicsScene() const { return PhysicsScene; }
	/** Which primitives of the world overlap; null only during teardown. */
	FOverlapTracker* GetOverlapTracker() const { return OverlapTracker; }

	// Sound and effects
	/** The world's audio: the playing components, checked on real time at the end of every frame, and the record of
	 *  what they did; null once the world is torn down. */
	FAudioDevice* GetAudioDevice() const { return AudioDevice; }
	/** The record of this world's particle effects; null once the world is torn down. */
	FParticleRecorder* GetParticleRecorder() const { return ParticleRecorder; }
	// Navigation
	/** The navigation of the level; null when its map has no navigation bounds, and after teardown. */
	UNavigationSystem* GetNavigationSystem() const { return NavigationSystem; }
	/** Installs the navigation system (UNavigationSystem::InitializeForWorld does at map load). */
	void SetNavigationSystem(UNavigationSystem* InNavigationSystem) { NavigationSystem = InNavigationSystem; }

	// Internal, for actors
	/** Adds an actor to the list (spawn and map load). */
	void AddActorToList(AActor* Actor);
	/** Empties the actor's slot; the list is compacted at the end of the frame. */
	void RemoveActorFromList(AActor* Actor);

	/** Answers whether an actor of the class would start inside blocking geometry at the transform; installed by the
	 *  collision scene, absent (never encroaching) without one. */
	TFunction<bool(UWorld* World, UClass* Class, const FTransform& Transform)> EncroachmentCheck;

private:
	template <typename T>
	static T* CastSpawned(AActor* Actor);
	AActor* SpawnActorInternal(UClass* Class, const FTransform* Transform, const FRotator* Rotation, const FActorSpawnParameters& SpawnParameters);

	struct FPhaseHook
	{
		int32 Handle = 0;
		EWorldPhase Phase = EWorldPhase::Input;
		/** Shared so that a running hook survives its own removal without copying the callable every frame. */
		TSharedPtr<TFunction<void(float)>> Hook;
	};
	void RunPhase(EWorldPhase Phase, float DeltaSeconds);
	void CompactActorList();
	/** The kill-Z and world-bounds checks of moving actors, after the physics step. */
	void CheckWorldBounds();
	/** Creates the audio device (its end-of-frame update runs before later hooks) and the particle recorder. */
	void CreateSoundAndEffects();
	void DestroySoundAndEffects();

	FTickTaskManager TickManager;
	FTimerManager* TimerManager = nullptr;
	FLatentActionManager* LatentActionManager = nullptr;
	FMsvcRandom Random;
	FRandomSource* RandomOverride = nullptr;
	FPhysScene* PhysicsScene = nullptr;
	FAudioDevice* AudioDevice = nullptr;
	FParticleRecorder* ParticleRecorder = nullptr;
	UNavigationSystem* NavigationSystem = nullptr;
	FOverlapTracker* OverlapTracker = nullptr;
	AWorldSettings* WorldSettings = nullptr;
	TArray<FPhaseHook> PhaseHooks;
	int32 NextPhaseHookHandle = 1;
	double TimeSeconds = 0.0;
	double RealTimeSeconds = 0.0;
	float DeltaTimeSeconds = 0.f;
	int32 FrameNumber = 0;
	bool bBegunPlay = false;
	bool bInBeginPlayPass = false;
	bool bIsTearingDown = false;
	bool bListNeedsCompaction = false;
	bool bInitializingPlacedActors = false;
	int32 BeginPlayPassIndex = INDEX_NONE;
	/** Placed actors created by the map loader and not yet initialised. */
	TArray<AActor*> PendingPlacedActors;
};

template <typename T>
T* UWorld::CastSpawned(AActor* Actor)
{
	return Cast<T>(Actor);
}
