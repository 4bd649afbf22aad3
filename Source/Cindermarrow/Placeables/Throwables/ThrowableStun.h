#pragma once

#include "Placeables/Throwables/ThrowableObject.h"
#include "ThrowableStun.generated.h"

/** A charge that stuns the enemies around it. */
UCLASS()
class CINDERMARROW_API AThrowableStun : public AThrowableObject
{
	GENERATED_BODY()

public:
	/** Seconds an enemy stunned by this charge stays stunned. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float StunTime = 3.f;
};
