/*
 * Holds one game world: its level and actor list, the services actors use, and the order in which
 * a frame runs them. CreateWorld builds the parts and spawns the settings actor; actors then
 * arrive through SpawnActor, or through CreatePlacedActor followed by InitializePlacedActors, and
 * BeginPlay starts them. Tick drives clocks, ticks, physics, timers and latent actions in a fixed
 * order, with phase hooks between. Removing an actor blanks its list slot until the end of the
 * frame, which lets the walks here use plain indices. Collision queries forward to the physics
 * scene, and DestroyWorld takes the parts down and frees the world.
 */
#include "Engine/World.h"

#include "AudioDevice.h"
#include "Particles/ParticleRecorder.h"
#include "AI/Navigation/NavigationSystem.h"
#include "Engine/LatentActionManager.h"
#include "Collision/OverlapTracker.h"
#include "Components/ChildActorComponent.h"
#include "Components/PrimitiveComponent.h"
#include "GameFramework/MovementComponent.h"
#include "PhysicsEngine/PhysScene.h"
#include "Engine/Level.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "Logging/LogMacros.h"
#include "Math/UnrealMathUtility.h"
#include "TimerManager.h"
#include "UObject/ObjectReferences.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogWorld, Log, All);

namespace
{
	/** The engine's bounds on one frame's undilated delta. */
	constexpr float MinUndilatedFrameTime = 0.0005f;
	constexpr float MaxUndilatedFrameTime = 0.4f;
}

UWorld::UWorld()
	: TimerManager(new FTimerManager())
	, LatentActionManager(new FLatentActionManager())
{
}

// Also runs after DestroyWorld, which has already nulled the pointers it deleted, so those deletes
// do nothing the second time. The timer and latent action managers are only cleared there and are
// released here.
UWorld::~UWorld()
{
	DestroySoundAndEffects();
	delete PhysicsScene;
	delete OverlapTracker;
	TickManager.Clear();
	delete TimerManager;
	delete LatentActionManager;
}

// Creation and teardown

FWorldEvent FWorldDelegates::OnPostWorldCreation;

// The order matters: the level must exist before an actor can be spawned into it, and the physics
// scene and overlap tracker are ready before the settings actor arrives. Listeners to
// OnPostWorldCreation therefore see a complete world.
UWorld* UWorld::CreateWorld(FName MapName, uint32 Seed, UGameInstance* GameInstance)
{
	++FConstructionWatch::WorldsCreated;
	UWorld* World = NewObject<UWorld>(GetTransientPackage(), UWorld::StaticClass(), MapName, RF_Transient);
	World->OwningGameInstance = GameInstance;
	World->Random.Seed(Seed);
	World->PersistentLevel = NewObject<ULevel>(World, ULevel::StaticClass(), FName("PersistentLevel"));
	World->PhysicsScene = new FPhysScene(World);
	World->OverlapTracker = new FOverlapTracker(World);
	// Answers whether a new actor of the class would overlap something at the transform, without
	// creating the actor. A class whose default root is not a primitive, or has query collision
	// off, never counts as encroaching.
	World->EncroachmentCheck = [](UWorld* InWorld, UClass* Class, const FTransform& Transform) {
		// The class's root primitive, as its default object has it, placed at the transform.
		const AActor* Default = Class ? Class->GetDefaultObject<AActor>() : nullptr;
		const UPrimitiveComponent* Root = Default ? Cast<UPrimitiveComponent>(Default->GetRootComponent()) : nullptr;
		FPhysScene* Scene = InWorld ? InWorld->GetPhysicsScene() : nullptr;
		if (!Root || !Scene || !Root->IsQueryCollisionEnabled())
		{
			return false;
		}
		// The root's own offset applies first, then the spawn transform: an offset of (0, 0, 50)
		// spawned unrotated and unscaled at (100, 0, 0) is tested at (100, 0, 50).
		const FTransform Pose = Root->GetRelativeTransform() * Transform;
		FKAggregateGeom Geom;
		Root->GetScaledBodyGeometry(Geom, Pose.GetScale3D());
		return Scene->IsEncroaching(Geom, Pose, Root->GetCollisionObjectType(), Root->GetCollisionResponseToChannels(), nullptr);
	};
	World->MakeCurrent();
	World->CreateSoundAndEffects();
	FActorSpawnParameters Parameters;
	Parameters.Name = FName("WorldSettings");
	World->WorldSettings = Cast<AWorldSettings>(World->SpawnActor(AWorldSettings::StaticClass(), static_cast<const FTransform*>(nullptr), Parameters));
	// SpawnActor reports failure by returning null, and a world without its settings actor must
	// not leave this function.
	check(World->WorldSettings);
	FWorldDelegates::OnPostWorldCreation.Broadcast(World);
	return World;
}

// Points the process-wide object array and random context at this world. With several worlds alive
// they take turns, so this runs before objects are created and at the start of each Tick;
// otherwise new objects and random draws could go to another world.
void UWorld::MakeCurrent()
{
	FUObjectArray::Get().SetCurrentTransientWorld(this);
	FRandomContext::Set(&GetRandomSource());
}

void UWorld::DestroyWorld(EEndPlayReason::Type Reason)
{
	if (bIsTearingDown)
	{
		return;
	}
	// Set before any handler runs: from here SpawnActor refuses, Tick returns at once, and a
	// nested DestroyWorld call does nothing.
	bIsTearingDown = true;
	// Every actor ends play in list order, components included; actors appended meanwhile are reached too.
	for (int32 Index = 0; Index < PersistentLevel->Actors.Num(); ++Index)
	{
		AActor* Actor = PersistentLevel->Actors[Index];
		if (Actor && !Actor->IsPendingKill())
		{
			Actor->RouteEndPlay(Reason);
		}
	}
	// Teardown hooks run after the actors have ended play but while physics, timers, sound and
	// navigation still exist, so they can still use those services.
	RunPhase(EWorldPhase::Teardown, 0.f);
	DestroySoundAndEffects();
	if (NavigationSystem)
	{
		NavigationSystem->CleanUp();
		NavigationSystem = nullptr;
	}
	delete PhysicsScene;
	PhysicsScene = nullptr;
	delete OverlapTracker;
	OverlapTracker = nullptr;
	// Cleared rather than deleted, because GetTimerManager and GetLatentActionManager dereference
	// their pointers without a check and may still be called until the world is freed.
	TimerManager->Clear();
	LatentActionManager->Clear();
	TickManager.Clear();
	PhaseHooks.Empty();

	// Another world may have become current since; its registration must stay untouched. The
	// random context below gets the same test.
	if (FUObjectArray::Get().GetCurrentTransientWorld() == this)
	{
		FUObjectArray::Get().SetCurrentTransientWorld(nullptr);
	}
	if (&FRandomContext::Get() == &GetRandomSource())
	{
		FRandomContext::Set(nullptr);
	}
	FUObjectArray::Get().ResetNameCounters(this);
	// Frees this world too: nothing may touch it afterwards.
	FreeObjectsOfWorld(this);
}

// Actors

AActor* UWorld::SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation, const FActorSpawnParameters& SpawnParameters)
{
	// Whichever of location and rotation is absent is taken as zero; for example, a location alone
	// spawns unrotated there.
	const FTransform Transform(Rotation ? *Rotation : FRotator::ZeroRotator, Location ? *Location : FVector::ZeroVector);
	// With neither given, a null transform is passed on rather than a zero one, so the call
	// matches the transform overload called with null.
	if (!Location && !Rotation)
	{
		return SpawnActorInternal(Class, nullptr, nullptr, SpawnParameters);
	}
	// The rotation also travels separately, so that PostSpawnInitialize can tell one that was
	// asked for from a zero filled in above.
	return SpawnActorInternal(Class, &Transform, Rotation, SpawnParameters);
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters)
{
	return SpawnActorInternal(Class, Transform, nullptr, SpawnParameters);
}

// The shared path of both SpawnActor overloads. Every refusal comes before the actor is created
// and returns null, so a failed spawn leaves no half-built actor in the level. After that the
// order is fixed: create, set owner and instigator, run the caller's hook, list, initialise,
// announce.
AActor* UWorld::SpawnActorInternal(UClass* Class, const FTransform* Transform, const FRotator* Rotation, const FActorSpawnParameters& SpawnParameters)
{
	if (!Class)
	{
		UE_LOG(LogWorld, Warning, TEXT("SpawnActor failed: no class given"));
		return nullptr;
	}
	if (!Class->IsChildOf(AActor::StaticClass()))
	{
		UE_LOG(LogWorld, Warning, TEXT("SpawnActor failed: %s is not an actor class"), *Class->GetName());
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogWorld, Warning, TEXT("SpawnActor failed: class %s is abstract"), *Class->GetName());
		return nullptr;
	}
	if (bIsTearingDown)
	{
		UE_LOG(LogWorld, Warning, TEXT("SpawnActor failed: the world is being torn down"));
		return nullptr;
	}
	if (SpawnParameters.Template)
	{
		UE_LOG(LogWorld, Warning, TEXT("SpawnActor failed: spawning from a template is not supported"));
		return nullptr;
	}
	FName Name = SpawnParameters.Name;
	// A requested name must be free within the level; it is refused, not altered. Only a spawn
	// without a name gets a generated one.
	if (!Name.IsNone() && FUObjectArray::Get().FindByOuterAndName(PersistentLevel, Name))
	{
		UE_LOG(LogWorld, Warning, TEXT("SpawnActor failed: an actor named %s already exists"), *Name.ToString());
		return nullptr;
	}
	if (Name.IsNone())
	{
		Name = MakeUniqueObjectName(PersistentLevel, Class);
	}
	// Spawn collision handling: every method places exactly; refusing to spawn when encroaching needs the collision
	// scene, which answers through the encroachment hook once it exists.
	ESpawnActorCollisionHandlingMethod Method = SpawnParameters.SpawnCollisionHandlingOverride;
	// Undefined means the caller left the choice to the class, whose default object holds it.
	if (Method == ESpawnActorCollisionHandlingMethod::Undefined)
	{
		Method = Class->GetDefaultObject<AActor>()->SpawnCollisionHandlingMethod;
	}
	// Only DontSpawnIfColliding asks the hook. Without a hook the actor spawns, and a refusal here
	// is silent, unlike the logged failures above.
	if (Method == ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding && EncroachmentCheck
		&& EncroachmentCheck(this, Class, Transform ? *Transform : FTransform::Identity))
	{
		return nullptr;
	}

	MakeCurrent();
	AActor* Actor = NewObject<AActor>(PersistentLevel, Class, Name);
	if (SpawnParameters.Owner)
	{
		Actor->SetOwner(SpawnParameters.Owner);
	}
	Actor->SetInstigator(SpawnParameters.Instigator);
	// The caller's hook sees the actor with owner and instigator set, but before it is in the
	// actor list or initialised.
	if (SpawnParameters.CustomPreSpawnInitalization)
	{
		SpawnParameters.CustomPreSpawnInitalization(Actor);
	}
	// Listed before initialisation, so that a begin-play pass already under way finds the actor
	// further along the list; IsActorPendingInBeginPlayPass depends on this.
	AddActorToList(Actor);
	const FTransform Identity = FTransform::Identity;
	Actor->PostSpawnInitialize(Transform ? Transform : &Identity, Rotation, SpawnParameters.bDeferConstruction);
	// Initialisation can run code that destroys the actor. No spawn event is raised then, though
	// the pointer is still returned, so callers should test it with IsValid.
	if (IsValid(Actor))
	{
		OnActorSpawned.Broadcast(Actor);
	}
	return Actor;
}

// First half of loading a map's actors: creates and lists the actor but leaves it uninitialised in
// PendingPlacedActors. InitializePlacedActors does the rest, so all of a map's actors can exist
// before the first one initialises. Failures return null with the reason in OutError instead of
// the log.
AActor* UWorld::CreatePlacedActor(UClass* Class, FName Name, FString& OutError)
{
	if (!Class || !Class->IsChildOf(AActor::StaticClass()))
	{
		OutError = FString::Printf(TEXT("%s is not an actor class"), Class ? *Class->GetName() : TEXT("None"));
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		OutError = FString::Printf(TEXT("class %s is abstract and cannot be placed"), *Class->GetName());
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_NotPlaceable))
	{
		OutError = FString::Printf(TEXT("class %s is not placeable"), *Class->GetName());
		return nullptr;
	}
	if (Name.IsNone())
	{
		Name = MakeUniqueObjectName(PersistentLevel, Class);
	}
	if (FUObjectArray::Get().FindByOuterAndName(PersistentLevel, Name))
	{
		OutError = FString::Printf(TEXT("an actor named %s already exists"), *Name.ToString());
		return nullptr;
	}
	MakeCurrent();
	AActor* Actor = NewObject<AActor>(PersistentLevel, Class, Name);
	AddActorToList(Actor);
	PendingPlacedActors.Add(Actor);
	return Actor;
}

void UWorld::InitializePlacedActors()
{
	// Taken as a copy and emptied first: an actor placed while these initialise goes into the
	// fresh list and waits for the next call instead of changing the array being walked.
	const TArray<AActor*> Placed = PendingPlacedActors;
	PendingPlacedActors.Empty();
	bInitializingPlacedActors = true;
	for (AActor* Actor : Placed)
	{
		// Initialising an earlier actor may have destroyed this one or initialised it already.
		if (IsValid(Actor) && !Actor->IsActorInitialized())
		{
			Actor->PostSpawnInitialize(nullptr, nullptr, false);
		}
	}
	bInitializingPlacedActors = false;
	// Overlaps present at load are recorded without events, so begin play can query them.
	const TArray<AActor*> Actors = PersistentLevel->Actors;
	// A separate pass over a copy of the list: overlaps are only meaningful once all placed actors
	// have been initialised, and the copy keeps the walk steady if the list changes.
	for (AActor* Actor : Actors)
	{
		if (IsValid(Actor) && Actor->IsActorInitialized())
		{
			Actor->UpdateOverlaps(false);
		}
	}
	// The map's static navigation, from what it placed.
	if (!Placed.IsEmpty())
	{
		// Comes last, when the placed actors have been initialised. A call that had nothing
		// pending does not build navigation.
		UNavigationSystem::InitializeForWorld(this);
	}
}

bool UWorld::DestroyActor(AActor* Actor, bool bNetForce, bool bShouldModifyLevel)
{
	return Actor ? Actor->Destroy(bNetForce, bShouldModifyLevel) : false;
}

// The list may contain null slots left by actors removed this frame, so readers must skip them.
const TArray<AActor*>& UWorld::GetActorList() const
{
	return PersistentLevel->Actors;
}

void UWorld::AddActorToList(AActor* Actor)
{
	PersistentLevel->Actors.Add(Actor);
}

// Blanks the slot instead of erasing it, so that walks in progress keep their indices: with A, B,
// C listed, removing B leaves A, null, C, and C is still at index 2. An actor not in the list is
// ignored.
void UWorld::RemoveActorFromList(AActor* Actor)
{
	const int32 Index = PersistentLevel->Actors.Find(Actor);
	if (Index != INDEX_NONE)
	{
		PersistentLevel->Actors[Index] = nullptr;
		bListNeedsCompaction = true;
	}
}

// Tick calls this once its walks are over; calling it inside an index walk would shift later
// actors forward and make the walk miss some.
void UWorld::CompactActorList()
{
	if (!bListNeedsCompaction)
	{
		return;
	}
	bListNeedsCompaction = false;
	PersistentLevel->Actors.RemoveAll([](AActor* Actor) { return Actor == nullptr; });
}

// Play

void UWorld::BeginPlay()
{
	// Play begins once per world; a call from within the pass is ignored as well.
	if (bBegunPlay || bInBeginPlayPass)
	{
		return;
	}
	bInBeginPlayPass = true;
	// The index is a member so that IsActorPendingInBeginPlayPass can see how far the pass has
	// come. The count is read anew each round, so actors spawned by a BeginPlay handler are
	// reached in the same pass.
	for (BeginPlayPassIndex = 0; BeginPlayPassIndex < PersistentLevel->Actors.Num(); ++BeginPlayPassIndex)
	{
		AActor* Actor = PersistentLevel->Actors[BeginPlayPassIndex];
		// Passes over blank slots, actors that have already begun, those on their way out, and
		// those whose initialisation has not finished.
		if (!Actor || Actor->HasActorBegunPlay() || Actor->IsPendingKillPending() || !Actor->IsActorInitialized())
		{
			continue;
		}
		// A child actor begins from its component, after its parent.
		if (Actor->GetParentComponent() && !Actor->GetParentComponent()->HasBegunPlay())
		{
			continue;
		}
		Actor->DispatchBeginPlay();
	}
	BeginPlayPassIndex = INDEX_NONE;
	bInBeginPlayPass = false;
	// Set only after the pass, so during it the world still counts as not having begun play; the
	// BeganPlay hooks below see it as begun.
	bBegunPlay = true;
	RunPhase(EWorldPhase::BeganPlay, 0.f);
}

// Tells whether the running pass will still reach the actor. The one being handled now does not
// count: with 10 slots and the pass at index 6, only slots 9, 8 and 7 are searched.
bool UWorld::IsActorPendingInBeginPlayPass(const AActor* Actor) const
{
	if (!bInBeginPlayPass)
	{
		return false;
	}
	// From the end: actors finishing their spawn during the pass were almost always just appended.
	for (int32 Index = PersistentLevel->Actors.Num() - 1; Index > BeginPlayPassIndex; --Index)
	{
		if (PersistentLevel->Actors[Index] == Actor)
		{
			return true;
		}
	}
	return false;
}

// Frame

void UWorld::Tick(float RealDeltaSeconds)
{
	if (bIsTearingDown)
	{
		return;
	}
	MakeCurrent();

	// 0: the clocks.
	++FrameNumber;
	// Must precede the tick groups, since a tick runs at most once for each frame number.
	TickManager.BeginFrame(FrameNumber);
	// Bounds the step the simulation sees after a hitch: a real frame of 1 s becomes 0.4 s, and at
	// a time dilation of 0.5 the world advances 0.2 s. RealTimeSeconds below still grows by the
	// full 1 s.
	const float Undilated = FMath::Clamp(RealDeltaSeconds, MinUndilatedFrameTime, MaxUndilatedFrameTime);
	DeltaTimeSeconds = Undilated * GetEffectiveTimeDilation();
	TimeSeconds += DeltaTimeSeconds;
	RealTimeSeconds += RealDeltaSeconds;
	// Timers get the frame's delta here but fire only in step 5, after the post-physics ticks.
	TimerManager->BeginFrame(DeltaTimeSeconds);

	// 1: input and headset poses run on real time.
	RunPhase(EWorldPhase::Input, RealDeltaSeconds);
	// 2: pre-physics ticks.
	TickManager.RunTickGroups(TG_PrePhysics, TG_DuringPhysics, DeltaTimeSeconds);
	// 3: the physics step with its events, then the kill-Z and bounds checks.
	if (PhysicsScene)
	{
		// The moved bodies' overlaps update once all have moved; then the step's hits are raised.
		OverlapTracker->BeginDeferUpdates();
		PhysicsScene->Simulate(DeltaTimeSeconds);
		OverlapTracker->EndDeferUpdates();
		PhysicsScene->DispatchHitEvents();
	}
	RunPhase(EWorldPhase::Physics, DeltaTimeSeconds);
	// Follows the physics step, so actors are judged by where this frame's simulation left them,
	// before the post-physics ticks run.
	CheckWorldBounds();
	// 4: post-physics ticks.
	TickManager.RunTickGroups(TG_EndPhysics, TG_LastDemotable, DeltaTimeSeconds);
	// 5: timers.
	TimerManager->FireTimers();
	// 6: latent actions.
	LatentActionManager->ProcessLatentActions(nullptr, DeltaTimeSeconds);
	RunPhase(EWorldPhase::LatentActions, DeltaTimeSeconds);
	// 7: end of frame.
	RunPhase(EWorldPhase::EndOfFrame, RealDeltaSeconds);
	// Both lists close their gaps here, after this frame's walks over them have finished.
	CompactActorList();
	TickManager.Compact();
}

// Handles are handed out in increasing order and not reused when a hook is removed. The hook is
// held by shared pointer so that RunPhase can keep it alive while it runs.
int32 UWorld::AddPhaseHook(EWorldPhase Phase, TFunction<void(float DeltaSeconds)> Hook)
{
	FPhaseHook Entry;
	Entry.Handle = NextPhaseHookHandle++;
	Entry.Phase = Phase;
	Entry.Hook = std::make_shared<TFunction<void(float)>>(std::move(Hook));
	PhaseHooks.Add(std::move(Entry));
	return PhaseHooks.Last().Handle;
}

// Only drops the function; the entry stays until RunPhase sweeps it, so a hook may remove itself
// or another during a phase. An unknown handle does nothing.
void UWorld::RemovePhaseHook(int32 Handle)
{
	for (FPhaseHook& Entry : PhaseHooks)
	{
		if (Entry.Handle == Handle)
		{
			Entry.Hook.reset();
		}
	}
}

void UWorld::RunPhase(EWorldPhase Phase, float DeltaSeconds)
{
	// Hooks added during the phase run from the next frame; removed ones are skipped at once.
	const int32 Count = PhaseHooks.Num();
	for (int32 Index = 0; Index < Count; ++Index)
	{
		if (PhaseHooks[Index].Phase == Phase && PhaseHooks[Index].Hook)
		{
			// Holds its own reference: the hook may remove itself, which would otherwise destroy
			// it mid-call, or add hooks, which may move the array's entries.
			const TSharedPtr<TFunction<void(float)>> Hook = PhaseHooks[Index].Hook;
			(*Hook)(DeltaSeconds);
		}
	}
	// Erased only after the loop, whose indices would shift otherwise. Entries of other phases
	// that were removed go too.
	PhaseHooks.RemoveAll([](const FPhaseHook& Entry) { return !Entry.Hook; });
}

// Services and settings

FTimerManager& UWorld::GetTimerManager() const
{
	return *TimerManager;
}

FLatentActionManager& UWorld::GetLatentActionManager() const
{
	return *LatentActionManager;
}

void UWorld::SetRandomSource(FRandomSource* Source)
{
	// Determined before the override changes, because GetRandomSource may return something else
	// afterwards. The global context is switched only if it was drawing from this world.
	const bool bWasCurrent = &FRandomContext::Get() == &GetRandomSource();
	RandomOverride = Source;
	if (bWasCurrent)
	{
		FRandomContext::Set(&GetRandomSource());
	}
}

// WorldSettings is still null while CreateWorld spawns the settings actor, so undilated time
// serves as the fallback; GetGravityZ falls back in the same way.
float UWorld::GetEffectiveTimeDilation() const
{
	return WorldSettings ? WorldSettings->GetEffectiveTimeDilation() : 1.f;
}

float UWorld::GetGravityZ() const
{
	return WorldSettings ? WorldSettings->GetGravityZ() : -980.f;
}

// Looks for actors that have fallen below KillZ or left the world's limits. To keep the per-frame
// cost low only movers are tested: those whose root simulates physics, or that own an active
// movement component with something to move.
void UWorld::CheckWorldBounds()
{
	if (!WorldSettings || !WorldSettings->bEnableWorldBoundsChecks)
	{
		return;
	}
	const float KillZ = WorldSettings->KillZ;
	// Actors spawned by a handler are checked next frame; one destroyed by a handler leaves an empty slot until the
	// end of the frame, so the indices stay put and nothing is copied.
	const int32 NumActors = PersistentLevel->Actors.Num();
	for (int32 Index = 0; Index < NumActors && Index < PersistentLevel->Actors.Num(); ++Index)
	{
		AActor* Actor = PersistentLevel->Actors[Index];
		if (!IsValid(Actor) || Actor->IsPendingKillPending() || !Actor->GetRootComponent())
		{
			continue;
		}
		USceneComponent* Root = Actor->GetRootComponent();
		const UPrimitiveComponent* RootPrimitive = Cast<UPrimitiveComponent>(Root);
		bool bMoving = RootPrimitive && RootPrimitive->IsSimulatingPhysics();
		for (const UActorComponent* Component : Actor->GetOwnedComponents())
		{
			if (bMoving)
			{
				break;
			}
			const UMovementComponent* Movement = Cast<UMovementComponent>(Component);
			bMoving = Movement && Movement->IsActive() && Movement->UpdatedComponent;
		}
		if (!bMoving)
		{
			continue;
		}
		// A root without a parent is where its relative location says.
		const FVector Location = Root->GetAttachParent() ? Root->GetComponentLocation() : Root->RelativeLocation;
		// Strictly below: with KillZ at -1000, an actor at Z -1000 stays and one at -1001 falls
		// out. The handler may destroy the actor, so nothing more is done with it this frame.
		if (Location.Z < KillZ)
		{
			Actor->OnFellBelowKillZ();
			continue;
		}
		// Starts as a single point, which is all that a root without a shape has. For a primitive
		// root the physics scene's broadphase box is preferred, and the component's own bounds are
		// used when the scene has none.
		FBox Bounds(Location, Location);
		if (RootPrimitive && !(PhysicsScene && PhysicsScene->GetBroadphaseBounds(RootPrimitive, Bounds)))
		{
			Bounds = RootPrimitive->GetWorldBounds();
		}
		// One face past a limit is enough, even if the rest of the box is still inside; a face
		// exactly on the limit is not outside.
		const bool bOutside = Bounds.Min.X < -HALF_WORLD_MAX || Bounds.Min.Y < -HALF_WORLD_MAX || Bounds.Min.Z < -HALF_WORLD_MAX
			|| Bounds.Max.X > HALF_WORLD_MAX || Bounds.Max.Y > HALF_WORLD_MAX || Bounds.Max.Z > HALF_WORLD_MAX;
		if (bOutside)
		{
			// Collision goes off before the handler is called, so an actor that the handler keeps
			// alive no longer collides unless something turns it back on.
			Actor->SetActorEnableCollision(false);
			Actor->OutsideWorldBounds();
		}
	}
}

// Collision queries

bool UWorld::LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	// A line trace is a sweep of the line shape, for which rotation has no meaning; all line
	// variants go through the sweep functions and share their rules.
	return SweepSingleByChannel(OutHit, Start, End, FQuat::Identity, TraceChannel, FCollisionShape::LineShape, Params, ResponseParam);
}

bool UWorld::LineTraceMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	return SweepMultiByChannel(OutHits, Start, End, FQuat::Identity, TraceChannel, FCollisionShape::LineShape, Params, ResponseParam);
}

bool UWorld::LineTraceTestByChannel(const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	FHitResult Hit;
	return LineTraceSingleByChannel(Hit, Start, End, TraceChannel, Params, ResponseParam);
}

bool UWorld::LineTraceSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params) const
{
	return SweepSingleByObjectType(OutHit, Start, End, FQuat::Identity, ObjectQueryParams, FCollisionShape::LineShape, Params);
}

bool UWorld::LineTraceMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params) const
{
	return SweepMultiByObjectType(OutHits, Start, End, FQuat::Identity, ObjectQueryParams, FCollisionShape::LineShape, Params);
}

bool UWorld::SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	// Reset first, so the caller reads a result for this Start and End rather than an old hit,
	// even when there is no physics scene and the query returns false.
	OutHit = FHitResult(Start, End);
	return PhysicsScene && PhysicsScene->TraceSingle(Start, End, Rot, CollisionShape, FPhysQueryFilter::ByChannel(TraceChannel, Params, ResponseParam), OutHit);
}

bool UWorld::SweepMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	// Hits from an earlier query are dropped even if this one finds nothing.
	OutHits.Reset();
	return PhysicsScene && PhysicsScene->Trace(Start, End, Rot, CollisionShape, FPhysQueryFilter::ByChannel(TraceChannel, Params, ResponseParam), true, OutHits);
}

bool UWorld::SweepTestByChannel(const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	FHitResult Hit;
	return SweepSingleByChannel(Hit, Start, End, Rot, TraceChannel, CollisionShape, Params, ResponseParam);
}

bool UWorld::SweepSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	OutHit = FHitResult(Start, End);
	return PhysicsScene && PhysicsScene->TraceSingle(Start, End, Rot, CollisionShape, FPhysQueryFilter::ByObjectTypes(ObjectQueryParams, Params), OutHit);
}

bool UWorld::SweepMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	OutHits.Reset();
	// Every object type found blocks, so the query stops at the first one.
	return PhysicsScene && PhysicsScene->Trace(Start, End, Rot, CollisionShape, FPhysQueryFilter::ByObjectTypes(ObjectQueryParams, Params), true, OutHits);
}

bool UWorld::OverlapMultiByChannel(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	OutOverlaps.Reset();
	return PhysicsScene && PhysicsScene->Overlap(Pos, Rot, CollisionShape, FPhysQueryFilter::ByChannel(TraceChannel, Params, ResponseParam), OutOverlaps);
}

bool UWorld::OverlapBlockingTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	TArray<FOverlapResult> Overlaps;
	// Passes on the scene's own result, whereas OverlapAnyTestByChannel counts the list; the two
	// can differ when the overlaps found do not block.
	return OverlapMultiByChannel(Overlaps, Pos, Rot, TraceChannel, CollisionShape, Params, ResponseParam);
}

bool UWorld::OverlapAnyTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	TArray<FOverlapResult> Overlaps;
	// The return value is ignored on purpose: any entry in the list counts here, whatever its
	// response.
	OverlapMultiByChannel(Overlaps, Pos, Rot, TraceChannel, CollisionShape, Params, ResponseParam);
	return Overlaps.Num() > 0;
}

bool UWorld::OverlapMultiByObjectType(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	OutOverlaps.Reset();
	if (!PhysicsScene)
	{
		return false;
	}
	PhysicsScene->Overlap(Pos, Rot, CollisionShape, FPhysQueryFilter::ByObjectTypes(ObjectQueryParams, Params), OutOverlaps);
	// Judged by the list, unlike the channel version, since an object-type query asks only whether
	// something of those types is there.
	return OutOverlaps.Num() > 0;
}

bool UWorld::OverlapAnyTestByObjectType(const FVector& Pos, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	TArray<FOverlapResult> Overlaps;
	return OverlapMultiByObjectType(Overlaps, Pos, Rot, ObjectQueryParams, CollisionShape, Params);
}

// Returns the first valid controller in list order, passing over null or dying entries; null when
// none is left.
APlayerController* UWorld::GetFirstPlayerController() const
{
	for (APlayerController* Controller : PlayerControllers)
	{
		if (IsValid(Controller))
		{
			return Controller;
		}
	}
	return nullptr;
}

// Sound and effects

void UWorld::CreateSoundAndEffects()
{
	AudioDevice = new FAudioDevice(this);
	ParticleRecorder = new FParticleRecorder();
}

// Called by both DestroyWorld and the destructor; nulling the pointers makes the second call
// harmless.
void UWorld::DestroySoundAndEffects()
{
	delete AudioDevice;
	AudioDevice = nullptr;
	delete ParticleRecorder;
	ParticleRecorder = nullptr;
}
