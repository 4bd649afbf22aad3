#pragma once

// UParticleSystemComponent: one running instance of a particle effect. It keeps its template, its switches and the
// actor parameters set on it; nothing is drawn.

#include "Components/PrimitiveComponent.h"
#include "UObject/WeakObjectPtr.h"
#include "ParticleSystemComponent.generated.h"

class AActor;
class UParticleSystem;

UCLASS(BlueprintType)
class ENGINE_API UParticleSystemComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UParticleSystemComponent();

	/** The effect this component runs. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UParticleSystem* Template = nullptr;

	/** Whether the component destroys itself once its effect completes. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bAutoDestroy = false;

	/** Whether code other than the owner's may destroy the component. */
	UPROPERTY()
	bool bAllowAnyoneToDestroyMe = false;

	/** Seconds without being seen before the effect stops updating; 0 never. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float SecondsBeforeInactive = 1.f;

	/** Whether the component overrides its template's level-of-detail method. */
	UPROPERTY()
	bool bOverrideLODMethod = false;

	/** Replaces the effect. */
	UFUNCTION(BlueprintCallable)
	void SetTemplate(UParticleSystem* NewTemplate);

	/** Sets the actor parameter of the name, adding it when new. */
	UFUNCTION(BlueprintCallable)
	void SetActorParameter(FName ParameterName, AActor* Param);
	/** The actor parameter of the name; false when it was never set. */
	bool GetActorParameter(FName InName, AActor*& OutActor) const;

private:
	struct FActorParameter
	{
		FName Name;
		TWeakObjectPtr<AActor> Actor;
	};
	/** In the order they were first set. */
	TArray<FActorParameter> ActorParameters;
};
