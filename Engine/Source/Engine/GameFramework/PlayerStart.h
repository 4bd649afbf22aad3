#pragma once

// APlayerStart: a place where a player's pawn may start, chosen by the game mode. A tag lets a level change ask for
// one start by name.

#include "GameFramework/Actor.h"
#include "PlayerStart.generated.h"

class UCapsuleComponent;

UCLASS(Blueprintable)
class ENGINE_API APlayerStart : public AActor
{
	GENERATED_BODY()

public:
	APlayerStart();

	/** The name FindPlayerStart looks for (compared as a name, so case-insensitively). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName PlayerStartTag;

	/** The room a pawn needs here: radius 40, half height 92; the root. */
	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UCapsuleComponent* CapsuleComponent = nullptr;
};
