/*
 * Keeps a flat list of tick functions and runs the eligible ones group by group. BeginFrame sets
 * the frame number that the registration, resolving and run-once tests compare against.
 * RunTickGroups first settles each tick's group through ResolveGroup, then runs the ticks through
 * RunWithPrerequisites. Removal only blanks a slot, so ticks may unregister mid-walk, and Compact
 * closes the gaps.
 */
#include "Engine/TickTaskManager.h"

#include "Misc/AssertionMacros.h"
#include "UObject/Object.h"

#include <chrono>

namespace
{
	// One observer serves all worlds; it is not owned here.
	FTickTaskManager::FObserver* GObserver = nullptr;

	double NowSeconds()
	{
		return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
	}
}

void FTickTaskManager::SetObserver(FObserver* InObserver)
{
	GObserver = InObserver;
}

void FTickTaskManager::BeginFrame(int32 InFrameNumber)
{
	FrameNumber = InFrameNumber;
}

void FTickTaskManager::Add(FTickFunction* Function)
{
	Functions.Add(Function);
}

void FTickTaskManager::Remove(FTickFunction* Function)
{
	const int32 Index = Functions.Find(Function);
	if (Index != INDEX_NONE)
	{
		Functions[Index] = nullptr;
	}
}

bool FTickTaskManager::CanRun(const FTickFunction* Function) const
{
	// A tick registered in frame 7 fails here during frame 7 and can first pass in frame 8.
	if (!Function || !Function->bCanEverTick || !Function->bEnabled || Function->RegisteredFrame >= FrameNumber)
	{
		return false;
	}
	const UObject* Target = Function->GetTickTarget();
	return Target && !Target->IsPendingKill();
}

// Returns the latest group among the function's own and those of its runnable prerequisites,
// computed once a frame. VisitState 1 marks a function still being resolved, 2 a finished one. A
// tick in group 0 whose prerequisite resolves to group 3 returns 3.
uint8 FTickTaskManager::ResolveGroup(FTickFunction* Function)
{
	if (Function->VisitFrame == FrameNumber && Function->VisitState == 2)
	{
		return Function->EffectiveGroup;
	}
	checkf(!(Function->VisitFrame == FrameNumber && Function->VisitState == 1), TEXT("tick prerequisite cycle"));
	Function->VisitFrame = FrameNumber;
	Function->VisitState = 1;
	uint8 Group = static_cast<uint8>(Function->TickGroup);
	for (const FTickFunction::FPrerequisite& Prerequisite : Function->Prerequisites)
	{
		if (Prerequisite.Object.IsValid() && Prerequisite.Function->Manager == this && CanRun(Prerequisite.Function))
		{
			Group = std::max(Group, ResolveGroup(Prerequisite.Function));
		}
	}
	Function->EffectiveGroup = Group;
	Function->VisitState = 2;
	return Group;
}

void FTickTaskManager::RunWithPrerequisites(FTickFunction* Function, uint8 Group, float DeltaTime)
{
	if (Function->RunFrame == FrameNumber || !CanRun(Function))
	{
		return;
	}
	// Prerequisites already settled into this group or an earlier one; run any that have not run yet first.
	for (int32 Index = 0; Index < Function->Prerequisites.Num(); ++Index)
	{
		// Copied, because a tick run below may alter the prerequisite list.
		const FTickFunction::FPrerequisite Prerequisite = Function->Prerequisites[Index];
		if (Prerequisite.Object.IsValid() && Prerequisite.Function->Manager == this && CanRun(Prerequisite.Function)
			&& ResolveGroup(Prerequisite.Function) <= Group)
		{
			RunWithPrerequisites(Prerequisite.Function, Group, DeltaTime);
		}
	}
	// The prerequisites just run may have disabled this tick or killed its target.
	if (Function->RunFrame == FrameNumber || !CanRun(Function))
	{
		return;
	}
	// Set before the call, so a nested walk cannot run the tick twice.
	Function->RunFrame = FrameNumber;
	if (!GObserver)
	{
		Function->ExecuteTick(DeltaTime, LEVELTICK_All);
		return;
	}
	const double Start = NowSeconds();
	Function->ExecuteTick(DeltaTime, LEVELTICK_All);
	// Read again: the tick may have cleared it.
	if (GObserver)
	{
		GObserver->TickRan(*Function, NowSeconds() - Start);
	}
}

void FTickTaskManager::RunTickGroups(ETickingGroup First, ETickingGroup Last, float DeltaTime)
{
	for (int32 Index = 0; Index < Functions.Num(); ++Index)
	{
		if (CanRun(Functions[Index]))
		{
			ResolveGroup(Functions[Index]);
		}
	}
	for (int32 Group = First; Group <= Last; ++Group)
	{
		// Ticks registered during this walk have RegisteredFrame == FrameNumber and wait for the next frame.
		for (int32 Index = 0; Index < Functions.Num(); ++Index)
		{
			FTickFunction* Function = Functions[Index];
			// A tick enabled during the walk may have no group for this frame yet; the VisitFrame
			// test passes it over.
			if (CanRun(Function) && Function->VisitFrame == FrameNumber && Function->EffectiveGroup == Group)
			{
				RunWithPrerequisites(Function, static_cast<uint8>(Group), DeltaTime);
			}
		}
	}
}

void FTickTaskManager::Compact()
{
	Functions.RemoveAll([](FTickFunction* Function) { return Function == nullptr; });
}

void FTickTaskManager::Clear()
{
	for (FTickFunction* Function : Functions)
	{
		if (Function)
		{
			// Detaches the functions, so none keeps a pointer to this manager.
			Function->Manager = nullptr;
		}
	}
	Functions.Empty();
}

int32 FTickTaskManager::NumRegistered() const
{
	int32 Count = 0;
	for (const FTickFunction* Function : Functions)
	{
		Count += Function ? 1 : 0;
	}
	return Count;
}
