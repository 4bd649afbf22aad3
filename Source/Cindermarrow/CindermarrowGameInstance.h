#pragma once

#include "Engine/GameInstance.h"
#include "CindermarrowGameInstance.generated.h"

/** Lives across level loads and remembers by tag which player start the next level begins at. */
UCLASS()
class CINDERMARROW_API UCindermarrowGameInstance : public UGameInstance
{
	GENERATED_BODY()

public:
	/** Starts the first level at the "Graveyard" player start. */
	UCindermarrowGameInstance();

	/** Tag of the player start at which the next level begins. */
	UPROPERTY(BlueprintReadWrite)
	FName LastPlayerStart;

	/** Kept for content across level changes; no native code reads it. */
	UPROPERTY(BlueprintReadWrite)
	bool bStartPresentation = false;

	/** Remembers the tag of the start the next level begins at. */
	UFUNCTION(BlueprintCallable)
	void SetLastPlayerStart(FName PlayerStartName);
};
