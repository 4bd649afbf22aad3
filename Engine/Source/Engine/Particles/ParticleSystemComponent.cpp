/*
 * Runs the life of one effect as a small state machine over the active flag, bRunning and
 * bCompleteAtNextUpdate. ActivateSystem sets it going and enables the tick, which ages it and ends
 * it through Complete. Deactivation clears only the active flag at once and leaves bRunning set,
 * so that the next tick can still finish the effect. StopRunning is the shared silent stop, and
 * each change of state is reported through Record. Parameters and materials are kept apart from
 * this and survive restarts.
 */
#include "Particles/ParticleSystemComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Materials/MaterialInterface.h"
#include "Particles/ParticleRecorder.h"
#include "Particles/ParticleSystem.h"

namespace
{
	/** A lifetime counts as reached this close before it, so that a whole number of frames lands on it despite the
	 *  rounding of the summed deltas. */
	constexpr float LifetimeTolerance = 1e-4f;
}

UParticleSystemComponent::UParticleSystemComponent()
{
	bAutoActivate = true;
	PrimaryComponentTick.bCanEverTick = true;
	// The tick starts off and is switched by ActivateSystem and StopRunning, so an idle component
	// costs no updates.
	PrimaryComponentTick.bStartWithTickEnabled = false;
	PrimaryComponentTick.TickGroup = TG_DuringPhysics;
}

// The effect

void UParticleSystemComponent::SetTemplate(UParticleSystem* NewTemplate)
{
	const bool bWasActive = IsActive();
	Template = NewTemplate;
	// Without registration the template is just stored; no effect is started or stopped.
	if (!IsRegistered() || IsTemplate())
	{
		return;
	}
	if (NewTemplate && (bAutoActivate || bWasActive))
	{
		ActivateSystem();
	}
	else if (!NewTemplate && bRunning)
	{
		StopRunning();
	}
}

void UParticleSystemComponent::ActivateSystem(bool bFlagAsJustAttached)
{
	UWorld* World = GetWorld();
	if (!Template || !World || !IsRegistered() || IsTemplate() || IsPendingKill() || IsBeingDestroyed())
	{
		return;
	}
	Age = 0.f;
	bRunning = true;
	// Cancels a completion still pending from DeactivateSystem; otherwise the restarted effect
	// would end at its next tick.
	bCompleteAtNextUpdate = false;
	ActivationFrame = World->GetFrameNumber();
	SetActiveFlag(true);
	SetComponentTickEnabled(true);
	Record(EParticleRecordKind::Activated);
}

void UParticleSystemComponent::DeactivateSystem()
{
	if (!IsActive())
	{
		return;
	}
	// bRunning and the tick stay on, since TickComponent has to run once more to reach Complete.
	SetActiveFlag(false);
	bCompleteAtNextUpdate = true;
	Record(EParticleRecordKind::Deactivated);
}

void UParticleSystemComponent::ResetParticles(bool bEmptyInstances)
{
	Age = 0.f;
	if (UWorld* World = GetWorld())
	{
		// Moves the no-ageing frame to this one, so a tick later in the same frame leaves the age
		// at 0.
		ActivationFrame = World->GetFrameNumber();
	}
}

void UParticleSystemComponent::Activate(bool bReset)
{
	if (bReset || !IsActive())
	{
		ActivateSystem();
		// ActivateSystem can refuse, for instance without a template, so the event is raised only
		// if the component really became active.
		if (IsActive())
		{
			OnComponentActivated.Broadcast(this, bReset);
		}
	}
}

void UParticleSystemComponent::Deactivate()
{
	if (IsActive())
	{
		DeactivateSystem();
		OnComponentDeactivated.Broadcast(this);
	}
}

void UParticleSystemComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!bRunning)
	{
		return;
	}
	// Checked before ageing and the lifetime, so a deactivated looping effect ends as well.
	if (bCompleteAtNextUpdate)
	{
		Complete();
		return;
	}
	const UWorld* World = GetWorld();
	// An effect started in frame 10 gets no age from a tick in frame 10; its first delta counts in
	// frame 11.
	if (World && World->GetFrameNumber() != ActivationFrame)
	{
		Age += DeltaTime;
	}
	// With a Lifetime of 0.5 the effect completes once Age reaches 0.4999. A Lifetime of 0
	// completes at the first tick, even in the activation frame. An effect whose template is gone
	// completes too.
	if (!Template || (!Template->bLooping && Age >= Template->Lifetime - LifetimeTolerance))
	{
		Complete();
	}
}

void UParticleSystemComponent::OnUnregister()
{
	// Complete clears bRunning first, so an effect that has finished adds no Destroyed record
	// here.
	if (bRunning)
	{
		Record(EParticleRecordKind::Destroyed);
		StopRunning();
	}
	Super::OnUnregister();
}

void UParticleSystemComponent::StopRunning()
{
	bRunning = false;
	bCompleteAtNextUpdate = false;
	SetActiveFlag(false);
	SetComponentTickEnabled(false);
}

void UParticleSystemComponent::Complete()
{
	// Must come before the broadcast: a handler may call ActivateSystem, and stopping afterwards
	// would undo that restart.
	StopRunning();
	Record(EParticleRecordKind::Finished);
	OnSystemFinished.Broadcast(this);
	// A finished handler may have started the effect again; it then stays.
	if (bAutoDestroy && !bRunning)
	{
		DestroyComponent();
	}
}

// Parameters

const FParticleSysParam* UParticleSystemComponent::FindParameter(FName Name, EParticleSysParamType Type) const
{
	// Name and kind must both match, so one name can hold a scalar and a vector side by side.
	return InstanceParameters.FindByPredicate([Name, Type](const FParticleSysParam& Parameter) {
		return Parameter.Name == Name && Parameter.ParamType == Type;
	});
}

FParticleSysParam& UParticleSystemComponent::FindOrAddParameter(FName Name, EParticleSysParamType Type)
{
	if (const FParticleSysParam* Existing = FindParameter(Name, Type))
	{
		return *const_cast<FParticleSysParam*>(Existing);
	}
	FParticleSysParam& Added = InstanceParameters[InstanceParameters.AddDefaulted()];
	Added.Name = Name;
	Added.ParamType = Type;
	// The reference points into InstanceParameters and may dangle after the next add, so callers
	// assign through it at once.
	return Added;
}

void UParticleSystemComponent::SetFloatParameter(FName ParameterName, float Param)
{
	if (!ParameterName.IsNone())
	{
		FindOrAddParameter(ParameterName, PSPT_Scalar).Scalar = Param;
	}
}

void UParticleSystemComponent::SetVectorParameter(FName ParameterName, FVector Param)
{
	if (!ParameterName.IsNone())
	{
		FindOrAddParameter(ParameterName, PSPT_Vector).Vector = Param;
	}
}

void UParticleSystemComponent::SetActorParameter(FName ParameterName, AActor* Param)
{
	if (!ParameterName.IsNone())
	{
		FindOrAddParameter(ParameterName, PSPT_Actor).Actor = Param;
	}
}

bool UParticleSystemComponent::GetFloatParameter(FName InName, float& OutFloat) const
{
	if (const FParticleSysParam* Parameter = FindParameter(InName, PSPT_Scalar))
	{
		OutFloat = Parameter->Scalar;
		return true;
	}
	return Template && Template->GetFloatParameterDefault(InName, OutFloat);
}

bool UParticleSystemComponent::GetVectorParameter(FName InName, FVector& OutVector) const
{
	if (const FParticleSysParam* Parameter = FindParameter(InName, PSPT_Vector))
	{
		OutVector = Parameter->Vector;
		return true;
	}
	return Template && Template->GetVectorParameterDefault(InName, OutVector);
}

bool UParticleSystemComponent::GetActorParameter(FName InName, AActor*& OutActor) const
{
	const FParticleSysParam* Parameter = FindParameter(InName, PSPT_Actor);
	// OutActor is written even on a miss, unlike in the float and vector getters. A parameter
	// whose actor is gone gives true with null.
	OutActor = Parameter ? Parameter->Actor.Get() : nullptr;
	return Parameter != nullptr;
}

// Materials

UMaterialInterface* UParticleSystemComponent::GetMaterial(int32 ElementIndex) const
{
	return EmitterMaterials.IsValidIndex(ElementIndex) ? EmitterMaterials[ElementIndex] : nullptr;
}

void UParticleSystemComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
	SetMaterialOverride(EmitterMaterials, ElementIndex, Material);
}

// Recording

void UParticleSystemComponent::Record(EParticleRecordKind Kind)
{
	UWorld* World = GetWorld();
	FParticleRecorder* Recorder = World ? World->GetParticleRecorder() : nullptr;
	if (!Recorder)
	{
		return;
	}
	FParticleRecord Entry;
	Entry.Kind = Kind;
	Entry.Component = this;
	Entry.ComponentName = GetPathName();
	Entry.Template = Template;
	Entry.Transform = GetComponentTransform();
	// Parameters are copied as they stand at activation; later changes do not alter the record.
	if (Kind == EParticleRecordKind::Activated)
	{
		Entry.Parameters = InstanceParameters;
	}
	Entry.bAutoDestroy = bAutoDestroy;
	Entry.Time = World->GetTimeSeconds();
	Entry.Frame = World->GetFrameNumber();
	Recorder->Add(MoveTemp(Entry));
}
