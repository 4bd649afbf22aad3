// cindermarrow: the headless program. Starts the engine and the game module, then plays a level or lists the
// reflected types of a package.

#include "HeadlessRunner.h"
#include "LaunchEngineLoop.h"
#include "Reader/ContentError.h"
#include "RunnerOptions.h"
#include "TypeListing.h"

#include <cstdio>

int main(int Argc, char** Argv)
{
	FRunnerOptions Options;
	int ExitCode = 0;
	if (!FRunnerOptions::Parse(Argc, Argv, Options, ExitCode))
	{
		return ExitCode;
	}

	FEngineLoop EngineLoop;
	if (!EngineLoop.PreInit(TEXT("Cindermarrow")))
	{
		return 1;
	}

	if (!Options.ListTypesPackage.IsEmpty())
	{
		const TArray<FString> Lines = FTypeListing::ListPackage(Options.ListTypesPackage);
		if (Lines.Num() == 0)
		{
			std::fprintf(stderr, "cindermarrow: --list-types: no types are registered in package %s\n", *FContentError::Quote(Options.ListTypesPackage.View()));
			ExitCode = 1;
		}
		for (const FString& Line : Lines)
		{
			std::printf("%s\n", *Line);
		}
	}
	else
	{
		ExitCode = FHeadlessRunner::Run(Options);
	}
	EngineLoop.Exit();
	return ExitCode;
}
