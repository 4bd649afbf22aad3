#pragma once

// What the hand and controller-model tests stand on: the player pawn with two real hands in a level played by a
// session whose controllers the test scripts, the project's hand mappings, pickups that float where they are put,
// and the haptic calls the player controller recorded.

#include "CollisionTestTypes.h"
#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Characters/UserMotionController.h"
#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "Engine/StaticMesh.h"
#include "HMDTestTypes.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "Cindermarrow/GameFramework/Spawning/SpawningTest.h"
#include "PlayerTest.h"

#include <initializer_list>
#include <utility>

/** A session with a still head and the two controllers' tracks. */
inline FInputSession HandSession(TArray<FInputSessionPose> Right, TArray<FInputSessionPose> Left = { { .Time = 0.f, .Location = FVector(20.f, -25.f, 110.f) } })
{
	FInputSession Session = HeadSession(ConnectedHeadset());
	Session.Right = std::move(Right);
	Session.Left = std::move(Left);
	return Session;
}

/** A press (or release) of a key at a time of the session. */
inline FInputSessionKeyEvent KeyAt(float Time, const TCHAR* Key, bool bPressed = true)
{
	return { .Time = Time, .Key = FKey(Key), .bPressed = bPressed };
}

/** A ball of collision, so that a pickup's body simulates. */
inline UStaticMesh* HandTestBallMesh(float Radius = 10.f)
{
	UStaticMesh* Mesh = NewObject<UStaticMesh>(GetTransientPackage());
	FKSphereElem Ball;
	Ball.Radius = Radius;
	Mesh->AggGeom.SphereElems.Add(Ball);
	Mesh->CalculateBoundsFromGeometry();
	return Mesh;
}

/**
 * The pawn (at the origin, hands of the class given) in a level played with the session, with the project's hand
 * and touch-hint mappings. Locations the tests give are in tracking space, which is world space here.
 */
class FHandLevel
{
public:
	explicit FHandLevel(const FInputSession& Session, UClass* HandClass = AUserMotionController::StaticClass(), TFunction<void(AMotionControllerPawn&)> Configure = nullptr)
		: Mappings(ProjectHandMappings(), {})
		, Level(Session)
	{
		Pawn = Level.SpawnPawn([&](AMotionControllerPawn& P)
		{
			P.MotionControllerClass = HandClass;
			if (Configure)
			{
				Configure(P);
			}
		});
		Right = Pawn ? Pawn->RightController : nullptr;
		Left = Pawn ? Pawn->LeftController : nullptr;
	}

	UWorld* World() const { return Level.World(); }
	FPlayerLevel& Player() { return Level; }
	void Tick(int32 Frames = 1) { Level.Tick(Frames); }
	void TickSeconds(float Seconds) { Level.Test().TickSeconds(Seconds); }
	/** Runs frames until the world's clock reaches the time. */
	void TickUntil(float Time)
	{
		while (World()->GetTimeSeconds() < Time)
		{
			Tick();
		}
	}

	/** A pickup of the class floating at the location (no gravity), its body a ball. */
	template <typename T = APickupableObject>
	T* SpawnPickup(const FVector& Location, float Radius = 10.f)
	{
		const FTransform Transform(FRotator::ZeroRotator, Location);
		T* Pickup = World()->SpawnActorDeferred<T>(T::StaticClass(), Transform);
		Pickup->MeshComponent->SetStaticMesh(HandTestBallMesh(Radius));
		Pickup->MeshComponent->SetEnableGravity(false);
		Pickup->FinishSpawning(Transform);
		return Pickup;
	}

	/** A pool manager (which also plays sounds) with a pool of the given size per class. */
	APoolManager* SpawnPools(std::initializer_list<std::pair<UClass*, int32>> Pools = {})
	{
		return SpawnPoolManager(World(), Pools);
	}

	/** A wall that blocks everything, centred at the location. */
	ACollisionBoxActor* SpawnWall(const FVector& Location, const FVector& Extent)
	{
		ACollisionBoxActor* Wall = Cast<ACollisionBoxActor>(World()->SpawnActor(ACollisionBoxActor::StaticClass(), &Location));
		Wall->Box->SetBoxExtent(Extent);
		Wall->Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
		return Wall;
	}

	/** The haptic plays the player controller recorded for the effect on the hand. */
	int32 HapticPlays(const UHapticFeedbackEffect_Base* Effect, EControllerHand Hand)
	{
		int32 Count = 0;
		if (const APlayerController* PlayerController = Level.Test().GetPlayerController())
		{
			for (const FHapticFeedbackCall& Call : PlayerController->GetHapticCalls())
			{
				Count += Call.Kind == FHapticFeedbackCall::EKind::Play && Call.Effect == Effect && Call.Hand == Hand ? 1 : 0;
			}
		}
		return Count;
	}

	AMotionControllerPawn* Pawn = nullptr;
	AUserMotionController* Right = nullptr;
	AUserMotionController* Left = nullptr;

private:
	/** The keys of the project's hand and touch-hint actions. */
	static TArray<FInputActionKeyMapping> ProjectHandMappings()
	{
		return {
			{ "GrabLeft", "MotionController_Left_Grip1" }, { "GrabRight", "MotionController_Right_Grip1" },
			{ "ThrowLeft", "MotionController_Left_FaceButton1" }, { "ThrowRight", "MotionController_Right_FaceButton1" },
			{ "ShootLeft", "MotionController_Left_Trigger" }, { "ShootRight", "MotionController_Right_Trigger" },
			{ "ShootLeftTouchHint", "OculusTouch_Left_Trigger" }, { "ShootRightTouchHint", "OculusTouch_Right_Trigger" },
			{ "SlowMotionLeftTouchHint", "OculusTouch_Left_FaceButton2" }, { "SlowMotionRightTouchHint", "OculusTouch_Right_FaceButton2" },
			{ "TeleportLeftTouchHint", "OculusTouch_Left_Thumbstick" }, { "TeleportRightTouchHint", "OculusTouch_Right_Thumbstick" },
		};
	}

	FScopedInputMappings Mappings;
	FPlayerLevel Level;
};
