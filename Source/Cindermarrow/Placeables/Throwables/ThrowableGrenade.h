#pragma once

#include "Placeables/Throwables/ThrowableObject.h"
#include "ThrowableGrenade.generated.h"

/** A grenade: the plain explosive under its own class, for content. */
UCLASS()
class CINDERMARROW_API AThrowableGrenade : public AThrowableObject
{
	GENERATED_BODY()

public:
	/** Explosion damage for its plain impacts. */
	AThrowableGrenade();
};
