#pragma once

// FBareWorld: a world on its own, with no engine, game instance, game mode or player: what the world, component,
// collision, physics and pool tests stand on. It steps frames at the runner's 1/90 s and destroys the world when it
// goes. FBareWorldTest is the GoogleTest fixture around it: a fresh world for every test, reachable as World.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/World.h"

#include <gtest/gtest.h>

#include <optional>

class ACollisionBoxActor;

/** How an FBareWorld starts. */
struct FBareWorldOptions
{
	/** The world's map name; worlds alive at the same time need different names. */
	const TCHAR* MapName = TEXT("BareWorld");
	/** Seeds the world's random stream. */
	uint32 Seed = 1;
	/** Whether play begins at once; false leaves BeginPlay to the test. */
	bool bBeginPlay = true;
};

class FBareWorld
{
public:
	/** The runner's fixed frame. */
	static constexpr float FrameSeconds = 1.f / 90.f;

	/** Creates the world (and makes it current), and begins play unless told not to. */
	explicit FBareWorld(const FBareWorldOptions& Options = FBareWorldOptions());
	/** Destroys the world with EEndPlayReason::Quit, unless Destroy already did. */
	~FBareWorld();
	FBareWorld(const FBareWorld&) = delete;
	FBareWorld& operator=(const FBareWorld&) = delete;

	/** The world; null once destroyed. */
	UWorld* Get() const { return World; }
	UWorld* operator->() const { return World; }

	/** Ends play with the reason and frees the world; nothing may touch it afterwards. */
	void Destroy(EEndPlayReason::Type Reason = EEndPlayReason::Quit);

	/** Runs whole frames of FrameSeconds. */
	void Tick(int32 Frames = 1) const;

	// Actors
	/** Spawns an actor of T at the location and rotation. */
	template <typename T>
	T* Spawn(const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator) const
	{
		return Cast<T>(World->SpawnActor(T::StaticClass(), &Location, &Rotation));
	}
	/** Spawns an actor of T under the name (NAME_None: a generated one) at the location. */
	template <typename T>
	T* Spawn(const FVector& Location, FName Name) const
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = Name;
		return Cast<T>(World->SpawnActor(T::StaticClass(), &Location, nullptr, Parameters));
	}
	/** A floor box whose top is at Z = 0, reaching HalfSize each way; the box keeps its own collision profile unless one
	 *  is named, and its mobility unless made static. */
	ACollisionBoxActor* SpawnFloor(float HalfSize = 1000.f, EComponentMobility::Type Mobility = EComponentMobility::Movable, FName Profile = NAME_None) const;

private:
	UWorld* World = nullptr;
};

/** A fresh bare world for every test: created in SetUp, destroyed in TearDown. Fixtures that reset their own state
 *  first override SetUp and call this one after. */
class FBareWorldTest : public ::testing::Test
{
protected:
	explicit FBareWorldTest(const FBareWorldOptions& InOptions = FBareWorldOptions())
		: Options(InOptions)
	{
	}

	void SetUp() override;
	void TearDown() override;
	/** Tears the world down and sets up a fresh one, so that the next case can reuse the actor names. */
	void ResetWorld();

	/** Runs whole frames of FBareWorld::FrameSeconds. */
	void Tick(int32 Frames = 1) const { Bare->Tick(Frames); }
	template <typename T>
	T* Spawn(const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator) const
	{
		return Bare->Spawn<T>(Location, Rotation);
	}
	template <typename T>
	T* Spawn(const FVector& Location, FName Name) const
	{
		return Bare->Spawn<T>(Location, Name);
	}
	ACollisionBoxActor* SpawnFloor(float HalfSize = 1000.f, EComponentMobility::Type Mobility = EComponentMobility::Movable, FName Profile = NAME_None) const
	{
		return Bare->SpawnFloor(HalfSize, Mobility, Profile);
	}

	/** The current test's world. */
	UWorld* World = nullptr;

private:
	FBareWorldOptions Options;
	std::optional<FBareWorld> Bare;
};
