#pragma once

// The program's command line.

#include "Containers/UnrealString.h"

struct FRunnerOptions
{
	/** Package whose reflected types to print instead of playing; empty to play. */
	FString ListTypesPackage;
	/** Folder holding Config/ and Content/. */
	FString ProjectDir;
	/** Map to play ("/Game/Maps/Demo" or a bare name under /Game/Maps); empty: the project's default map. */
	FString Map;
	/** Input session to play; empty: the project's default session. */
	FString Input;
	/** Frames to run; derived from Seconds and Fps when only seconds were given. */
	int32 Frames = 0;
	/** Frames per second of the fixed step. */
	int32 Fps = 90;
	/** Seed of every world's random generator. */
	uint32 Seed = 1;
	/** File to write the final world to; empty: none. */
	FString DumpFile;

	/** Seconds played when neither --seconds nor --frames is given. */
	static constexpr double DefaultSeconds = 10.0;
	/** The longest frame the world plays (UWorld clamps each frame's real time to it): the slowest --fps keeps to it. */
	static constexpr double MaxFrameSeconds = 0.4;

	/** Parses the command line. False when the program should stop at once with ExitCode (help, or a bad
	 *  argument, reported on standard error with the option and the reason). */
	static bool Parse(int Argc, const char* const* Argv, FRunnerOptions& OutOptions, int& OutExitCode);
};
