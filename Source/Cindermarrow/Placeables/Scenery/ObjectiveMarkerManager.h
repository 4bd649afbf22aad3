#pragma once

#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtr.h"
#include "ObjectiveMarkerManager.generated.h"

class AObjectiveMarker;
class USceneComponent;

/**
 * The level's objective-marker service. While level scripting has the markers on, it throws a marker from an origin
 * near the player toward a destination actor every TimeBetweenMarkers seconds; the markers fly there on their own.
 */
UCLASS()
class CINDERMARROW_API AObjectiveMarkerManager : public AActor
{
	GENERATED_BODY()

public:
	/** Ticks, so that a throw is scheduled whenever the last one has happened. */
	AObjectiveMarkerManager();

	/** World-space offset added to the origin's location for each throw. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector OriginLocationOffset = FVector::ZeroVector;

	/** Class of the markers thrown; none (or a class that is no marker) throws nothing. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<AObjectiveMarker> ObjectiveMarkerType;

	/** Seconds of game time between throws; 0 or less throws on the tick after the last throw. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float TimeBetweenMarkers = 1.f;

	/** The level's registered marker manager; null while none is registered. */
	static AObjectiveMarkerManager* Instance;

	// Level scripting
	/** Switches the markers on toward Destiny, thrown from Origin; nothing when either is missing or no manager is
	 *  registered. */
	UFUNCTION(BlueprintCallable)
	static void ActivateMarkers(AActor* Destiny, USceneComponent* Origin);

	/** Switches the markers off and forgets the destination; markers in flight carry on. */
	UFUNCTION(BlueprintCallable)
	static void DeactivateMarkers();

	// Throwing
	/** Arms the next throw when none is pending and the marker class is usable. */
	void ScheduleMarker();
	/** Throws one marker from the origin toward the destination, then allows the next throw. */
	void ThrowMarker();

	// Overrides
	/** Registers this manager as the level's one, then the engine's begin play. */
	void BeginPlay() override;
	/** Schedules a throw while the markers are on. */
	void Tick(float DeltaTime) override;
	/** Drops the registration if it is still this manager's, then the engine's end play. */
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

private:
	bool bIsActive = false;
	bool bReadyToSpawn = false;
	/** Held weakly: level scripts may destroy the destination or the origin's actor while the markers run. */
	TWeakObjectPtr<AActor> Destiny;
	TWeakObjectPtr<USceneComponent> Origin;
	FVector SpawnLocation = FVector::ZeroVector;
};
