#pragma once

#include "Components/SphereComponent.h"
#include "GrabPointComponent.generated.h"

/** A point of a pickup where a hand can grab it. */
UCLASS()
class CINDERMARROW_API UGrabPointComponent : public USphereComponent
{
	GENERATED_BODY()
};
