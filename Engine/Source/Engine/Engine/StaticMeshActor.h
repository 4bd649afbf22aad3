#pragma once

// AStaticMeshActor: a placed static mesh, such as level geometry or a prop. Its mesh component is the root and, as
// level geometry, static unless content makes it movable.

#include "GameFramework/Actor.h"
#include "StaticMeshActor.generated.h"

class UStaticMeshComponent;

UCLASS(Blueprintable)
class ENGINE_API AStaticMeshActor : public AActor
{
	GENERATED_BODY()

public:
	AStaticMeshActor();

	/** The root mesh component, "StaticMeshComponent0". */
	UStaticMeshComponent* GetStaticMeshComponent() const { return StaticMeshComponent; }

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* StaticMeshComponent = nullptr;
};
