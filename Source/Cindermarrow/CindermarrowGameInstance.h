#pragma once

#include "Engine/GameInstance.h"
#include "CindermarrowGameInstance.generated.h"

/** Lives across level loads and remembers which player start the next level uses. */
UCLASS()
class CINDERMARROW_API UCindermarrowGameInstance : public UGameInstance
{
	GENERATED_BODY()

public:
	/** Sets the class defaults; touches no world, service or asset. */
	UCindermarrowGameInstance();
};
