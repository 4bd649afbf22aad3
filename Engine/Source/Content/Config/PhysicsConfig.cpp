#include "Config/PhysicsConfig.h"

#include "Assets/ContentSyntax.h"
#include "Json/JsonValue.h"
#include "PhysicsEngine/PhysicsSettings.h"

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
	if (!FContentSyntax::CheckKind(*Section, EJsonKind::Object, "Physics", "an object", OutError) ||
		!FContentSyntax::CheckKeys(*Section, { "SubstepRate", "Substeps" }, "the physics configuration", OutError))
	{
		return false;
	}
	if (const FJsonValue* Rate = Section->Find("SubstepRate"))
	{
		const double Value = Rate->IsNumber() ? Rate->AsDouble() : 0.0;
		if (!Rate->IsNumber() || !std::isfinite(Value) || Value < MinSubstepRate || Value > MaxSubstepRate)
		{
			OutError = FContentSyntax::ErrorAt(*Rate, "Physics.SubstepRate", "expected a number of substeps per second from 1 to 1000");
			return false;
		}
		OutSettings.SubstepRate = static_cast<float>(Value);
	}
	if (const FJsonValue* Substeps = Section->Find("Substeps"))
	{
		const std::optional<int32> Value = Substeps->IsNumber() ? Substeps->AsInteger<int32>() : std::nullopt;
		if (!Value || *Value < MinSubsteps || *Value > MaxSubsteps)
		{
			OutError = FContentSyntax::ErrorAt(*Substeps, "Physics.Substeps", "expected a whole number of substeps per frame from 1 to 16");
			return false;
		}
		OutSettings.MaxSubsteps = *Value;
	}
	return true;
}

void FPhysicsConfig::Install(const FPhysicsSettings& Settings)
{
	FPhysicsSettings::Set(Settings);
}
