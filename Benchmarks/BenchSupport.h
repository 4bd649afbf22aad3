#pragma once

// What several benchmark programs build their scenes with: the project started as the program starts it, places on a
// ring, and actors whose root is a bare primitive.

#include "ContentModule.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "LaunchEngineLoop.h"
#include "UObject/UObjectGlobals.h"

#include <cstdio>

/** The program's start-up, once per process: the types, the engine and game modules, the project's content.
 *  Program names the benchmark in the error printed when the project does not start. */
inline bool StartProjectOnce(const char* Program)
{
	static bool bStarted = false;
	static bool bGood = false;
	if (!bStarted)
	{
		bStarted = true;
		static FEngineLoop EngineLoop;
		FString Error;
		bGood = EngineLoop.PreInit(TEXT("Cindermarrow")) && FContentModule::Startup(FString(CM_PROJECT_DIR), Error);
		if (!bGood)
		{
			std::fprintf(stderr, "%s: cannot start the project: %s\n", Program, *Error);
		}
	}
	return bGood;
}

/** Where the i-th of Count things stands on a ring of the radius about the vertical axis, at height Z. */
inline FVector OnRing(int32 Index, int32 Count, float Radius, float Z)
{
	const float Angle = 2.f * PI * float(Index) / float(Count);
	return FVector(Radius * FMath::Cos(Angle), Radius * FMath::Sin(Angle), Z);
}

/** An actor whose root is a new primitive of the class, at the location. */
template <typename T>
T* SpawnShape(UWorld* World, const FVector& Location)
{
	AActor* Actor = World->SpawnActor(AActor::StaticClass(), &Location);
	T* Shape = NewObject<T>(Actor, T::StaticClass(), NAME_None);
	Actor->SetRootComponent(Shape);
	Shape->SetWorldLocation(Location);
	Shape->RegisterComponent();
	return Shape;
}
