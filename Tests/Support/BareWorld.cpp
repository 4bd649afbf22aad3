/*
 * Creates, steps and destroys a standalone world, and wraps it in a GoogleTest fixture. The
 * fixture's World pointer mirrors the one inside Bare, so SetUp and TearDown change both.
 */
#include "BareWorld.h"

#include "CollisionTestTypes.h"

FBareWorld::FBareWorld(const FBareWorldOptions& Options)
	: World(UWorld::CreateWorld(FName(Options.MapName), Options.Seed))
{
	if (Options.bBeginPlay)
	{
		World->BeginPlay();
	}
}

FBareWorld::~FBareWorld()
{
	Destroy();
}

void FBareWorld::Destroy(EEndPlayReason::Type Reason)
{
	if (World)
	{
		World->DestroyWorld(Reason);
		// Makes a second call do nothing, such as the destructor's after an explicit Destroy.
		World = nullptr;
	}
}

void FBareWorld::Tick(int32 Frames) const
{
	for (int32 Frame = 0; Frame < Frames; ++Frame)
	{
		World->Tick(FrameSeconds);
	}
}

ACollisionBoxActor* FBareWorld::SpawnFloor(float HalfSize, EComponentMobility::Type Mobility, FName Profile) const
{
	// With a half height of 50, the box spans Z -100 to 0.
	const FVector Location(0.f, 0.f, -50.f);
	ACollisionBoxActor* Floor = Cast<ACollisionBoxActor>(World->SpawnActor(ACollisionBoxActor::StaticClass(), &Location));
	Floor->Box->SetBoxExtent(FVector(HalfSize, HalfSize, 50.f));
	if (!Profile.IsNone())
	{
		Floor->Box->SetCollisionProfileName(Profile);
	}
	if (Mobility != Floor->Box->Mobility)
	{
		Floor->Box->SetMobility(Mobility);
	}
	return Floor;
}

void FBareWorldTest::SetUp()
{
	Bare.emplace(Options);
	World = Bare->Get();
}

void FBareWorldTest::TearDown()
{
	Bare.reset();
	World = nullptr;
}

void FBareWorldTest::ResetWorld()
{
	TearDown();
	SetUp();
}
