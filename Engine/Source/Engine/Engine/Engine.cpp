/*
 * Defines the global engine pointer and resolves a context object to its world by asking the
 * object itself. The error mode only picks what is logged; a failed lookup returns null in every
 * mode.
 */
#include "Engine/Engine.h"

#include "Engine/World.h"
#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogEngine, Log, All);

UEngine* GEngine = nullptr;

UWorld* UEngine::GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const
{
	if (!Object)
	{
		if (ErrorMode == EGetWorldErrorMode::LogAndReturnNull)
		{
			UE_LOG(LogEngine, Warning, TEXT("GetWorldFromContextObject: no context object was given"));
		}
		else if (ErrorMode == EGetWorldErrorMode::Assert)
		{
			// Despite the mode's name nothing halts here: the error is logged and null returned.
			UE_LOG(LogEngine, Error, TEXT("GetWorldFromContextObject: no context object was given"));
		}
		return nullptr;
	}
	UWorld* World = Object->GetWorld();
	if (!World)
	{
		if (ErrorMode == EGetWorldErrorMode::LogAndReturnNull)
		{
			UE_LOG(LogEngine, Warning, TEXT("GetWorldFromContextObject: %s is in no world"), *Object->GetName());
		}
		else if (ErrorMode == EGetWorldErrorMode::Assert)
		{
			UE_LOG(LogEngine, Error, TEXT("GetWorldFromContextObject: %s is in no world"), *Object->GetName());
		}
	}
	return World;
}
