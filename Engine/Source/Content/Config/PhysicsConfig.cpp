/*
 * Reads the substep rate and the substep limit, each optional and range-checked, into a local copy
 * of the default physics settings. The copy reaches the caller only if both pass, and Install
 * applies it separately.
 */
#include "Config/PhysicsConfig.h"

#include "Json/JsonValue.h"
#include "PhysicsEngine/PhysicsSettings.h"
#include "Reader/ContentObject.h"
#include "Reader/ContentReader.h"
#include "Reader/ContentValue.h"

#include <cmath>
#include <optional>

namespace
{
	constexpr double MinSubstepRate = 1.0;
	constexpr double MaxSubstepRate = 1000.0;
	constexpr int32 MinSubsteps = 1;
	constexpr int32 MaxSubsteps = 16;
}

bool FPhysicsConfig::Read(const FJsonValue& EngineConfig, FPhysicsSettings& OutSettings, FString& OutError)
{
	OutSettings = FPhysicsSettings();
	const FJsonValue* Section = EngineConfig.Find("Physics");
	if (!Section)
	{
		return true;
	}
	const FContentReader Reader(OutError);
	FContentObject Physics;
	if (!Reader.Read(*Section, "Physics").ReadObject(Physics, "an object", "the physics configuration", { "SubstepRate", "Substeps" }))
	{
		return false;
	}
	FPhysicsSettings Settings;
	if (const FContentValue Rate = Physics.Optional("SubstepRate"); Rate.IsPresent())
	{
		const FJsonValue& Json = Rate.GetJson();
		// AsDouble is called on numbers only; the 0.0 is a filler, as the kind is tested again
		// below.
		const double Value = Json.IsNumber() ? Json.AsDouble() : 0.0;
		// The finite test is needed for NaN, which compares false against both bounds and would
		// otherwise be accepted.
		if (!Json.IsNumber() || !std::isfinite(Value) || Value < MinSubstepRate || Value > MaxSubstepRate)
		{
			return Rate.Fail("expected a number of substeps per second from 1 to 1000");
		}
		Settings.SubstepRate = static_cast<float>(Value);
	}
	if (const FContentValue Substeps = Physics.Optional("Substeps"); Substeps.IsPresent())
	{
		const FJsonValue& Json = Substeps.GetJson();
		// An empty Value stands for both a non-number and a number with no int32 form, so one test
		// rejects either before it is dereferenced.
		const std::optional<int32> Value = Json.IsNumber() ? Json.AsInteger<int32>() : std::nullopt;
		if (!Value || *Value < MinSubsteps || *Value > MaxSubsteps)
		{
			return Substeps.Fail("expected a whole number of substeps per frame from 1 to 16");
		}
		Settings.MaxSubsteps = *Value;
	}
	OutSettings = Settings;
	return true;
}

void FPhysicsConfig::Install(const FPhysicsSettings& Settings)
{
	FPhysicsSettings::Set(Settings);
}
