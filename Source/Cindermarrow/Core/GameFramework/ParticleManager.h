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
	/** The level's registered particle manager; null while none is registered. */
	static AParticleManager* Instance;

	/** Registers this manager as the level's one, then the engine's begin play. */
	void BeginPlay() override;
	/** Drops the registration if it is still this manager's, then the engine's end play. */
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	/** Spawns a free-standing effect owned by the world at the location and rotation, activated at once; sets the
	 *  actor parameter when both the actor and the name are given. Null without a world or a template; needs no
	 *  registered manager. */
	static UParticleSystemComponent* SpawnParticle(const UObject* WorldContextObject, UParticleSystem* Template, const FVector& Location, const FRotator& Rotation, AActor* Actor, FName ParameterName, bool bAutoDestroy);
};
