#pragma once

// FTickTaskManager: a world's registered tick functions. Each frame it runs the ticks of a range of groups in
// registration order, each after its prerequisites; a tick whose prerequisite sits in a later group moves there.

#include "Containers/Array.h"
#include "Engine/EngineBaseTypes.h"

class ENGINE_API FTickTaskManager
{
public:
	/** Marks the start of a frame: ticks registered from now on first run next frame. */
	void BeginFrame(int32 InFrameNumber);
	/** Runs the enabled ticks of the groups [First, Last] with the world delta. */
	void RunTickGroups(ETickingGroup First, ETickingGroup Last, float DeltaTime);
	/** Drops the slots of unregistered ticks. */
	void Compact();
	/** Unregisters everything (world teardown). */
	void Clear();

	int32 NumRegistered() const;

	/** Told of every tick run in any world and the seconds it took, for profiling (a benchmark's split of a frame).
	 *  Without one, ticks are not timed. */
	struct FObserver
	{
		virtual ~FObserver() = default;
		virtual void TickRan(const FTickFunction& Function, double Seconds) = 0;
	};
	/** Sets the observer, or clears it with null. */
	static void SetObserver(FObserver* InObserver);

private:
	friend struct FTickFunction;

	void Add(FTickFunction* Function);
	void Remove(FTickFunction* Function);

	bool CanRun(const FTickFunction* Function) const;
	uint8 ResolveGroup(FTickFunction* Function);
	void RunWithPrerequisites(FTickFunction* Function, uint8 Group, float DeltaTime);

	TArray<FTickFunction*> Functions;
	int32 FrameNumber = 0;
	int32 FirstGroup = 0;
	int32 LastGroup = 0;
};
