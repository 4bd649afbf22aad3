#pragma once

#include "GameFramework/Actor.h"
#include "ParticleManager.generated.h"

class UParticleSystem;
class UParticleSystemComponent;

/** Spawns particle effects by template or by table key. */
UCLASS()
class CINDERMARROW_API AParticleManager : public AActor
{
	GENERATED_BODY()

public:
	/** Never ticks. */
	AParticleManager();

	/** The level's named particle templates; keys compare without regard to case. */
	UPROPERTY(EditAnywhere)
	TMap<FString, UParticleSystem*> ParticleTable;

	// Content operations
	/** Starts the component's effect from the beginning; nothing for a null component. */
	UFUNCTION(BlueprintCallable)
	static void Activate(UParticleSystemComponent* PSComponent);
	/** Stops the component's effect; nothing for a null component. */
	UFUNCTION(BlueprintCallable)
	static void Deactivate(UParticleSystemComponent* PSComponent);
	/** The registered manager's template under the key; null without a manager or an entry. */
	UFUNCTION(BlueprintCallable)
	static UParticleSystem* GetParticleFromManager(FString Key);
	/** Makes the component wait to be started and keep its own scale (the flag only); nothing for a null one. */
	UFUNCTION(BlueprintCallable)
	static void InitParticleComponent(UParticleSystemComponent* PSComponent);
	/** Spawns the table's effect under the key at the location and rotation; null without a manager or an entry. */
	UFUNCTION(BlueprintCallable, meta = (WorldContext = "WorldContextObject"))
	static UParticleSystemComponent* PlayParticle(const UObject* WorldContextObject, FString Key, FVector Location, FRotator Rotation, bool bAutoDestroy);
	/** PlayParticle with the actor set as the effect's actor parameter of the name (when both are given). */
	UFUNCTION(BlueprintCallable, meta = (WorldContext = "WorldContextObject"))
	static UParticleSystemComponent* PlayParticleWithParameter(const UObject* WorldContextObject, FString Key, FVector Location, FRotator Rotation, AActor* Actor, FName ActorParameterName, bool bAutoDestroy);

	/** Spawns a free-standing effect owned by the world at the location and rotation, activated at once; sets the
	 *  actor parameter when both the actor and the name are given. Null without a world or a template; needs no
	 *  registered manager. */
	static UParticleSystemComponent* SpawnParticle(const UObject* WorldContextObject, UParticleSystem* Template, const FVector& Location, const FRotator& Rotation, AActor* Actor, FName ParameterName, bool bAutoDestroy);

	/** The level's registered particle manager; null while none is registered. */
	static AParticleManager* Instance;

	/** Registers this manager as the level's one, then the engine's begin play. */
	void BeginPlay() override;
	/** Drops the registration if it is still this manager's, then the engine's end play. */
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
};
