#pragma once

// Tick functions: what actors and components register to be ticked by their world, in tick groups, in
// registration order, after their prerequisites.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

class AActor;
class UActorComponent;
class UWorld;
class FTickTaskManager;

/** Where in the frame a tick runs: the groups up to TG_DuringPhysics before the physics step, the rest after. */
enum ETickingGroup : uint8
{
	TG_PrePhysics,
	TG_StartPhysics,
	TG_DuringPhysics,
	TG_EndPhysics,
	TG_PostPhysics,
	TG_PostUpdateWork,
	TG_LastDemotable,
	TG_NewlySpawned,
	TG_MAX
};

/** What kind of world update a tick is part of. */
enum ELevelTick
{
	LEVELTICK_TimeOnly = 0,
	LEVELTICK_ViewportsOnly = 1,
	LEVELTICK_All = 2,
	LEVELTICK_PauseTick = 3
};

/** One tickable unit. Settings are made in constructors; the owner registers it when it begins play. */
struct ENGINE_API FTickFunction
{
	FTickFunction() = default;
	virtual ~FTickFunction();
	FTickFunction(const FTickFunction&) = delete;
	FTickFunction& operator=(const FTickFunction&) = delete;

	/** Runs the tick with the world's (globally dilated) delta. */
	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) = 0;
	/** The object whose validity decides whether this tick may run, and that prerequisites refer to. */
	virtual UObject* GetTickTarget() const = 0;

	/** Adds this tick to a world's tick manager; it first runs in the next frame. */
	void RegisterTickFunction(UWorld* World);
	void UnRegisterTickFunction();
	bool IsTickFunctionRegistered() const { return Manager != nullptr; }

	/** Turns the tick on or off; an explicit choice made before registration survives it. */
	void SetTickFunctionEnable(bool bInEnabled);
	/** Whether the tick runs (or will run once registered). */
	bool IsTickFunctionEnabled() const;

	/** This tick runs after the other one in every frame where both run. */
	void AddPrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction);
	void RemovePrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction);

	/** The group the tick runs in. */
	ETickingGroup TickGroup = TG_PrePhysics;
	/** Set in constructors only: without it the tick never runs. */
	bool bCanEverTick = false;
	/** Whether the tick starts on when it registers, unless it was switched explicitly before. */
	bool bStartWithTickEnabled = true;
	bool bTickEvenWhenPaused = false;
	bool bAllowTickOnDedicatedServer = true;
	/** Must stay 0: every registered tick runs every frame. */
	float TickInterval = 0.f;

private:
	friend class FTickTaskManager;

	struct FPrerequisite
	{
		TWeakObjectPtr<UObject> Object;
		FTickFunction* Function = nullptr;
	};

	TArray<FPrerequisite> Prerequisites;
	FTickTaskManager* Manager = nullptr;
	bool bEnabled = true;
	bool bEnableSetExplicitly = false;
	int32 RegisteredFrame = 0;
	// Per-frame bookkeeping of the tick manager.
	int32 VisitFrame = -1;
	int32 RunFrame = -1;
	uint8 EffectiveGroup = TG_PrePhysics;
	uint8 VisitState = 0;
};

/** An actor's own tick: calls TickActor with the actor's custom time dilation applied. */
struct ENGINE_API FActorTickFunction : public FTickFunction
{
	void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
	UObject* GetTickTarget() const override;

	AActor* Target = nullptr;
};

/** A component's tick: calls TickComponent with its owner's custom time dilation applied. */
struct ENGINE_API FActorComponentTickFunction : public FTickFunction
{
	void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
	UObject* GetTickTarget() const override;

	UActorComponent* Target = nullptr;
};

/** What happened to a key: the events input bindings are made for. Keys never repeat, so only presses and
 *  releases ever reach a binding. */
enum EInputEvent
{
	IE_Pressed = 0,
	IE_Released = 1,
	IE_Repeat = 2,
	IE_DoubleClick = 3,
	IE_Axis = 4,
	IE_MAX = 5
};
