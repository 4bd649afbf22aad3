/*
 * Ends the process when a check fails, but only logs a failed ensure and lets the caller go on.
 */
#include "Misc/AssertionMacros.h"

#include "Logging/LogMacros.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace CoreAssert
{
	void Fail(const char* Expr, const char* File, int Line, const char* Message)
	{
		// Pending normal output goes out first, because abort need not flush stdio buffers.
		std::fflush(stdout);
		std::fprintf(stderr, "Assertion failed: %s [%s:%d]%s%s\n", Expr, File, Line, Message ? " " : "", Message ? Message : "");
		std::fflush(stderr);
		std::abort();
	}

	void FailFormat(const char* Expr, const char* File, int Line, const char* Format, ...)
	{
		char Buffer[2048];
		va_list Args;
		va_start(Args, Format);
		// A message longer than 2047 characters is cut, leaving room for the terminator.
		std::vsnprintf(Buffer, sizeof(Buffer), Format, Args);
		va_end(Args);
		Fail(Expr, File, Line, Buffer);
	}

	bool EnsureFailed(const char* Expr, const char* File, int Line, const char* Message)
	{
		UE_LOG(LogCore, Error, "Ensure condition failed: %s [%s:%d] %s", Expr, File, Line, Message ? Message : "");
		return false;
	}
}
