#pragma once

// What the player, pickup and grab-point tests stand on: the project's collision profiles, and a level with a
// headset session in which a test spawns the player pawn it has set up and possesses it.

#include "CharacterTestTypes.h"
#include "CindermarrowGameInstance.h"
#include "CollisionTestTypes.h"
#include "Components/ArrowComponent.h"
#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Config/CollisionConfig.h"
#include "Core/Characters/MotionControllerPawn.h"
#include "Core/Characters/TeleportRotationActor.h"
#include "Engine/StaticMesh.h"
#include "Placeables/Scenery/ScriptingActorEnablerComponent.h"
#include "UObject/UObjectGlobals.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "InputSessionPlayer.h"
#include "Json/JsonReader.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

#include <optional>

/** The project's own collision profiles and channels while it lives; the built-in ones again afterwards. */
class FScopedProjectCollision
{
public:
	FScopedProjectCollision()
	{
		const TJsonResult<FJsonValue> Config = FJsonReader::ReadFile(CM_PROJECT_DIR "/Config/DefaultEngine.json");
		EXPECT_TRUE(bool(Config)) << Config.GetError();
		FString Error;
		EXPECT_TRUE(Config && FCollisionConfig::Load(Config.GetValue(), Error)) << *Error;
	}
	~FScopedProjectCollision() { UCollisionProfile::Get()->ResetToDefaults(); }
	FScopedProjectCollision(const FScopedProjectCollision&) = delete;
	FScopedProjectCollision& operator=(const FScopedProjectCollision&) = delete;
};

/** A static floor four metres across whose top is at TopZ: navigation builds over it and the arc lands on it. */
inline void SpawnStaticFloor(UWorld* World, float TopZ)
{
	const FVector Centre(0.f, 0.f, TopZ - 50.f);
	ACollisionBoxActor* Floor = Cast<ACollisionBoxActor>(World->SpawnActor(ACollisionBoxActor::StaticClass(), &Centre));
	Floor->Box->SetBoxExtent(FVector(2000.f, 2000.f, 50.f));
	Floor->Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
	Floor->Box->SetMobility(EComponentMobility::Static);
}

/** A teleport rotation marker at the location on a slab six metres across that the arc can hit, its arrow turned
 *  to the yaw. */
inline ATeleportRotationActor* PlaceTeleportMarker(UWorld* World, const FVector& Location, float ArrowYaw)
{
	ATeleportRotationActor* Marker = World->SpawnActor<ATeleportRotationActor>(ATeleportRotationActor::StaticClass(), Location, FRotator::ZeroRotator);
	UStaticMesh* Slab = NewObject<UStaticMesh>();
	FKBoxElem Box;
	Box.X = 600.f;
	Box.Y = 600.f;
	Box.Z = 20.f;
	Slab->AggGeom.BoxElems.Add(Box);
	Marker->MeshComponent->SetStaticMesh(Slab);
	Marker->MeshComponent->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
	Marker->RotationArrow->SetRelativeRotation(FRotator(0.f, ArrowYaw, 0.f));
	// Markers start switched off until level scripting enables them.
	Marker->ScriptingActorEnabler->EnableOwnerActor();
	return Marker;
}

/** A connected headset of that type. */
inline FInputSessionHeadset ConnectedHeadset(EHMDDeviceType::Type DeviceType = EHMDDeviceType::DT_OculusRift)
{
	return { .bPresent = true, .bConnected = true, .DeviceType = DeviceType, .EyeHeight = 160.f };
}

/** A session with that headset and a head standing still at the pose. */
inline FInputSession HeadSession(const FInputSessionHeadset& Headset, const FVector& HeadLocation = FVector(0.f, 0.f, 170.f), const FRotator& HeadRotation = FRotator::ZeroRotator)
{
	FInputSession Session;
	Session.Headset = Headset;
	Session.Head.Add({ .Time = 0.f, .Location = HeadLocation, .Rotation = HeadRotation });
	return Session;
}

/**
 * A level played with a session: the game's game instance (starting at StartTag), a game mode that spawns no pawn
 * unless told another, and the project's collision. SpawnPawn sets a pawn up before it begins play and gives it to the player.
 */
class FPlayerLevel
{
public:
	explicit FPlayerLevel(const FInputSession& Session = FInputSession(), FName StartTag = FName("Graveyard"), UClass* GameInstanceClass = UCindermarrowGameInstance::StaticClass(), UClass* GameModeClass = ACharacterTestGameMode::StaticClass())
	{
		Playing.emplace(Session);
		FTestWorldOptions Options;
		Options.GameModeClass = GameModeClass;
		Options.GameInstanceClass = GameInstanceClass;
		Level.emplace(Options);
		if (UCindermarrowGameInstance* GameInstance = Cast<UCindermarrowGameInstance>(Level->GetGameInstance()))
		{
			GameInstance->LastPlayerStart = StartTag;
		}
	}

	UWorld* World() const { return Level->GetWorld(); }
	FTestWorld& Test() { return *Level; }
	void Tick(int32 Frames = 1) { Level->Tick(Frames); }

	/** A pawn of the class at the location, set up by Configure before it begins play, possessed by the player. */
	template <typename FConfigure>
	AMotionControllerPawn* SpawnPawn(FConfigure&& Configure, const FVector& Location = FVector::ZeroVector, UClass* Class = AMotionControllerPawn::StaticClass())
	{
		const FTransform Transform(FRotator::ZeroRotator, Location);
		AMotionControllerPawn* Pawn = World()->SpawnActorDeferred<AMotionControllerPawn>(Class, Transform, nullptr, nullptr, ESpawnActorCollisionHandlingMethod::AlwaysSpawn);
		EXPECT_NE(Pawn, nullptr);
		if (!Pawn)
		{
			return nullptr;
		}
		Configure(*Pawn);
		Pawn->FinishSpawning(Transform);
		if (APlayerController* Player = Level->GetPlayerController())
		{
			Player->Possess(Pawn);
		}
		return Pawn;
	}
	/** A pawn with the class defaults at the location. */
	AMotionControllerPawn* SpawnPawnAt(const FVector& Location = FVector::ZeroVector)
	{
		return SpawnPawn([](AMotionControllerPawn&) {}, Location);
	}

private:
	FScopedProjectCollision Collision;
	std::optional<FScopedInputSession> Playing;
	std::optional<FTestWorld> Level;
};
