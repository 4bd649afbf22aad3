#pragma once

#include "GameFramework/Actor.h"
#include "FocusActor.generated.h"

class UParticleSystemComponent;
class USoundWave;
class USpotLightComponent;
class UStaticMeshComponent;

/** A spotlight with a fog cone and a particle that level scripts switch on and off; it starts off. */
UCLASS()
class CINDERMARROW_API AFocusActor : public AActor
{
	GENERATED_BODY()

public:
	/** Creates the light as the root with the particle and the cone on it, all dark until switched on. */
	AFocusActor();

	// Components
	/** The light, the root; casts no shadows, starts invisible. */
	UPROPERTY(VisibleAnywhere)
	USpotLightComponent* SpotLight = nullptr;

	/** The particle that follows the light while bEmmitFocusParticle is set; never starts on its own. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	UParticleSystemComponent* PSFocusParticle = nullptr;

	/** The visible cone of light in the fog, without collision; starts invisible. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	UStaticMeshComponent* ConeFogMeshComponent = nullptr;

	// Settings
	/** Played at the light by TurnOnFocus; none plays nothing. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundWave* ActivateFocusSoundEffect = nullptr;

	/** Whether switching the light on and off also starts and stops the particle. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bEmmitFocusParticle = true;

	/** Played at the light by TurnOffFocus; none plays nothing. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundWave* TurnOffSoundWave = nullptr;

	// Level scripting
	/** Switches the light and the cone on, with the particle and the sound. */
	UFUNCTION(BlueprintCallable)
	void TurnOnFocus();

	/** Switches the light and the cone off, with the particle and the sound. */
	UFUNCTION(BlueprintCallable)
	void TurnOffFocus();

private:
	/** Shows or hides the light and the cone, each by itself: what else hangs on them keeps its own visibility. */
	void SetLightVisible(bool bVisible);
};
