/*
 * Holds the current source and the fallback generator as function-local statics, so draws work
 * even during static initialisation. Installed sources are only pointed to and must outlive their
 * use.
 */
#include "Math/RandomSource.h"

namespace
{
	FRandomSource*& CurrentSource()
	{
		static FRandomSource* Source = nullptr;
		return Source;
	}
}

namespace FRandomContext
{
	FMsvcRandom& GetProgramSource()
	{
		static FMsvcRandom Program(1);
		return Program;
	}

	FRandomSource& Get()
	{
		FRandomSource* Source = CurrentSource();
		return Source ? *Source : GetProgramSource();
	}

	FRandomSource* Set(FRandomSource* Source)
	{
		FRandomSource* Previous = CurrentSource();
		CurrentSource() = Source;
		return Previous;
	}
}
