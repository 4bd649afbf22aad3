#pragma once

// ATriggerBase: an actor whose only purpose is to raise overlap events through its shape, hidden in game.

#include "GameFramework/Actor.h"
#include "TriggerBase.generated.h"

class UShapeComponent;

UCLASS(Abstract, ConversionRoot)
class ENGINE_API ATriggerBase : public AActor
{
	GENERATED_BODY()

public:
	ATriggerBase();

	/** The trigger's shape; the root. */
	UShapeComponent* GetCollisionComponent() const { return CollisionComponent; }

protected:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UShapeComponent* CollisionComponent = nullptr;
};
