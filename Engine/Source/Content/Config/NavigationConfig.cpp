#include "Config/NavigationConfig.h"

#include "AI/Navigation/RecastNavMesh.h"
#include "Assets/ContentSyntax.h"
#include "Json/JsonValue.h"

namespace
{
	/** A number of the section at Key, when present, that passes the check; the message says what was wanted. */
	bool ReadFloat(const FJsonValue& Section, const char* Key, bool (*IsAllowed)(float), const char* Wanted, float& Out, FString& OutError)
	{
		const FJsonValue* Value = Section.Find(Key);
		if (!Value)
		{
			return true;
		}
		const FString Label = FString("Navigation.") + Key;
		if (!FContentSyntax::CheckKind(*Value, EJsonKind::Number, Label, "a number", OutError))
		{
			return false;
		}
		if (!Value->FitsFloat() || !IsAllowed(Value->AsFloat()))
		{
			OutError = FContentSyntax::ErrorAt(*Value, Label, FString("expected ") + Wanted + ", found " + FString(std::string(Value->GetNumberText())));
			return false;
		}
		Out = Value->AsFloat();
		return true;
	}

	bool IsPositive(float Value) { return Value > 0.f; }
	bool IsNotNegative(float Value) { return Value >= 0.f; }
	bool IsSlope(float Value) { return Value >= 0.f && Value < 90.f; }
}

bool FNavigationConfig::Read(const FJsonValue& Section, FNavMeshBuildSettings& OutSettings, FString& OutError)
{
	OutSettings = FNavMeshBuildSettings();
	FNavMeshBuildSettings Settings;
	if (!FContentSyntax::CheckKind(Section, EJsonKind::Object, "Navigation", "an object", OutError) ||
		!FContentSyntax::CheckKeys(Section, { "AgentRadius", "AgentHeight", "AgentMaxStepHeight", "AgentMaxSlope", "CellSize", "CellHeight" }, "the navigation configuration", OutError))
	{
		return false;
	}
	if (!ReadFloat(Section, "AgentRadius", IsNotNegative, "a radius of 0 or more", Settings.AgentRadius, OutError) ||
		!ReadFloat(Section, "AgentHeight", IsPositive, "a height above 0", Settings.AgentHeight, OutError) ||
		!ReadFloat(Section, "AgentMaxStepHeight", IsNotNegative, "a step height of 0 or more", Settings.AgentMaxStepHeight, OutError) ||
		!ReadFloat(Section, "AgentMaxSlope", IsSlope, "an angle from 0 to below 90 degrees", Settings.AgentMaxSlope, OutError) ||
		!ReadFloat(Section, "CellSize", IsPositive, "a size above 0", Settings.CellSize, OutError) ||
		!ReadFloat(Section, "CellHeight", IsPositive, "a height above 0", Settings.CellHeight, OutError))
	{
		return false;
	}
	// Recast needs the agent to stand at least three cells tall.
	if (Settings.AgentHeight < 3.f * Settings.CellHeight)
	{
		const FJsonValue* At = Section.Find("AgentHeight") ? Section.Find("AgentHeight") : Section.Find("CellHeight");
		OutError = FContentSyntax::ErrorAt(At ? *At : Section, "Navigation.AgentHeight", "the agent must be at least three cell heights tall (" + FString::SanitizeFloat(3.f * Settings.CellHeight) + "), found " + FString::SanitizeFloat(Settings.AgentHeight));
		return false;
	}
	OutSettings = Settings;
	return true;
}

bool FNavigationConfig::ReadEngineConfig(const FJsonValue& EngineConfig, FNavMeshBuildSettings& OutSettings, FString& OutError)
{
	OutSettings = FNavMeshBuildSettings();
	const FJsonValue* Section = EngineConfig.Find("Navigation");
	return !Section || Read(*Section, OutSettings, OutError);
}

void FNavigationConfig::Install(const FNavMeshBuildSettings& Settings)
{
	ARecastNavMesh::SetDefaultBuildSettings(Settings);
}
