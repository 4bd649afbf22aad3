#include "RunnerOptions.h"

// The command-line library names a member "check", which is the engine's assertion macro.
#pragma push_macro("check")
#undef check
#include <CLI/CLI.hpp>
#pragma pop_macro("check")

#include <string>

bool FRunnerOptions::Parse(int Argc, const char* const* Argv, FRunnerOptions& OutOptions, int& OutExitCode)
{
	CLI::App App{"cindermarrow: plays a level headless, or lists the reflected types of a package"};
	std::string ListTypesPackage;
	App.add_option("--list-types", ListTypesPackage, "Print every reflected type of a package (such as /Script/Cindermarrow) and exit");
	try
	{
		App.parse(Argc, Argv);
	}
	catch (const CLI::ParseError& Error)
	{
		OutExitCode = App.exit(Error);
		return false;
	}
	OutOptions.ListTypesPackage = FString(ListTypesPackage.c_str());
	OutExitCode = 0;
	return true;
}
