#include "RunnerOptions.h"

// The command-line library names a member "check", which is the engine's assertion macro.
#pragma push_macro("check")
#undef check
#include <CLI/CLI.hpp>
#pragma pop_macro("check")

#include <cmath>
#include <cstdio>
#include <string>

#ifndef CM_DEFAULT_PROJECT_DIR
#define CM_DEFAULT_PROJECT_DIR "."
#endif

namespace
{
	bool Fail(const char* Option, const std::string& Reason, int& OutExitCode)
	{
		std::fprintf(stderr, "cindermarrow: %s: %s\n", Option, Reason.c_str());
		OutExitCode = 2;
		return false;
	}
}

bool FRunnerOptions::Parse(int Argc, const char* const* Argv, FRunnerOptions& OutOptions, int& OutExitCode)
{
	CLI::App App{"cindermarrow: plays a level headless with scripted input and reports what happened, or lists the reflected types of a package"};
	std::string ListTypesPackage;
	std::string ProjectDir = CM_DEFAULT_PROJECT_DIR;
	std::string Map;
	std::string Input;
	double Seconds = 0.0;
	int64_t Frames = 0;
	int64_t Fps = 90;
	int64_t Seed = 1;
	std::string DumpFile;
	App.add_option("--list-types", ListTypesPackage, "Print every reflected type of a package (such as /Script/Cindermarrow) and exit");
	App.add_option("--project", ProjectDir, "Project folder holding Config/ and Content/ (default: the repository's)");
	App.add_option("--map", Map, "Map to play, such as /Game/Maps/Demo or Demo (default: the project's default map)");
	App.add_option("--input", Input, "Input session to play, such as /Game/Input/Demo (default: the project's)");
	CLI::Option* SecondsOption = App.add_option("--seconds", Seconds, "Seconds of play (default 10)");
	CLI::Option* FramesOption = App.add_option("--frames", Frames, "Frames of play");
	SecondsOption->excludes(FramesOption);
	App.add_option("--fps", Fps, "Frames per second of the fixed step (default 90)");
	App.add_option("--seed", Seed, "Seed of the random generator (default 1)");
	App.add_option("--dump", DumpFile, "Write the final world as JSON to this file");
	try
	{
		App.parse(Argc, Argv);
	}
	catch (const CLI::ParseError& Error)
	{
		// Help exits with 0; every parse error with 2.
		OutExitCode = App.exit(Error) == 0 ? 0 : 2;
		return false;
	}

	if (Fps < 1 || Fps > 1000)
	{
		return Fail("--fps", "must be between 1 and 1000, got " + std::to_string(Fps), OutExitCode);
	}
	if (Seed < 0 || Seed > 0xFFFFFFFFll)
	{
		return Fail("--seed", "must be between 0 and 4294967295, got " + std::to_string(Seed), OutExitCode);
	}
	if (FramesOption->count() > 0 && Frames < 1)
	{
		return Fail("--frames", "must be at least 1, got " + std::to_string(Frames), OutExitCode);
	}
	if (SecondsOption->count() > 0 && !(Seconds > 0.0 && std::isfinite(Seconds)))
	{
		return Fail("--seconds", "must be a positive number of seconds", OutExitCode);
	}
	const double Duration = SecondsOption->count() > 0 ? Seconds : DefaultSeconds;
	const double DerivedFrames = FramesOption->count() > 0 ? static_cast<double>(Frames) : std::ceil(Duration * static_cast<double>(Fps) - 1e-9);
	if (DerivedFrames > 100000000.0)
	{
		return Fail(FramesOption->count() > 0 ? "--frames" : "--seconds", "asks for more than 100000000 frames", OutExitCode);
	}
	if (ProjectDir.empty())
	{
		return Fail("--project", "must name a folder", OutExitCode);
	}

	OutOptions.ListTypesPackage = FString(ListTypesPackage.c_str());
	OutOptions.ProjectDir = FString(ProjectDir.c_str());
	OutOptions.Map = FString(Map.c_str());
	OutOptions.Input = FString(Input.c_str());
	OutOptions.Frames = static_cast<int32>(DerivedFrames < 1.0 ? 1.0 : DerivedFrames);
	OutOptions.Fps = static_cast<int32>(Fps);
	OutOptions.Seed = static_cast<uint32>(Seed);
	OutOptions.DumpFile = FString(DumpFile.c_str());
	OutExitCode = 0;
	return true;
}
