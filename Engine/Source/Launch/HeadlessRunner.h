#pragma once

// FHeadlessRunner: plays a map headless at a fixed step, driven by an input session (the --input one, else the
// project's DefaultInput), and reports what happened: a timeline of events on standard output, progress on standard
// error for long runs, a summary and the hash of the final world.

#include "RunnerOptions.h"

class FHeadlessRunner
{
public:
	/** Plays the run the options describe; returns the program's exit code. */
	static int Run(const FRunnerOptions& Options);
};
