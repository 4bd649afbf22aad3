#pragma once

// The final world as data: every actor in world order with its name, class, transform, switches, reflected
// properties of plain value types and scene components (depth first from the root, with world transforms,
// visibility and collision), and a hash of that state that is the same for the same binary, content, input and
// seed.

#include "Containers/UnrealString.h"
#include "Json/JsonValue.h"

class UWorld;

struct FWorldDump
{
	/** The "Actors" array of the dump. */
	static FJsonValue DescribeActors(const UWorld& World);
	/** A 64-bit FNV-1a hash of the compact text of the actors, as 16 hex digits. */
	static FString HashActors(const FJsonValue& Actors);
	/** The whole dump document: frame, time, seed, hash and actors. */
	static FJsonValue Describe(const UWorld& World, int32 Frame, double Time, uint32 Seed);
};
