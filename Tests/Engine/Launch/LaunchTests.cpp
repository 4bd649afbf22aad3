// Start-up: module registration, the missing-module message, and the type listing the program prints.

#include "LaunchEngineLoop.h"
#include "Misc/App.h"
#include "Modules/ModuleManager.h"
#include "TypeListing.h"

#include "Support/LogCapture.h"

#include <gtest/gtest.h>

TEST(Launch, GameModuleIsThePrimaryModuleWithDefaultBehaviour)
{
	FEngineLoop EngineLoop;
	// PreInit loads the modules, so the lookups below depend on its success; hence the ASSERT.
	ASSERT_TRUE(EngineLoop.PreInit(TEXT("Cindermarrow")));

	IModuleInterface* Module = FModuleManager::Get().GetModule(FName("Cindermarrow"));
	ASSERT_NE(Module, nullptr);
	EXPECT_TRUE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
	EXPECT_EQ(FApp::GetProjectName(), FString("Cindermarrow"));
	// The same start-up also loads the engine's own modules, and none of these may call itself a
	// game module.
	for (const char* EngineModule : {"Core", "CoreUObject", "Engine", "AIModule"})
	{
		EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(FName(EngineModule))) << EngineModule;
		EXPECT_FALSE(FModuleManager::Get().GetModule(FName(EngineModule))->IsGameModule()) << EngineModule;
	}
}

TEST(Launch, MissingGameModuleIsReportedWithTheEngineMessage)
{
	// The capture has to exist before PreInit runs, or the error would be logged with nobody
	// listening.
	FLogCapture Log;
	FEngineLoop EngineLoop;
	EXPECT_FALSE(EngineLoop.PreInit(TEXT("NoSuchGame")));
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Error,
		TEXT("The game module 'NoSuchGame' could not be found. Please ensure that this module exists and that it is compiled.")));
}

TEST(Launch, TypeListingPrintsEveryKindSorted)
{
	const TArray<FString> Lines = FTypeListing::ListPackage(TEXT("/Script/ReflectionTestTypes"));
	// Compares whole lines, so the kind, the path, the parent class and the enum values must all
	// match exactly.
	auto Has = [&](const char* Expected) {
		for (const FString& Line : Lines)
		{
			if (Line == FString(Expected))
			{
				return true;
			}
		}
		return false;
	};
	EXPECT_TRUE(Has("class /Script/ReflectionTestTypes.TestObject : /Script/CoreUObject.Object"));
	EXPECT_TRUE(Has("class /Script/ReflectionTestTypes.TestDerived : /Script/ReflectionTestTypes.TestObject"));
	EXPECT_TRUE(Has("class /Script/ReflectionTestTypes.TestGreeter : /Script/CoreUObject.Interface"));
	EXPECT_TRUE(Has("struct /Script/ReflectionTestTypes.TestInner"));
	EXPECT_TRUE(Has("enum /Script/ReflectionTestTypes.ETestMood Calm=0 Angry=5 Sleepy=6"));
	EXPECT_TRUE(Has("delegate /Script/ReflectionTestTypes.TestSignal__DelegateSignature"));
	// A strict comparison of neighbours proves two things: the lines are sorted and no line
	// appears twice.
	for (int32 Index = 1; Index < Lines.Num(); ++Index)
	{
		EXPECT_LT(Lines[Index - 1].View(), Lines[Index].View());
	}
	// An unknown package gives an empty list.
	EXPECT_EQ(FTypeListing::ListPackage(TEXT("/Script/NoSuchPackage")).Num(), 0);
}
