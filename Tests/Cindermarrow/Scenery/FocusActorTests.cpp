// The spotlight: it starts dark, and switching it on and off shows and hides the light and the cone (each by itself),
// starts and stops the particle when asked to, and plays its sounds at the light.

#include "Placeables/Scenery/FocusActor.h"

#include "Components/SpotLightComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "SceneryTestSupport.h"

#include <gtest/gtest.h>

namespace
{
	class FocusActorTest : public FSceneryTest
	{
	protected:
		AFocusActor* SpawnFocus()
		{
			// The height of 500 reappears in the cone's expected world location, which is 600
			// ahead of the unrotated light.
			AFocusActor* Focus = Spawn<AFocusActor>(FVector(0.f, 0.f, 500.f));
			UParticleSystem* Particle = NewObject<UParticleSystem>();
			// A looping system does not complete by itself, so in these tests the particle's
			// active state changes only when something switches it.
			Particle->bLooping = true;
			Focus->PSFocusParticle->SetTemplate(Particle);
			// Two separate sound objects let the tests tell which of the two was played.
			Focus->ActivateFocusSoundEffect = NewSound();
			Focus->TurnOffSoundWave = NewSound();
			return Focus;
		}
	};
}

TEST_F(FocusActorTest, TheSpotlightStartsDark)
{
	AFocusActor* Focus = SpawnFocus();
	EXPECT_EQ(Focus->GetRootComponent(), Focus->SpotLight);
	EXPECT_FALSE(Focus->SpotLight->IsVisible());
	EXPECT_FALSE(Focus->SpotLight->CastShadows);
	EXPECT_EQ(Focus->SpotLight->Mobility, EComponentMobility::Movable);
	EXPECT_TRUE(Focus->PSFocusParticle->IsVisible()) << "the light's visibility is not passed down";
	// Checked after the template has been assigned, so giving the particle something to play must
	// not start it either.
	EXPECT_FALSE(Focus->PSFocusParticle->IsActive()) << "the particle never starts on its own";

	UStaticMeshComponent* Cone = Focus->ConeFogMeshComponent;
	EXPECT_FALSE(Cone->IsVisible());
	EXPECT_EQ(Cone->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	EXPECT_FALSE(Cone->CastShadow);
	EXPECT_FALSE(Cone->bCanEverAffectNavigation);
	EXPECT_TRUE(Cone->GetComponentLocation().Equals(FVector(600.f, 0.f, 500.f)));
	EXPECT_TRUE(Cone->RelativeRotation.Equals(FRotator(90.f, 0.f, 0.f)));
	EXPECT_TRUE(Cone->RelativeScale3D.Equals(FVector(5.f, 5.f, 6.f)));

	// The particle keeps its own scale when the light is scaled, and turns with it.
	Focus->SetActorScale3D(FVector(3.f, 3.f, 3.f));
	Focus->SetActorRotation(FRotator(0.f, 90.f, 0.f));
	// The particle's scale is independent of its parent's; inherited, it would be 3 here. Rotation
	// is still inherited, as the next check shows.
	EXPECT_TRUE(Focus->PSFocusParticle->GetComponentScale().Equals(FVector::OneVector));
	EXPECT_TRUE(Focus->PSFocusParticle->GetComponentRotation().Equals(FRotator(0.f, 90.f, 0.f)));
}

TEST_F(FocusActorTest, SwitchingOnAndOffShowsTheLightRunsTheParticleAndSounds)
{
	AFocusActor* Focus = SpawnFocus();
	USceneComponent* Child = NewObject<USceneComponent>(Focus, TEXT("Child"));
	Child->SetupAttachment(Focus->ConeFogMeshComponent);
	Child->RegisterComponent();
	// The child is hidden on purpose beneath the cone. If switching on passed visibility down to
	// children, it would appear.
	Child->SetVisibility(false);

	Focus->TurnOnFocus();
	EXPECT_TRUE(Focus->SpotLight->IsVisible());
	EXPECT_TRUE(Focus->ConeFogMeshComponent->IsVisible());
	EXPECT_FALSE(Child->IsVisible()) << "each shown by itself";
	EXPECT_TRUE(Focus->PSFocusParticle->IsActive());
	EXPECT_EQ(PlayedAt(Focus->ActivateFocusSoundEffect), Focus->SpotLight);

	// Some frames run so that the particle gains an age, without which the restart check at the
	// end would prove nothing.
	Tick(10);
	Focus->TurnOffFocus();
	EXPECT_FALSE(Focus->SpotLight->IsVisible());
	EXPECT_FALSE(Focus->ConeFogMeshComponent->IsVisible());
	EXPECT_FALSE(Focus->PSFocusParticle->IsActive());
	EXPECT_EQ(PlayedAt(Focus->TurnOffSoundWave), Focus->SpotLight);

	// Switching on again restarts the particle from the beginning.
	Tick(10);
	Focus->TurnOnFocus();
	EXPECT_TRUE(Focus->PSFocusParticle->IsActive());
	// No tick runs between switching on and this check, so the age has to be exactly 0. A particle
	// that merely resumed would keep the age it had gathered.
	EXPECT_EQ(Focus->PSFocusParticle->GetAge(), 0.f);
}

TEST_F(FocusActorTest, TheParticleStaysOutWhenItIsNotToFollowTheLight)
{
	AFocusActor* Focus = SpawnFocus();
	Focus->bEmmitFocusParticle = false;
	// The missing sounds also show that both switches work without them; the last check then
	// expects nothing to be playing.
	Focus->ActivateFocusSoundEffect = nullptr;
	Focus->TurnOffSoundWave = nullptr;
	Focus->TurnOnFocus();
	EXPECT_TRUE(Focus->SpotLight->IsVisible());
	EXPECT_FALSE(Focus->PSFocusParticle->IsActive());
	// The particle is started directly, not by the light, so that switching off has something it
	// must leave running.
	Focus->PSFocusParticle->Activate(true);
	Focus->TurnOffFocus();
	EXPECT_FALSE(Focus->SpotLight->IsVisible());
	EXPECT_TRUE(Focus->PSFocusParticle->IsActive()) << "a particle started elsewhere is left alone";
	EXPECT_EQ(Playing(nullptr).Num(), 0);
}
