#pragma once

// A bare world with a navigation mesh for the AI tests: a 30 m floor whose top is at Z = 0, a wall across the middle
// (X in ±50, Y in ±400, 300 tall) and navigation bounds over the middle 20 m, built before play begins.

#include "AI/Navigation/NavMeshBoundsVolume.h"
#include "AI/Navigation/NavigationSystem.h"
#include "Components/BoxComponent.h"
#include "Components/BrushComponent.h"
#include "Engine/CollisionProfile.h"
#include "Support/BareWorld.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

/** The wall's half size. */
inline const FVector WallHalfSize(50.f, 400.f, 150.f);

class FNavigationTestWorld : public FBareWorldTest
{
protected:
	FNavigationTestWorld() : FBareWorldTest(MakeOptions()) {}

	static FBareWorldOptions MakeOptions()
	{
		FBareWorldOptions Options;
		Options.MapName = TEXT("NavigationTestMap");
		Options.bBeginPlay = false;
		return Options;
	}

	void SetUp() override
	{
		FBareWorldTest::SetUp();
		PlaceBox(TEXT("Floor"), FVector(0.f, 0.f, -10.f), FVector(1500.f, 1500.f, 10.f));
		PlaceBox(TEXT("Wall"), FVector(0.f, 0.f, WallHalfSize.Z), WallHalfSize);
		FString Error;
		ANavMeshBoundsVolume* Bounds = Cast<ANavMeshBoundsVolume>(World->CreatePlacedActor(ANavMeshBoundsVolume::StaticClass(), FName("NavBounds"), Error));
		ASSERT_NE(Bounds, nullptr) << *Error;
		Bounds->GetBrushComponent()->BrushExtent = FVector(1000.f, 1000.f, 300.f);
		Bounds->SetActorLocation(FVector(0.f, 0.f, 100.f));
		World->InitializePlacedActors();
		ASSERT_NE(UNavigationSystem::GetCurrent<UNavigationSystem>(World), nullptr);
		World->BeginPlay();
	}

	void PlaceBox(const TCHAR* Name, const FVector& Location, const FVector& HalfSize)
	{
		FString Error;
		AActor* Actor = World->CreatePlacedActor(AActor::StaticClass(), FName(Name), Error);
		ASSERT_NE(Actor, nullptr) << *Error;
		UBoxComponent* Box = NewObject<UBoxComponent>(Actor, UBoxComponent::StaticClass(), FName("Shape"));
		Actor->SetRootComponent(Box);
		Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
		Box->InitBoxExtent(HalfSize);
		Actor->SetActorLocation(Location);
	}
};
