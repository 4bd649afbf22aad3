/*
 * Connects actor and component ticks to their world's tick manager. A tick function joins the
 * manager on registration and leaves it on unregistration or destruction, while enabling only
 * flips a flag and keeps the registration.
 */
#include "Engine/EngineBaseTypes.h"

#include "Components/ActorComponent.h"
#include "Engine/TickTaskManager.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

FTickFunction::~FTickFunction()
{
	UnRegisterTickFunction();
}

void FTickFunction::RegisterTickFunction(UWorld* World)
{
	// A function that is already registered stays with its first manager; moving it to another
	// world takes an unregister first.
	if (!World || Manager)
	{
		return;
	}
	Manager = &World->GetTickManager();
	RegisteredFrame = World->GetFrameNumber();
	if (!bEnableSetExplicitly)
	{
		bEnabled = bStartWithTickEnabled;
	}
	Manager->Add(this);
}

void FTickFunction::UnRegisterTickFunction()
{
	if (Manager)
	{
		Manager->Remove(this);
		Manager = nullptr;
	}
}

void FTickFunction::SetTickFunctionEnable(bool bInEnabled)
{
	bEnabled = bInEnabled;
	bEnableSetExplicitly = true;
}

bool FTickFunction::IsTickFunctionEnabled() const
{
	if (!bCanEverTick)
	{
		return false;
	}
	// While unregistered and never switched explicitly, bEnabled has not been derived from the
	// start setting, so that setting answers instead.
	return (bEnableSetExplicitly || Manager) ? bEnabled : bStartWithTickEnabled;
}

void FTickFunction::AddPrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction)
{
	if (!TargetObject || &TargetTickFunction == this)
	{
		return;
	}
	for (const FPrerequisite& Existing : Prerequisites)
	{
		if (Existing.Function == &TargetTickFunction)
		{
			return;
		}
	}
	Prerequisites.Add(FPrerequisite{TWeakObjectPtr<UObject>(TargetObject), &TargetTickFunction});
}

void FTickFunction::RemovePrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction)
{
	Prerequisites.RemoveAll([&](const FPrerequisite& Existing) {
		// Get(true) also yields an object that is pending kill, so the entry can still be removed
		// while its target is being destroyed.
		return Existing.Function == &TargetTickFunction && Existing.Object.Get(true) == TargetObject;
	});
}

void FActorTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
	if (IsValid(Target) && !Target->IsPendingKillPending())
	{
		// A world delta of 0.02 with a custom dilation of 0.5 reaches the actor as 0.01.
		Target->TickActor(DeltaTime * Target->CustomTimeDilation, TickType, *this);
	}
}

UObject* FActorTickFunction::GetTickTarget() const
{
	return Target;
}

void FActorComponentTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
	if (!IsValid(Target) || Target->IsBeingDestroyed())
	{
		return;
	}
	const AActor* Owner = Target->GetOwner();
	const float Dilation = Owner ? Owner->CustomTimeDilation : 1.f;
	Target->TickComponent(DeltaTime * Dilation, TickType, this);
}

UObject* FActorComponentTickFunction::GetTickTarget() const
{
	return Target;
}
