#pragma once

// UChildActorComponent: spawns an actor of its class when it registers, places it at the component and keeps it
// attached; the child begins play from the component's begin play, so never before its parent.

#include "Components/SceneComponent.h"
#include "Templates/SubclassOf.h"
#include "ChildActorComponent.generated.h"

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API UChildActorComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UChildActorComponent();

	/** Class of the child; none leaves the component without a child. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<AActor> ChildActorClass;

	/** The child actor, or null. */
	UFUNCTION(BlueprintCallable)
	AActor* GetChildActor() const { return ChildActor; }
	/** Changes the class and, when registered, replaces the child. */
	UFUNCTION(BlueprintCallable)
	void SetChildActorClass(TSubclassOf<AActor> InClass);
	/** Destroys the current child, then spawns one of ChildActorClass (none without a class). */
	void CreateChildActor();
	void DestroyChildActor();

	void OnRegister() override;
	void BeginPlay() override;
	void DestroyComponent(bool bPromoteChildren = false) override;

private:
	UPROPERTY()
	AActor* ChildActor = nullptr;
};
