/*
 * Loads the project's two configuration files, engine first and then game, and publishes their
 * contents to the systems that use them. Both loaders share a helper that opens a file, parses it
 * and checks its "Type"; each then reads into locals and assigns shared state only once its checks
 * have passed. Collision is the exception: its reader installs its own result, so it runs as the
 * last check. The game document also stays in a file-scope pointer, so that later messages about a
 * setting can still point at its place in the file.
 */
#include "Config/ConfigLoader.h"

#include "Config/CollisionConfig.h"
#include "Config/EngineSettings.h"
#include "Config/InputConfig.h"
#include "Config/NavigationConfig.h"
#include "Config/PhysicsConfig.h"
#include "Engine/GameInstance.h"
#include "GameFramework/GameModeBase.h"
#include "GameMapsSettings.h"
#include "Json/JsonValue.h"
#include "Logging/LogMacros.h"
#include "Paths/ProjectPaths.h"
#include "PhysicsEngine/PhysicsSettings.h"
#include "Reader/ContentError.h"
#include "Reader/ContentReader.h"

#include <memory>
#include <utility>
#include <vector>

namespace
{
	/** The game configuration last read, for messages about its settings once the run uses them. */
	std::shared_ptr<const FJsonValue> GGameConfig;

	/** Reads a config file and checks its "Type". */
	std::shared_ptr<const FJsonValue> ReadConfigFile(const FProjectPaths& Paths, const FString& Name, const FString& Type, FString& OutError)
	{
		FContentFile File;
		std::shared_ptr<const FJsonValue> Document;
		if (!Paths.OpenConfig(Name, File, OutError) || !File.ReadDocument(Document, OutError))
		{
			return nullptr;
		}
		const FContentReader Reader(OutError);
		FContentObject Root;
		// No list of allowed keys is given here because the helper serves both files; each loader
		// reads the root again with its own list.
		if (!Reader.Read(*Document).ReadObject(Root, "an object with a \"Type\""))
		{
			return nullptr;
		}
		if (!Root.Has("Type"))
		{
			Root.Fail("missing key \"Type\" (\"" + Type + "\")");
			return nullptr;
		}
		const FJsonValue& TypeValue = Root.Required("Type").GetJson();
		if (!TypeValue.IsString() || !FString(TypeValue.AsString()).Equals(Type))
		{
			// AsString is called only on a string, so a wrong string is quoted as written, while a
			// number or an array is reported by the name of its kind.
			const FString Found = TypeValue.IsString() ? FContentError::Quote(TypeValue.AsString()) : FString(TypeValue.GetKindName());
			Root.Required("Type").Fail("expected \"" + Type + "\", found " + Found);
			return nullptr;
		}
		return Document;
	}

	/** An existing content file of a "/Game/..." path, as the run will open it later. */
	bool CheckAssetPath(const FProjectPaths& Paths, const FContentValue& Value, FString& OutPath)
	{
		FContentPath Parsed;
		if (!Value.ReadAssetPath(Parsed))
		{
			return false;
		}
		// A path that was left out counts as success, and OutPath keeps the caller's value, which
		// is empty for both callers.
		if (!Value.IsPresent())
		{
			return true;
		}
		// The file is opened only to prove that it can be, and is dropped on return. Its error
		// goes to a separate Reason so that Value.Fail can report it at the setting that names the
		// asset.
		FContentFile File;
		FString Reason;
		if (!Paths.OpenAsset(Parsed, File, Reason))
		{
			return Value.Fail(Reason);
		}
		OutPath = Parsed.PackageName;
		return true;
	}
}

bool FConfigLoader::LoadProjectConfig(const FString& ProjectDir, FString& OutError)
{
	FProjectPaths Paths;
	// The order matters: by the time the game file is read, the engine settings are already in
	// effect, and they stay so if the game file then fails.
	return FProjectPaths::Open(ProjectDir, Paths, OutError) && LoadEngineConfig(Paths, OutError) && LoadGameConfig(Paths, OutError);
}

bool FConfigLoader::LoadEngineConfig(const FProjectPaths& Paths, FString& OutError)
{
	std::shared_ptr<const FJsonValue> Document = ReadConfigFile(Paths, "DefaultEngine", "EngineConfig", OutError);
	if (!Document)
	{
		return false;
	}
	const FContentReader Reader(OutError);
	FContentObject Root;
	if (!Reader.Read(*Document).ReadObject(Root, "an object", "the engine configuration", { "Type", "Collision", "Physics", "Navigation", "Input", "Log" }))
	{
		return false;
	}
	// Checks that each section is an object, whether or not a reader below looks inside it. "Type"
	// is skipped because it is a string.
	const bool bSectionsRead = Root.ForEachMember([](const FJsonMember& Member, const FContentValue& Section)
	{
		FContentObject Unused;
		return Member.Key == "Type" || Section.ReadObject(Unused, "an object");
	});
	FContentObject Log;
	if (!bSectionsRead || !Root.Optional("Log").ReadObject(Log, "an object"))
	{
		return false;
	}
	// Verbosities are collected here and applied at the end, so an error in a later category or
	// section leaves the log as it was.
	std::vector<std::pair<FString, ELogVerbosity::Type>> Verbosities;
	const bool bLogRead = Log.ForEachMember([&](const FJsonMember& Category, const FContentValue& Value)
	{
		if (!FLogSystem::FindCategory(FString(Category.Key)))
		{
			// The error is placed at the key, since the category name is what is wrong and not its
			// verbosity.
			return Log.FailAtKey(Category, "unknown log category " + FContentError::Quote(Category.Key));
		}
		ELogVerbosity::Type Verbosity = ELogVerbosity::Log;
		const bool bRead = Value.ReadEnum(Verbosity, {
				{ TEXT("NoLogging"), ELogVerbosity::NoLogging }, { TEXT("Fatal"), ELogVerbosity::Fatal }, { TEXT("Error"), ELogVerbosity::Error },
				{ TEXT("Warning"), ELogVerbosity::Warning }, { TEXT("Display"), ELogVerbosity::Display }, { TEXT("Log"), ELogVerbosity::Log },
				{ TEXT("Verbose"), ELogVerbosity::Verbose }, { TEXT("VeryVerbose"), ELogVerbosity::VeryVerbose }, { TEXT("All"), ELogVerbosity::All } },
			"a verbosity (NoLogging, Fatal, Error, Warning, Display, Log, Verbose, VeryVerbose or All)");
		if (bRead)
		{
			Verbosities.emplace_back(FString(Category.Key), Verbosity);
		}
		return bRead;
	});
	FInputMappings InputMappings;
	if (!bLogRead || !FInputConfig::ReadEngineConfig(*Document, InputMappings, OutError))
	{
		return false;
	}
	FNavMeshBuildSettings Navigation;
	if (!FNavigationConfig::ReadEngineConfig(*Document, Navigation, OutError))
	{
		return false;
	}
	FPhysicsSettings Physics;
	if (!FPhysicsConfig::Read(*Document, Physics, OutError))
	{
		return false;
	}
	// Unlike the readers above, this call also installs what it reads. It has to stay the last
	// step that can fail: a check placed after it could reject the file with the new collision
	// settings already in force.
	if (!FCollisionConfig::Load(*Document, OutError))
	{
		return false;
	}
	FNavigationConfig::Install(Navigation);
	FInputConfig::Install(MoveTemp(InputMappings));
	FPhysicsConfig::Install(Physics);
	for (const auto& [Category, Verbosity] : Verbosities)
	{
		FLogSystem::SetCategoryVerbosity(Category, Verbosity);
	}
	// The name is copied out first because the next call moves Document away and leaves it null.
	const FString FileName(Document->GetLocation().GetFile());
	FEngineSettings::Get().SetSections(MoveTemp(Document), FileName);
	return true;
}

bool FConfigLoader::LoadGameConfig(const FProjectPaths& Paths, FString& OutError)
{
	const std::shared_ptr<const FJsonValue> Document = ReadConfigFile(Paths, "DefaultGame", "GameConfig", OutError);
	if (!Document)
	{
		return false;
	}
	const FContentReader Reader(OutError);
	FContentObject Root;
	// These start out null or empty and are assigned below even when their key is absent, so
	// loading a file without "GameMode" clears the mode set by an earlier one.
	UClass* GameMode = nullptr;
	UClass* GameInstance = nullptr;
	FString DefaultMap;
	FString DefaultInput;
	// The chain stops at the first failure, so one error is reported and the settings object is
	// still untouched. An explicit null is treated as left out for the two classes only, not for
	// the two paths.
	if (!Reader.Read(*Document).ReadObject(Root, "an object", "the game configuration", { "Type", "GameMode", "GameInstance", "DefaultMap", "DefaultInput" }) ||
		!Root.Optional("GameMode").NullAsLeftOut().ReadClass(GameMode, AGameModeBase::StaticClass()) ||
		!Root.Optional("GameInstance").NullAsLeftOut().ReadClass(GameInstance, UGameInstance::StaticClass()) ||
		!CheckAssetPath(Paths, Root.Optional("DefaultMap"), DefaultMap) ||
		!CheckAssetPath(Paths, Root.Optional("DefaultInput"), DefaultInput))
	{
		return false;
	}
	UGameMapsSettings* Settings = UGameMapsSettings::Get();
	Settings->GlobalDefaultGameMode = GameMode;
	Settings->GameInstanceClass = GameInstance;
	Settings->GameDefaultMap = DefaultMap;
	Settings->DefaultInputSession = DefaultInput;
	// Replaced only on success, so after a failed load GameSettingError still refers to the
	// document whose values are in use.
	GGameConfig = Document;
	return true;
}

FString FConfigLoader::GameSettingError(const FString& Key, const FString& Message)
{
	if (!GGameConfig)
	{
		// With no game configuration loaded there is no position to give, so the message carries
		// just the key, as in "DefaultMap: Message".
		return Key + ": " + Message;
	}
	const FJsonValue* Value = GGameConfig->Find(Key.View());
	return FContentError::At(Value ? *Value : *GGameConfig, Key, Message);
}
