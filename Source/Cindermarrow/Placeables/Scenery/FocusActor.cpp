/*
 * Runs a switchable spotlight whose fog cone and particle hang from the light. The constructor
 * leaves everything dark; TurnOnFocus and TurnOffFocus then drive the particle and sound
 * themselves and share SetLightVisible, so the light and its cone change together.
 */
#include "Placeables/Scenery/FocusActor.h"

#include "Components/SpotLightComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Audio/AudioManager.h"
#include "Particles/ParticleSystemComponent.h"
#include "Sound/SoundWave.h"

AFocusActor::AFocusActor()
{
	SpotLight = CreateDefaultSubobject<USpotLightComponent>(TEXT("RootLightComp"));
	SpotLight->SetCastShadows(false);
	SpotLight->SetMobility(EComponentMobility::Movable);
	SpotLight->SetVisibility(false, false);
	RootComponent = SpotLight;

	PSFocusParticle = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("TrailR"));
	PSFocusParticle->SetupAttachment(SpotLight);
	PSFocusParticle->bAutoActivate = false;
	// Location and rotation follow the light, but scale is absolute, so scaling the actor does not
	// resize the particle.
	PSFocusParticle->SetAbsolute(false, false, true);

	ConeFogMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("ConeFogMeshComponent"));
	ConeFogMeshComponent->SetupAttachment(SpotLight);
	ConeFogMeshComponent->SetCastShadow(false);
	ConeFogMeshComponent->SetNotifyRigidBodyCollision(false);
	ConeFogMeshComponent->SetCollisionProfileName(TEXT("NoCollision"));
	// The cone sits 600 units along the light's forward X axis. The pitch of 90 lays its local Z
	// along the beam, so the Z scale of 6 sets its length and the 5s its width.
	ConeFogMeshComponent->SetRelativeLocation(FVector(600.f, 0.f, 0.f));
	ConeFogMeshComponent->SetRelativeRotation(FRotator(90.f, 0.f, 0.f));
	ConeFogMeshComponent->SetRelativeScale3D(FVector(5.f, 5.f, 6.f));
	ConeFogMeshComponent->SetCanEverAffectNavigation(false);
	ConeFogMeshComponent->SetVisibility(false, false);
}

void AFocusActor::TurnOnFocus()
{
	if (bEmmitFocusParticle && PSFocusParticle)
	{
		// Passing true resets the effect, so a repeated call restarts it from the beginning.
		PSFocusParticle->Activate(true);
	}
	if (ActivateFocusSoundEffect)
	{
		AAudioManager::PlaySound(ActivateFocusSoundEffect, SpotLight);
	}
	SetLightVisible(true);
}

void AFocusActor::TurnOffFocus()
{
	if (bEmmitFocusParticle && PSFocusParticle)
	{
		PSFocusParticle->Deactivate();
	}
	AAudioManager::PlaySound(TurnOffSoundWave, GetRootComponent());
	SetLightVisible(false);
}

void AFocusActor::SetLightVisible(bool bVisible)
{
	if (SpotLight)
	{
		SpotLight->SetVisibility(bVisible, false);
	}
	if (ConeFogMeshComponent)
	{
		ConeFogMeshComponent->SetVisibility(bVisible, false);
	}
}
