#pragma once

// ADefaultPawn: the pawn of a game mode that names no other: a sphere of radius 35 as its root.

#include "GameFramework/Pawn.h"
#include "DefaultPawn.generated.h"

class USphereComponent;

UCLASS(Config=Game, Blueprintable)
class ENGINE_API ADefaultPawn : public APawn
{
	GENERATED_BODY()

public:
	ADefaultPawn();

	/** The root sphere. */
	USphereComponent* GetCollisionComponent() const { return CollisionComponent; }

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USphereComponent* CollisionComponent = nullptr;
};
