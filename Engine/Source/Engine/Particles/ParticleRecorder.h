#pragma once

// FParticleRecorder: what the particle components of one world did, in order: each activation with its template,
// transform, parameters and auto-destroy flag, each deactivation and each completion. Nothing is drawn, so this is
// where tests and the runner's timeline see the effects of a level.

#include "CoreMinimal.h"
#include "Engine/EventRecorder.h"
#include "Particles/ParticleSystemComponent.h"
#include "UObject/WeakObjectPtr.h"

class UParticleSystem;

/** What happened to a particle component. */
enum class EParticleRecordKind : uint8
{
	/** Started or restarted (ActivateSystem, Activate). */
	Activated,
	/** Told to stop; it completes at its next update. */
	Deactivated,
	/** Its effect completed; OnSystemFinished follows. */
	Finished,
	/** Destroyed while its effect was still running. */
	Destroyed
};

/** One event of a particle component, with the component as it was then. */
struct ENGINE_API FParticleRecord
{
	EParticleRecordKind Kind = EParticleRecordKind::Activated;
	/** The component; null once it is freed. */
	TWeakObjectPtr<UParticleSystemComponent> Component;
	/** The component's path name when the record was made. */
	FString ComponentName;
	TWeakObjectPtr<UParticleSystem> Template;
	/** The component's world transform. */
	FTransform Transform;
	/** The parameters set on the component (Activated records). */
	TArray<FParticleSysParam> Parameters;
	bool bAutoDestroy = false;
	/** The world's game time and frame when the record was made. */
	double Time = 0.0;
	int32 Frame = 0;
};

class ENGINE_API FParticleRecorder : public TEventRecorder<FParticleRecord>
{
};
