#include "Config/ConfigLoader.h"

#include "Assets/ContentSyntax.h"
#include "Config/CollisionConfig.h"
#include "Config/EngineSettings.h"
#include "Config/PhysicsConfig.h"
#include "Engine/GameInstance.h"
#include "GameFramework/GameModeBase.h"
#include "GameMapsSettings.h"
#include "Json/JsonError.h"
#include "Json/JsonGrammar.h"
#include "Json/JsonReader.h"
#include "Logging/LogMacros.h"
#include "Paths/ProjectPaths.h"
#include "PhysicsEngine/PhysicsSettings.h"

#include <memory>
#include <utility>
#include <vector>

namespace
{
	/** Reads a config file and checks its "Type". */
	std::shared_ptr<const FJsonValue> ReadConfigFile(const FProjectPaths& Paths, std::string_view Name, std::string_view Type, FString& OutError)
	{
		const TJsonResult<FContentFile> File = Paths.ResolveConfig(Name);
		if (!File)
		{
			OutError = FString(File.GetError());
			return nullptr;
		}
		TJsonResult<FJsonValue> Read = FJsonReader::ReadFile(File.GetValue().FilePath, File.GetValue().DisplayName);
		if (!Read)
		{
			OutError = FString(Read.GetError());
			return nullptr;
		}
		auto Document = std::make_shared<const FJsonValue>(MoveTemp(Read).GetValue());
		if (!Document->IsObject())
		{
			OutError = FString(FJsonError::WrongKind(*Document, "an object with a \"Type\""));
			return nullptr;
		}
		const FJsonValue* TypeValue = Document->Find("Type");
		if (!TypeValue)
		{
			OutError = FString(FJsonError::At(*Document, "missing key \"Type\" (\"" + std::string(Type) + "\")"));
			return nullptr;
		}
		if (!TypeValue->IsString() || TypeValue->AsString() != Type)
		{
			const std::string Found = TypeValue->IsString() ? FJsonGrammar::Quote(TypeValue->AsString()) : std::string(TypeValue->GetKindName());
			OutError = FString(FJsonError::At(*TypeValue, "Type: expected \"" + std::string(Type) + "\", found " + Found));
			return nullptr;
		}
		return Document;
	}

	bool ParseVerbosity(const std::string& Text, ELogVerbosity::Type& OutVerbosity)
	{
		static const std::pair<const char*, ELogVerbosity::Type> Names[] = {
			{ "NoLogging", ELogVerbosity::NoLogging }, { "Fatal", ELogVerbosity::Fatal }, { "Error", ELogVerbosity::Error },
			{ "Warning", ELogVerbosity::Warning }, { "Display", ELogVerbosity::Display }, { "Log", ELogVerbosity::Log },
			{ "Verbose", ELogVerbosity::Verbose }, { "VeryVerbose", ELogVerbosity::VeryVerbose }, { "All", ELogVerbosity::All },
		};
		for (const auto& [Name, Verbosity] : Names)
		{
			if (Text == Name)
			{
				OutVerbosity = Verbosity;
				return true;
			}
		}
		return false;
	}

	/** An existing content file of a "/Game/..." path, as the run will open it later. */
	bool CheckAssetPath(const FProjectPaths& Paths, const FJsonValue& Value, const FString& Label, FString& OutPath, FString& OutError)
	{
		if (!FContentSyntax::CheckKind(Value, EJsonKind::String, Label, "an asset path", OutError))
		{
			return false;
		}
		const TJsonResult<FContentPath> Parsed = FContentPath::Parse(Value.AsString());
		if (!Parsed || !Parsed.GetValue().IsAsset())
		{
			OutError = FContentSyntax::ErrorAt(Value, Label, Parsed ? FString(FJsonGrammar::Quote(Value.AsString())) + " is not a content path (\"/Game/...\")" : FString(Parsed.GetError()));
			return false;
		}
		const TJsonResult<FContentFile> File = Paths.ResolveAsset(Parsed.GetValue());
		if (!File)
		{
			OutError = FContentSyntax::ErrorAt(Value, Label, FString(File.GetError()));
			return false;
		}
		OutPath = FString(Parsed.GetValue().PackageName);
		return true;
	}

	/** A class of the given base, or null when the value is null. */
	bool ReadOptionalClass(const FJsonValue* Value, const FString& Label, const UClass* Base, UClass*& OutClass, FString& OutError)
	{
		OutClass = nullptr;
		if (!Value || Value->IsNull())
		{
			return true;
		}
		OutClass = FContentSyntax::ReadClass(*Value, Label, Base, OutError);
		return OutClass != nullptr;
	}
}

bool FConfigLoader::LoadProjectConfig(const FString& ProjectDir, FString& OutError)
{
	const TJsonResult<FProjectPaths> Paths = FProjectPaths::Open(ProjectDir.ToStdString());
	if (!Paths)
	{
		OutError = FString(Paths.GetError());
		return false;
	}
	return LoadEngineConfig(Paths.GetValue(), OutError) && LoadGameConfig(Paths.GetValue(), OutError);
}

bool FConfigLoader::LoadEngineConfig(const FProjectPaths& Paths, FString& OutError)
{
	std::shared_ptr<const FJsonValue> Document = ReadConfigFile(Paths, "DefaultEngine", "EngineConfig", OutError);
	if (!Document)
	{
		return false;
	}
	if (!FContentSyntax::CheckKeys(*Document, { "Type", "Collision", "Physics", "Navigation", "Input", "Log" }, "the engine configuration", OutError))
	{
		return false;
	}
	std::vector<std::pair<FString, ELogVerbosity::Type>> Verbosities;
	for (const FJsonMember& Member : Document->GetMembers())
	{
		if (Member.Key == "Type")
		{
			continue;
		}
		if (!FContentSyntax::CheckKind(Member.Value, EJsonKind::Object, FString(Member.Key), "an object", OutError))
		{
			return false;
		}
		if (Member.Key != "Log")
		{
			continue;
		}
		for (const FJsonMember& Category : Member.Value.GetMembers())
		{
			const FString Label = "Log." + FString(Category.Key);
			if (!FLogSystem::FindCategory(FString(Category.Key)))
			{
				OutError = FContentSyntax::ErrorAtKey(Category, "unknown log category " + FString(FJsonGrammar::Quote(Category.Key)));
				return false;
			}
			ELogVerbosity::Type Verbosity = ELogVerbosity::Log;
			if (!Category.Value.IsString() || !ParseVerbosity(Category.Value.AsString(), Verbosity))
			{
				OutError = FContentSyntax::ErrorAt(Category.Value, Label, "expected a verbosity (NoLogging, Fatal, Error, Warning, Display, Log, Verbose, VeryVerbose or All)");
				return false;
			}
			Verbosities.emplace_back(FString(Category.Key), Verbosity);
		}
	}
	FPhysicsSettings Physics;
	if (!FPhysicsConfig::Read(*Document, Physics, OutError))
	{
		return false;
	}
	if (!FCollisionConfig::Load(*Document, OutError))
	{
		return false;
	}
	FPhysicsConfig::Install(Physics);
	for (const auto& [Category, Verbosity] : Verbosities)
	{
		FLogSystem::SetCategoryVerbosity(Category, Verbosity);
	}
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
	if (!FContentSyntax::CheckKeys(*Document, { "Type", "GameMode", "GameInstance", "DefaultMap", "DefaultInput" }, "the game configuration", OutError))
	{
		return false;
	}
	UClass* GameMode = nullptr;
	UClass* GameInstance = nullptr;
	FString DefaultMap;
	FString DefaultInput;
	if (!ReadOptionalClass(Document->Find("GameMode"), "GameMode", AGameModeBase::StaticClass(), GameMode, OutError) ||
		!ReadOptionalClass(Document->Find("GameInstance"), "GameInstance", UGameInstance::StaticClass(), GameInstance, OutError))
	{
		return false;
	}
	if (const FJsonValue* Map = Document->Find("DefaultMap"); Map && !CheckAssetPath(Paths, *Map, "DefaultMap", DefaultMap, OutError))
	{
		return false;
	}
	if (const FJsonValue* Input = Document->Find("DefaultInput"); Input && !CheckAssetPath(Paths, *Input, "DefaultInput", DefaultInput, OutError))
	{
		return false;
	}
	UGameMapsSettings* Settings = UGameMapsSettings::Get();
	Settings->GlobalDefaultGameMode = GameMode;
	Settings->GameInstanceClass = GameInstance;
	Settings->GameDefaultMap = DefaultMap;
	Settings->DefaultInputSession = DefaultInput;
	return true;
}
