#pragma once

// UPawnMovementComponent: movement of a pawn; knows the pawn it moves.

#include "GameFramework/NavMovementComponent.h"
#include "PawnMovementComponent.generated.h"

class APawn;

UCLASS(Abstract)
class ENGINE_API UPawnMovementComponent : public UNavMovementComponent
{
	GENERATED_BODY()

public:
	UPawnMovementComponent() = default;

	/** The pawn that owns the updated component, or null. */
	UFUNCTION(BlueprintCallable)
	APawn* GetPawnOwner() const { return PawnOwner; }

	void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;

protected:
	/** The pawn that owns the updated component. */
	UPROPERTY()
	APawn* PawnOwner = nullptr;
};
