#pragma once

// FAnimationRulesReader: reads the "AnimationRules" of a data class (see the Class factory for the format), checks
// them against the class and the sequences they play, and hands them to FAnimationRules.

#include "CoreMinimal.h"

class FContentValue;
class UClass;
class UObject;

class FAnimationRulesReader
{
public:
	/** Reads the rules of Class, whose default object is Default; a left-out list adds none. */
	static bool Read(const FContentValue& Rules, UClass* Class, const UObject* Default);
};
