#pragma once

#include "Components/AudioComponent.h"
#include "CustomAudioComponent.generated.h"

/** The audio component of the game's sound emitters. */
UCLASS()
class CINDERMARROW_API UCustomAudioComponent : public UAudioComponent
{
	GENERATED_BODY()

public:
	/** Never ticks. */
	UCustomAudioComponent();

	/** The engine's component begin play. */
	void BeginPlay() override;
};
