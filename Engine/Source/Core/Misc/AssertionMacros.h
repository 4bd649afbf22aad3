#pragma once

// Invariant checks of the stand-in: check/verify abort, ensure logs once per call site and returns the condition.

#include "HAL/Platform.h"

namespace CoreAssert
{
	/** Prints the failed expression with its location and aborts the process. */
	[[noreturn]] void Fail(const char* Expr, const char* File, int Line, const char* Message = nullptr);
	/** Formats a printf-style message for checkf, then fails. */
	[[noreturn]] void FailFormat(const char* Expr, const char* File, int Line, const char* Format, ...) __attribute__((format(printf, 4, 5)));
	/** Logs a failed ensure as an Error; returns false. */
	bool EnsureFailed(const char* Expr, const char* File, int Line, const char* Message);
}

#define check(expr) ((expr) ? (void)0 : ::CoreAssert::Fail(#expr, __FILE__, __LINE__))
#define checkf(expr, fmt, ...) ((expr) ? (void)0 : ::CoreAssert::FailFormat(#expr, __FILE__, __LINE__, fmt, ##__VA_ARGS__))
#define checkNoEntry() ::CoreAssert::Fail("unreachable code", __FILE__, __LINE__)
#define verify(expr) check(expr)
#define verifyf(expr, fmt, ...) checkf(expr, fmt, ##__VA_ARGS__)

#define ensure(expr) ([&]() -> bool { static bool bFired = false; const bool bOk = static_cast<bool>(expr); \
	if (!bOk && !bFired) { bFired = true; ::CoreAssert::EnsureFailed(#expr, __FILE__, __LINE__, nullptr); } return bOk; }())
#define ensureMsgf(expr, msg, ...) ([&]() -> bool { static bool bFired = false; const bool bOk = static_cast<bool>(expr); \
	if (!bOk && !bFired) { bFired = true; ::CoreAssert::EnsureFailed(#expr, __FILE__, __LINE__, msg); } return bOk; }())

/** Marks a virtual that subclasses are expected to override; the base reports the call. */
#define PURE_VIRTUAL(Func, ...) { ::CoreAssert::Fail("pure virtual not implemented: " #Func, __FILE__, __LINE__); __VA_ARGS__ }
