/*
 * Drives a pickup that moves by itself until grabbed, then shrinks and announces that it is gone.
 * Tick reads three switches: circling, turning and shrinking. OnPickedUp clears the first two and
 * sets the third, so control passes from idle motion to UpdateScaleToZero without a separate state
 * variable. Selection only toggles the marker effect.
 */
#include "Core/Placeables/Pickupables/AltarObject.h"

#include "Components/PointLightComponent.h"
#include "Core/GameFramework/ParticleManager.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "Placeables/Scenery/ScriptingActorEnablerComponent.h"

namespace
{
	/** Scale length at which the shrinking object counts as gone. */
	constexpr float PickedScaleLength = 0.2f;
}

AAltarObject::AAltarObject()
{
	PSCMarkerObject = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("Particle Marker"));
	PSCMarkerObject->SetupAttachment(GetRootComponent());
	PSCMarkerObject->bAutoActivate = false;
	// Absolute scale keeps the marker at its own size while the actor shrinks around it.
	PSCMarkerObject->SetAbsolute(false, false, true);

	ScriptingActorEnabler = CreateDefaultSubobject<UScriptingActorEnablerComponent>(TEXT("ScriptingActorEnabler"));
	ScriptingActorEnabler->SetupAttachment(GetRootComponent());

	PointLightComponent = CreateDefaultSubobject<UPointLightComponent>(TEXT("PointLightComponent"));
	PointLightComponent->SetupAttachment(GetRootComponent());
	PointLightComponent->SetIntensity(4500.f);
	PointLightComponent->SetAttenuationRadius(40.f);
}

// Marker effect

void AAltarObject::EnableParticle()
{
	if (PSCMarkerObject)
	{
		// Passing true resets the effect, so a marker that is already running starts over.
		PSCMarkerObject->Activate(true);
	}
}

void AAltarObject::DisableParticle()
{
	if (PSCMarkerObject)
	{
		PSCMarkerObject->Deactivate();
	}
}

void AAltarObject::UpdateScaleToZero()
{
	// Each tick multiplies the scale, so it nears zero without a fixed end. From scale (1, 1, 1),
	// length about 1.73, and speed 0.2, the tenth tick gives about 0.186 and passes the 0.2
	// threshold.
	SetActorScale3D(GetActorScale3D() * (1.f - STZ_scaleSpeed));
	if (bPickAnnounced || GetActorScale3D().Size() > PickedScaleLength)
	{
		return;
	}
	// Once per trip out of the pool, whether or not an effect is set.
	bPickAnnounced = true;
	if (ParticlePicked)
	{
		AParticleManager::SpawnParticle(this, ParticlePicked, GetActorLocation(), FRotator::ZeroRotator, nullptr, NAME_None, true);
	}
	ObjectPicked.Broadcast();
}

// IPickupable

void AAltarObject::OnSelected(EControllerHand Hand)
{
	Super::OnSelected(Hand);
	DisableParticle();
}

void AAltarObject::OnDeselected(EControllerHand Hand)
{
	Super::OnDeselected(Hand);
	EnableParticle();
}

void AAltarObject::OnPickedUp(AUserMotionController* Hand)
{
	Super::OnPickedUp(Hand);
	EnableParticle();
	// Both motions must stop here, or Tick would keep moving and turning the object against the
	// hand.
	bRotatorFromPoint = false;
	bSimpleRotate = false;
	bScaleToZero = true;
}

// Pooling

void AAltarObject::Enable()
{
	Super::Enable();
	bPickAnnounced = false;
}

// Engine

void AAltarObject::BeginPlay()
{
	Super::BeginPlay();
	// Taken once, so moving the actor later does not move the circle's centre.
	RFP_center = GetActorLocation();
	EnableParticle();
}

void AAltarObject::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (bRotatorFromPoint)
	{
		RFP_angle += RFP_speed;
		if (RFP_angle > 360.f)
		{
			RFP_angle = 1.f;
		}
		else if (RFP_angle < -360.f)
		{
			RFP_angle = -1.f;
		}
		// Computed from the fixed centre, so no drift builds up. Radius (100, 0, 0) about axis (0,
		// 0, 1) at 90 degrees gives offset (0, 100, 0). The axis should have unit length.
		SetActorLocation(RFP_center + RFP_radius.RotateAngleAxis(RFP_angle, RFP_axis));
	}
	if (bSimpleRotate)
	{
		AddActorWorldRotation(SR_axis);
	}
	if (bScaleToZero)
	{
		UpdateScaleToZero();
	}
}
