#pragma once

// UE_LOG with categories. Lines read "Category: Verbosity: message" (no verbosity for Log). Output goes to the
// registered sinks: standard output and error by default, and a capture that tests install.

#include "HAL/Platform.h"
#include "Logging/LogVerbosity.h"
#include "Containers/UnrealString.h"
#include "Misc/FormatArgs.h"
#include "UObject/NameTypes.h"

#include <functional>

struct FLogCategoryBase
{
	FLogCategoryBase(const TCHAR* InName, ELogVerbosity::Type InDefaultVerbosity);

	const TCHAR* GetCategoryName() const { return Name; }
	ELogVerbosity::Type GetVerbosity() const { return Verbosity; }
	void SetVerbosity(ELogVerbosity::Type V) { Verbosity = V; }
	bool IsSuppressed(ELogVerbosity::Type V) const { return V > Verbosity; }

private:
	const TCHAR* Name;
	ELogVerbosity::Type Verbosity;
};

template <ELogVerbosity::Type DefaultVerbosity, ELogVerbosity::Type CompileTimeVerbosity>
struct FLogCategory : FLogCategoryBase
{
	explicit FLogCategory(const TCHAR* InName) : FLogCategoryBase(InName, DefaultVerbosity) {}
};

/** One emitted line, as sinks receive it. */
struct FLogLine
{
	FString Category;
	ELogVerbosity::Type Verbosity = ELogVerbosity::Log;
	FString Message;
	/** "Category: Verbosity: message", the text written to the console. */
	FString Format() const;
};

namespace FLogSystem
{
	using FSink = std::function<void(const FLogLine&)>;

	/** Adds a sink; returns a handle for RemoveSink. */
	int32 AddSink(FSink Sink);
	void RemoveSink(int32 Handle);
	/** Console output on or off (the runner and tests switch it). */
	void SetConsoleEnabled(bool bEnabled);
	/** Prefix written before console lines, such as the runner's frame number. */
	void SetConsolePrefix(const FString& Prefix);
	/** Sets the verbosity of a category by name; categories that register later pick it up too. */
	void SetCategoryVerbosity(const FString& Category, ELogVerbosity::Type Verbosity);
	FLogCategoryBase* FindCategory(const FString& Category);

	void Emit(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message);
	void EmitFormatted(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, const FFormatArg* Args, size_t NumArgs);
}

#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	extern struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {} \
	} CategoryName;

#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName;

#define DECLARE_LOG_CATEGORY_CLASS(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)

#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	static struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {} \
	} CategoryName;

namespace LogPrivate
{
	template <typename... ArgTypes>
	void Log(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, const ArgTypes&... Args)
	{
		if (Verbosity != ELogVerbosity::Fatal && Category.IsSuppressed(Verbosity))
		{
			return;
		}
		const FFormatArg Erased[] = { FFormatArg(), FFormatArg(Args)... };
		FLogSystem::EmitFormatted(Category, Verbosity, Format, Erased + 1, sizeof...(Args));
	}
}

#define UE_LOG(CategoryName, Verbosity, Format, ...) \
	::LogPrivate::Log(CategoryName, ELogVerbosity::Verbosity, Format, ##__VA_ARGS__)

DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogCore, Log, All);
