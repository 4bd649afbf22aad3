// Builds UParticleSystem objects from "Type": "ParticleSystem" assets, named after the asset:
//   { "Type": "ParticleSystem", "Lifetime": seconds,
//     "FloatParameters": { "Validity": 1.0, ... }, "VectorParameters": { "Color": [x, y, z], ... } }
//   { "Type": "ParticleSystem", "Looping": true, ... }
// An effect either completes "Lifetime" seconds after it starts or loops until it is deactivated: one of the two is
// written, and a looping effect takes no lifetime. The parameters are the defaults that components which do not set
// them read; both lists are optional.

#include "Assets/AssetKindRegistration.h"
#include "Particles/ParticleSystem.h"
#include "Reader/ContentNamedMembers.h"
#include "Reader/ContentReader.h"

namespace
{
	/** What the file says, read before the asset's object exists. */
	struct FParticleSystemFile
	{
		float Lifetime = 0.f;
		bool bLooping = false;
		TMap<FName, float> FloatParameters;
		TMap<FName, FVector> VectorParameters;
	};

	bool ReadDuration(const FContentObject& Root, FParticleSystemFile& File)
	{
		const FContentValue Lifetime = Root.Optional("Lifetime");
		if (!Root.Optional("Looping").Read(File.bLooping))
		{
			return false;
		}
		if (File.bLooping)
		{
			return !Lifetime.IsPresent() || Lifetime.Fail("a looping effect runs until it is deactivated and takes no lifetime");
		}
		if (!Lifetime.IsPresent())
		{
			return Root.Fail("missing key \"Lifetime\" (seconds until the effect completes), or \"Looping\": true");
		}
		return Lifetime.Read(File.Lifetime, 0.f);
	}

	bool BuildParticleSystem(FAssetLoadContext& Context, FString& OutError)
	{
		const FContentReader Reader(Context, OutError);
		FContentObject Root;
		FParticleSystemFile File;
		if (!Reader.ReadRoot(Root, "a ParticleSystem asset", { "Type", "Lifetime", "Looping", "FloatParameters", "VectorParameters" }) ||
			!ReadDuration(Root, File) ||
			!FContentNamedMembers::ForEach(Root.Optional("FloatParameters"), "an object of float parameters {\"Name\": value}", "float parameter",
				[&File](FName Name, const FContentValue& Value) { return Value.Read(File.FloatParameters.Add(Name, 0.f)); }) ||
			!FContentNamedMembers::ForEach(Root.Optional("VectorParameters"), "an object of vector parameters {\"Name\": [x, y, z]}", "vector parameter",
				[&File](FName Name, const FContentValue& Value) { return Value.Read(File.VectorParameters.Add(Name, FVector::ZeroVector)); }))
		{
			return false;
		}
		UParticleSystem* System = Context.CreateObject<UParticleSystem>(OutError);
		if (!System)
		{
			return false;
		}
		System->Lifetime = File.Lifetime;
		System->bLooping = File.bLooping;
		System->FloatParameters = MoveTemp(File.FloatParameters);
		System->VectorParameters = MoveTemp(File.VectorParameters);
		Context.Object = System;
		return true;
	}

	const FAssetKindRegistration ParticleSystemKind(TEXT("ParticleSystem"), &BuildParticleSystem);
}
