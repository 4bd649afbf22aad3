/*
 * Reads the agent and voxel sizes for navigation meshes, starting from the default settings and
 * overwriting just the keys that are present. Each number is checked alone against its own range,
 * then agent height and cell height are checked against each other. Results reach the caller only
 * when everything has passed, and Install hands them to the navigation mesh class as a separate
 * step.
 */
#include "Config/NavigationConfig.h"

#include "AI/Navigation/RecastNavMesh.h"
#include "Json/JsonValue.h"
#include "Reader/ContentObject.h"
#include "Reader/ContentReader.h"
#include "Reader/ContentValue.h"

namespace
{
	/** A number of the section at Key, when present, that passes the check; the message says what was wanted. */
	bool ReadFloat(const FContentObject& Section, const char* Key, bool (*IsAllowed)(float), const char* Wanted, float& Out)
	{
		const FContentValue Value = Section.Optional(Key);
		if (!Value.IsPresent())
		{
			// Out is left alone, so the default already in it stands.
			return true;
		}
		if (!Value.GetJson().IsNumber())
		{
			return Value.FailKind("a number");
		}
		// FitsFloat is tested before the conversion, so the range check never sees a number too
		// large for a float. The message below quotes the number as it was written in the file.
		if (!Value.GetJson().FitsFloat() || !IsAllowed(Value.GetJson().AsFloat()))
		{
			return Value.Fail(FString("expected ") + Wanted + ", found " + FString(std::string(Value.GetJson().GetNumberText())));
		}
		Out = Value.GetJson().AsFloat();
		return true;
	}

	bool IsPositive(float Value) { return Value > 0.f; }
	bool IsNotNegative(float Value) { return Value >= 0.f; }
	// The upper bound is exclusive: 89.5 passes and 90 is refused.
	bool IsSlope(float Value) { return Value >= 0.f && Value < 90.f; }
}

bool FNavigationConfig::Read(const FJsonValue& Section, FNavMeshBuildSettings& OutSettings, FString& OutError)
{
	OutSettings = FNavMeshBuildSettings();
	FNavMeshBuildSettings Settings;
	const FContentReader Reader(OutError);
	FContentObject Navigation;
	if (!Reader.Read(Section, "Navigation").ReadObject(Navigation, "an object", "the navigation configuration",
			{ "AgentRadius", "AgentHeight", "AgentMaxStepHeight", "AgentMaxSlope", "CellSize", "CellHeight" }))
	{
		return false;
	}
	if (!ReadFloat(Navigation, "AgentRadius", IsNotNegative, "a radius of 0 or more", Settings.AgentRadius) ||
		!ReadFloat(Navigation, "AgentHeight", IsPositive, "a height above 0", Settings.AgentHeight) ||
		!ReadFloat(Navigation, "AgentMaxStepHeight", IsNotNegative, "a step height of 0 or more", Settings.AgentMaxStepHeight) ||
		!ReadFloat(Navigation, "AgentMaxSlope", IsSlope, "an angle from 0 to below 90 degrees", Settings.AgentMaxSlope) ||
		!ReadFloat(Navigation, "CellSize", IsPositive, "a size above 0", Settings.CellSize) ||
		!ReadFloat(Navigation, "CellHeight", IsPositive, "a height above 0", Settings.CellHeight))
	{
		return false;
	}
	// Recast needs the agent to stand at least three cells tall.
	if (Settings.AgentHeight < 3.f * Settings.CellHeight)
	{
		// The check above uses the merged values, so a file that sets only one of the two heights
		// can fail it: a CellHeight of 50 needs 150, which an agent of 144 does not reach. The
		// error goes to AgentHeight if the file has it, otherwise to CellHeight.
		const FContentValue At = Navigation.Has("AgentHeight") ? Navigation.Optional("AgentHeight") : Navigation.Optional("CellHeight");
		const FString Message = "the agent must be at least three cell heights tall (" + FString::SanitizeFloat(3.f * Settings.CellHeight) + "), found " + FString::SanitizeFloat(Settings.AgentHeight);
		// The field name stays Navigation.AgentHeight even when the position is that of
		// CellHeight. With neither key present, the whole section is blamed.
		return (At.IsPresent() ? At.WithField("Navigation.AgentHeight") : Navigation.AsValue()).Fail(Message);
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
