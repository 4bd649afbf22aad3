/*
 * Turns the command line into run settings in three stages: the CLI library collects the arguments
 * as text, the numbers are converted and range-checked, and only then is the caller's options
 * structure filled in. Bad values go through one helper that prints the reason, sets the exit code
 * and returns false, so a check can report and leave in one statement. Since the output is written
 * last, a failed parse leaves the options as they were and changes only the exit code.
 */
#include "RunnerOptions.h"

#include "Reader/ContentError.h"

// The command-line library names a member "check", which is the engine's assertion macro.
#pragma push_macro("check")
#undef check
#include <CLI/CLI.hpp>
#pragma pop_macro("check")

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <system_error>

#ifndef CM_DEFAULT_PROJECT_DIR
// Used when the build does not define a project folder: the default is then relative to the
// working directory.
#define CM_DEFAULT_PROJECT_DIR "."
#endif

namespace
{
	bool Fail(const char* Option, const FString& Reason, int& OutExitCode)
	{
		std::fprintf(stderr, "cindermarrow: %s: %s\n", Option, *Reason);
		OutExitCode = 2;
		return false;
	}

	/** Text as the whole of a number, or nothing: no sign '+', no spaces, nothing after it. */
	template <typename NumberType>
	bool ParseWhole(const std::string& Text, NumberType& Out)
	{
		const std::from_chars_result Result = std::from_chars(Text.data(), Text.data() + Text.size(), Out);
		// from_chars stops at the first character it cannot use and still reports success, so the
		// end pointer must be checked too: "90x" parses as 90 but leaves "x" behind and is
		// refused.
		return !Text.empty() && Result.ec == std::errc() && Result.ptr == Text.data() + Text.size();
	}

	/** Reads an integer option given as Text within [Min, Max]; false after reporting it. */
	bool ReadInteger(const char* Option, const std::string& Text, int64_t Min, int64_t Max, const FString& Why, int64_t& Out, int& OutExitCode)
	{
		const FString Range = FString::Printf(TEXT("from %lld to %lld"), static_cast<long long>(Min), static_cast<long long>(Max));
		if (!ParseWhole(Text, Out))
		{
			return Fail(Option, "expected a whole number " + Range + ", got " + FContentError::Quote(Text), OutExitCode);
		}
		if (Out < Min || Out > Max)
		{
			return Fail(Option, "must be " + Range + Why + ", got " + FString(Text), OutExitCode);
		}
		return true;
	}
}

bool FRunnerOptions::Parse(int Argc, const char* const* Argv, FRunnerOptions& OutOptions, int& OutExitCode)
{
	CLI::App App{"cindermarrow: plays a level headless with scripted input and reports what happened, or lists the reflected types of a package"};
	std::string ListTypesPackage;
	std::string ProjectDir = CM_DEFAULT_PROJECT_DIR;
	std::string Map;
	std::string Input;
	// Numbers are taken as text and read here, so that an empty or partial number is an error rather than a 0.
	std::string SecondsText;
	std::string FramesText;
	std::string FpsText = "90";
	std::string SeedText = "1";
	std::string DumpFile;
	App.add_option("--list-types", ListTypesPackage, "Print every reflected type of a package (such as /Script/Cindermarrow) and exit");
	App.add_option("--project", ProjectDir, "Project folder holding Config/ and Content/ (default: the repository's)");
	App.add_option("--map", Map, "Map to play, such as /Game/Maps/Demo or Demo (default: the project's default map)");
	App.add_option("--input", Input, "Input session to play, such as /Game/Input/Demo (default: the project's)");
	CLI::Option* SecondsOption = App.add_option("--seconds", SecondsText, "Seconds of play (default 10)");
	CLI::Option* FramesOption = App.add_option("--frames", FramesText, "Frames of play");
	// Giving both options is a parse error, so below at most one of the two has a nonzero count.
	SecondsOption->excludes(FramesOption);
	App.add_option("--fps", FpsText, "Frames per second of the fixed step (default 90)");
	App.add_option("--seed", SeedText, "Seed of the random generator (default 1)");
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

	// A step longer than the engine's longest frame would be cut short: the run would play less time than asked.
	const int64_t MinFps = static_cast<int64_t>(std::ceil(1.0 / MaxFrameSeconds - 1e-9));
	const FString FpsWhy = FString::Printf(TEXT(" (the engine plays at most %g s a frame)"), MaxFrameSeconds);
	int64_t Fps = 0;
	int64_t Seed = 0;
	int64_t Frames = 0;
	// MinFps is ceil(1 / 0.4 - 1e-9) = ceil(2.5) = 3, so rates from 3 to 1000 pass. The seed's
	// upper bound is the largest uint32, which keeps the later narrowing lossless.
	if (!ReadInteger("--fps", FpsText, MinFps, 1000, FpsWhy, Fps, OutExitCode) ||
		!ReadInteger("--seed", SeedText, 0, 0xFFFFFFFFll, FString(), Seed, OutExitCode))
	{
		return false;
	}
	if (FramesOption->count() > 0 && !ParseWhole(FramesText, Frames))
	{
		return Fail("--frames", "expected a whole number of frames, got " + FContentError::Quote(FramesText), OutExitCode);
	}
	if (FramesOption->count() > 0 && Frames < 1)
	{
		return Fail("--frames", "must be at least 1, got " + FString(FramesText), OutExitCode);
	}
	double Seconds = 0.0;
	// from_chars also accepts "inf" and "nan" for a double: a NaN fails the > 0 comparison, and
	// isfinite refuses infinity.
	if (SecondsOption->count() > 0 && !(ParseWhole(SecondsText, Seconds) && Seconds > 0.0 && std::isfinite(Seconds)))
	{
		return Fail("--seconds", "must be a positive number of seconds, got " + FContentError::Quote(SecondsText), OutExitCode);
	}
	const double Duration = SecondsOption->count() > 0 ? Seconds : DefaultSeconds;
	// A partial frame rounds up: 0.55 s at 90 fps is 49.5, so 50 frames. The small subtraction
	// absorbs floating-point error: 1.1 * 90 comes out just above 99 and would otherwise give 100
	// frames.
	const double DerivedFrames = FramesOption->count() > 0 ? static_cast<double>(Frames) : std::ceil(Duration * static_cast<double>(Fps) - 1e-9);
	// Compared while still a double, because the conversion to int32 below is undefined for values
	// that do not fit.
	if (DerivedFrames > 100000000.0)
	{
		return Fail(FramesOption->count() > 0 ? "--frames" : "--seconds", "asks for more than 100000000 frames", OutExitCode);
	}
	if (ProjectDir.empty())
	{
		return Fail("--project", "must name a folder", OutExitCode);
	}

	OutOptions.ListTypesPackage = FString(ListTypesPackage);
	OutOptions.ProjectDir = FString(ProjectDir);
	OutOptions.Map = FString(Map);
	OutOptions.Input = FString(Input);
	// A tiny duration can round to 0 frames once 1e-9 is taken off, such as 1e-12 s at 90 fps; a
	// run has at least one frame.
	OutOptions.Frames = static_cast<int32>(DerivedFrames < 1.0 ? 1.0 : DerivedFrames);
	OutOptions.Fps = static_cast<int32>(Fps);
	OutOptions.Seed = static_cast<uint32>(Seed);
	OutOptions.DumpFile = FString(DumpFile);
	OutExitCode = 0;
	return true;
}
