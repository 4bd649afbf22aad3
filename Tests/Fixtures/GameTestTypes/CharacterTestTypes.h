#pragma once

// Game-side actors used only by the player, pickup and grab-point tests: a hand with the components the pawn
// reaches for, classes that cannot be spawned (to make each of the pawn's spawns fail), a pickup class that no pool
// holds, a game mode that spawns no pawn, and a listener of the pickups' grab and release events.

#include "Core/Characters/HealthBracelet.h"
#include "Core/Characters/MotionControllerProjectilePath.h"
#include "Core/Characters/UserMotionController.h"
#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "Core/Placeables/Weapons/Revolver.h"
#include "GameFramework/GameModeBase.h"
#include "CharacterTestTypes.generated.h"

/** A hand that remembers which side it was when its construction ran. */
UCLASS()
class ACharacterTestHand : public AUserMotionController
{
	GENERATED_BODY()

public:
	/** The hand's Hand when the construction hook ran; Special_9 before it did. */
	EControllerHand HandAtConstruction = EControllerHand::Special_9;

	void OnActorConstruction(const FTransform& Transform) override;
};

/** Hands, arcs, bracelets and revolvers whose spawns fail. */
UCLASS(Abstract)
class AUnspawnableTestHand : public AUserMotionController
{
	GENERATED_BODY()
};

UCLASS(Abstract)
class AUnspawnableTestArc : public AMotionControllerProjectilePath
{
	GENERATED_BODY()
};

UCLASS(Abstract)
class AUnspawnableTestBracelet : public AHealthBracelet
{
	GENERATED_BODY()
};

UCLASS(Abstract)
class AUnspawnableTestRevolver : public ARevolver
{
	GENERATED_BODY()
};

/** A pickup class of its own, which no pool holds. */
UCLASS()
class ACharacterTestPickup : public APickupableObject
{
	GENERATED_BODY()
};

/** A pickup that counts the trigger presses and releases of the hand holding it. */
UCLASS()
class ACharacterTestTrigger : public APickupableObject
{
	GENERATED_BODY()

public:
	int32 Shots = 0;
	int32 StopShots = 0;

	void OnShoot() override { ++Shots; }
	void OnStopShoot() override { ++StopShots; }
};

/** A game mode whose login spawns no pawn, so that a test spawns and possesses its own. */
UCLASS()
class ACharacterTestGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	ACharacterTestGameMode();
};

/** Counts the grab and release events of the pickups it is bound to. */
UCLASS()
class UPickupTestListener : public UObject
{
	GENERATED_BODY()

public:
	int32 Grabs = 0;
	int32 Releases = 0;

	UFUNCTION()
	void OnGrab() { ++Grabs; }
	UFUNCTION()
	void OnRelease() { ++Releases; }
};
