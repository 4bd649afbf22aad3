#pragma once

// The program's command line.

#include "Containers/UnrealString.h"

struct FRunnerOptions
{
	/** Package whose reflected types to print instead of playing; empty to play. */
	FString ListTypesPackage;

	/** Parses the command line. False when the program should stop at once with ExitCode (help, or a bad
	 *  argument, reported on standard error). */
	static bool Parse(int Argc, const char* const* Argv, FRunnerOptions& OutOptions, int& OutExitCode);
};
