#pragma once

// ASkeletalMeshActor: a placed skeletal mesh that content can play animations on.

#include "GameFramework/Actor.h"
#include "SkeletalMeshActor.generated.h"

class USkeletalMeshComponent;

UCLASS(Blueprintable)
class ENGINE_API ASkeletalMeshActor : public AActor
{
	GENERATED_BODY()

public:
	ASkeletalMeshActor();

	/** The root mesh component, "SkeletalMeshComponent0". */
	USkeletalMeshComponent* GetSkeletalMeshComponent() const { return SkeletalMeshComponent; }

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USkeletalMeshComponent* SkeletalMeshComponent = nullptr;
};
