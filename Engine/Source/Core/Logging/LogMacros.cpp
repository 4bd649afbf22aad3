/*
 * Keeps the process-wide log state and delivers each emitted line to the console and the
 * registered sinks. Categories add themselves to that state when constructed and take any
 * verbosity already set for their name. UE_LOG filters by verbosity before it formats, so Emit
 * delivers whatever reaches it. A Fatal line ends the process once it has been delivered.
 */
#include "Logging/LogMacros.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

DEFINE_LOG_CATEGORY(LogTemp);
DEFINE_LOG_CATEGORY(LogCore);

namespace
{
	struct FLogState
	{
		std::vector<std::pair<int32, FLogSystem::FSink>> Sinks;
		int32 NextHandle = 1;
		bool bConsole = true;
		FString Prefix;
		std::vector<FLogCategoryBase*> Categories;
		// Keyed by FString, so category names match without regard to ASCII case.
		std::map<FString, ELogVerbosity::Type> Overrides;
	};

	FLogState& GetState()
	{
		// Built on first use, because categories are globals whose constructors may run before
		// this file's own globals are initialised.
		static FLogState State;
		return State;
	}
}

const TCHAR* ELogVerbosity::ToString(Type Verbosity)
{
	switch (Verbosity)
	{
	case NoLogging: return "NoLogging";
	case Fatal: return "Fatal";
	case Error: return "Error";
	case Warning: return "Warning";
	case Display: return "Display";
	case Log: return "Log";
	case Verbose: return "Verbose";
	case VeryVerbose: return "VeryVerbose";
	}
	return nullptr;
}

FLogCategoryBase::FLogCategoryBase(const TCHAR* InName, ELogVerbosity::Type InDefaultVerbosity) : Name(InName), Verbosity(InDefaultVerbosity)
{
	FLogState& State = GetState();
	// The raw pointer stays in the list, so a category must outlive every later lookup or
	// verbosity change.
	State.Categories.push_back(this);
	const auto It = State.Overrides.find(FString(InName));
	if (It != State.Overrides.end())
	{
		Verbosity = It->second;
	}
}

FString FLogLine::Format() const
{
	if (Verbosity == ELogVerbosity::Log)
	{
		return Category + ": " + Message;
	}
	return Category + ": " + ELogVerbosity::ToString(Verbosity) + ": " + Message;
}

namespace FLogSystem
{
	int32 AddSink(FSink Sink)
	{
		FLogState& State = GetState();
		// Handles count up from 1 and are not reused, so a stale handle cannot remove a newer
		// sink.
		const int32 Handle = State.NextHandle++;
		State.Sinks.emplace_back(Handle, std::move(Sink));
		return Handle;
	}

	void RemoveSink(int32 Handle)
	{
		auto& Sinks = GetState().Sinks;
		for (auto It = Sinks.begin(); It != Sinks.end(); ++It)
		{
			if (It->first == Handle)
			{
				Sinks.erase(It);
				// Erasing invalidates the iterator, so the loop must stop here.
				return;
			}
		}
	}

	void SetConsoleEnabled(bool bEnabled) { GetState().bConsole = bEnabled; }
	void SetConsolePrefix(const FString& Prefix) { GetState().Prefix = Prefix; }

	void SetCategoryVerbosity(const FString& Category, ELogVerbosity::Type Verbosity)
	{
		FLogState& State = GetState();
		// Stored even when no category matches yet; the constructor reads it for later ones.
		State.Overrides[Category] = Verbosity;
		for (FLogCategoryBase* C : State.Categories)
		{
			if (Category == C->GetCategoryName())
			{
				// The loop carries on after a match, as static categories in different source
				// files can share a name.
				C->SetVerbosity(Verbosity);
			}
		}
	}

	FLogCategoryBase* FindCategory(const FString& Category)
	{
		for (FLogCategoryBase* C : GetState().Categories)
		{
			if (Category == C->GetCategoryName())
			{
				return C;
			}
		}
		return nullptr;
	}

	void Emit(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message)
	{
		FLogState& State = GetState();
		FLogLine Line;
		Line.Category = Category.GetCategoryName();
		Line.Verbosity = Verbosity;
		Line.Message = Message;
		if (State.bConsole)
		{
			const FString Text = State.Prefix + Line.Format();
			FILE* Stream = Verbosity <= ELogVerbosity::Warning ? stderr : stdout;
			std::fprintf(Stream, "%s\n", *Text);
		}
		// Sinks may add or remove sinks; walk a copy.
		const auto Sinks = State.Sinks;
		// A sink removed during this loop still gets the current line, and one added gets only
		// later lines.
		for (const auto& Sink : Sinks)
		{
			Sink.second(Line);
		}
		if (Verbosity == ELogVerbosity::Fatal)
		{
			// abort does not promise to flush stdio buffers, so pending output is written first.
			std::fflush(stdout);
			std::fflush(stderr);
			std::abort();
		}
	}

	void EmitFormatted(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, const FFormatArg* Args, size_t NumArgs)
	{
		Emit(Category, Verbosity, FStringFormatAccess::Format(Format, Args, NumArgs));
	}
}
