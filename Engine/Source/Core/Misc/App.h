#pragma once

// FApp: facts about the running program.

#include "Containers/UnrealString.h"

class CORE_API FApp
{
public:
	/** The project's internal name, given by its primary game module; empty until one registers. */
	static const FString& GetProjectName();
	static void SetProjectName(const TCHAR* Name);
};
