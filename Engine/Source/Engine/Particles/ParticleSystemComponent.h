#pragma once

// UParticleSystemComponent: one running instance of a particle effect. Nothing is drawn: the effect has an age that
// grows in the component's tick (dilated, with its owner's time dilation), completes at its template's lifetime, or
// one update after it is deactivated, and then raises OnSystemFinished and, with bAutoDestroy, destroys itself.

#include "Components/PrimitiveComponent.h"
#include "Delegates/DelegateCombinations.h"
#include "UObject/WeakObjectPtr.h"
#include "ParticleSystemComponent.generated.h"

class AActor;
class UMaterialInterface;
class UParticleSystem;
class UParticleSystemComponent;
enum class EParticleRecordKind : uint8;

/** Raised once when the effect completes. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FParticleSystemFinishedSignature, UParticleSystemComponent*, PSystem);

/** The kind of value an instance parameter holds. */
UENUM()
enum EParticleSysParamType : uint8
{
	PSPT_None = 0,
	PSPT_Scalar = 1,
	PSPT_Vector = 3,
	PSPT_Actor = 6
};

/** A parameter set on one component: a float, a vector or an actor, by name. */
USTRUCT(BlueprintType)
struct ENGINE_API FParticleSysParam
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName Name;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TEnumAsByte<EParticleSysParamType> ParamType = PSPT_None;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Scalar = 0.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector Vector = FVector::ZeroVector;
	/** Held weakly: a destroyed actor reads back as null. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TWeakObjectPtr<AActor> Actor;
};

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API UParticleSystemComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	/** Auto-activates; ticks only while its effect runs. */
	UParticleSystemComponent();

	// Settings
	/** The effect this component runs. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UParticleSystem* Template = nullptr;

	/** Whether the component destroys itself once its effect completes. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bAutoDestroy = false;

	/** Whether code other than the owner's may destroy the component; stored. */
	UPROPERTY()
	bool bAllowAnyoneToDestroyMe = false;

	/** Seconds without being seen before the effect stops updating; stored (nothing is seen, nothing stops). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float SecondsBeforeInactive = 1.f;

	/** Whether the component overrides its template's level-of-detail method; stored. */
	UPROPERTY()
	bool bOverrideLODMethod = false;

	/** The parameters set on this component, in the order first set. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FParticleSysParam> InstanceParameters;

	/** Material overrides by element, as SetMaterial set them. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<UMaterialInterface*> EmitterMaterials;

	/** Raised once when the effect completes, before an auto-destroy. */
	UPROPERTY(BlueprintAssignable)
	FParticleSystemFinishedSignature OnSystemFinished;

	// The effect
	/** Replaces the effect; a registered component that auto-activates or was running starts the new one (a null
	 *  template stops it without a finished event). */
	UFUNCTION(BlueprintCallable)
	void SetTemplate(UParticleSystem* NewTemplate);
	/** Starts the effect from age 0, restarting a running one (without a finished event); nothing without a
	 *  template or before registration. */
	UFUNCTION(BlueprintCallable)
	void ActivateSystem(bool bFlagAsJustAttached = false);
	/** Stops the effect: it is inactive at once and completes at its next update. */
	UFUNCTION(BlueprintCallable)
	void DeactivateSystem();
	/** Drops the live particles: the age goes back to 0; a running effect keeps running. */
	UFUNCTION(BlueprintCallable)
	void ResetParticles(bool bEmptyInstances = false);
	/** Seconds the running effect has aged (dilated); 0 when it has never run. */
	float GetAge() const { return Age; }
	/** True from activation until completion, also while a deactivated effect waits for its last update. */
	bool IsRunning() const { return bRunning; }

	// Parameters (by name; None is ignored)
	/** Sets the float parameter of the name (added when new). */
	UFUNCTION(BlueprintCallable)
	void SetFloatParameter(FName ParameterName, float Param);
	/** Sets the vector parameter of the name (added when new). */
	UFUNCTION(BlueprintCallable)
	void SetVectorParameter(FName ParameterName, FVector Param);
	/** Sets the actor parameter of the name (added when new), held weakly. */
	UFUNCTION(BlueprintCallable)
	void SetActorParameter(FName ParameterName, AActor* Param);
	/** The value set on the component, else the template's default; false when neither has one. */
	bool GetFloatParameter(FName InName, float& OutFloat) const;
	bool GetVectorParameter(FName InName, FVector& OutVector) const;
	/** The actor set on the component (null once destroyed); false when it was never set. */
	bool GetActorParameter(FName InName, AActor*& OutActor) const;

	// Materials
	int32 GetNumMaterials() const override { return EmitterMaterials.Num(); }
	UMaterialInterface* GetMaterial(int32 ElementIndex) const override;
	void SetMaterial(int32 ElementIndex, UMaterialInterface* Material) override;

	// Activation
	/** Starts the effect when reset or inactive. */
	void Activate(bool bReset = false) override;
	/** DeactivateSystem for an active component. */
	void Deactivate() override;

	// Overrides
	/** Ages the running effect and completes it when its time has come. */
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	/** A running effect that leaves its world stops, without a finished event. */
	void OnUnregister() override;

private:
	/** The parameter of the name and kind, or null. */
	const FParticleSysParam* FindParameter(FName Name, EParticleSysParamType Type) const;
	/** The parameter of the name and kind, added when new. */
	FParticleSysParam& FindOrAddParameter(FName Name, EParticleSysParamType Type);
	/** Inactive and no longer running, with its tick off; no event. */
	void StopRunning();
	/** The end of the effect: inactive, then OnSystemFinished, then auto-destroy. */
	void Complete();
	/** Adds a record to the world's particle recorder. */
	void Record(EParticleRecordKind Kind);

	float Age = 0.f;
	bool bRunning = false;
	/** A deactivated effect completes at its next update. */
	bool bCompleteAtNextUpdate = false;
	/** The frame the effect (re)started: it does not age in that frame. */
	int32 ActivationFrame = INDEX_NONE;
};
