#pragma once

// Objects whose keys are names that content chooses, such as a material's parameters:
//     "ScalarParameters": { "Opacity": 0.5, "LifePercent": 1 }
// Each key is read as a name: not empty, not "None", without a NUL character, and unlike every other key of the
// object as names compare (without regard to case), so "Tint" and "tint" cannot both be written.

#include "CoreMinimal.h"

class FContentValue;

class FContentNamedMembers
{
public:
	/**
	 * Reads Value as an object (Expected says what the message asks for) and visits its members in the file's order
	 * with their keys as names, until a visit returns false. What names one member in messages ("scalar parameter").
	 */
	static bool ForEach(const FContentValue& Value, const FString& Expected, const FString& What,
		TFunctionRef<bool(FName Name, const FContentValue& MemberValue)> Visit);
};
