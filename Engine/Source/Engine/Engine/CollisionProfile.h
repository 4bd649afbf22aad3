#pragma once

// The collision configuration of the run: the project's channels (names, object or trace type, default response),
// the profiles (built-ins, which the project may edit or redefine, plus its own) and the Blueprint query mappings.
// The content loader reads them from the configuration and installs them with UCollisionProfile::ApplySettings.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Templates/UnrealTemplate.h"

/** One project channel (14-31) as configured. */
struct ENGINE_API FCustomChannelSetup
{
	ECollisionChannel Channel = ECC_GameTraceChannel1;
	FName Name;
	/** What every profile answers on this channel unless it says otherwise. */
	ECollisionResponse DefaultResponse = ECR_Block;
	/** True for a trace channel, false for an object type. */
	bool bTraceType = false;
};

/** One profile as configured. Unset parts of a profile that names an existing one keep that profile's values. */
struct ENGINE_API FCollisionProfileSetup
{
	FName Name;
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	ECollisionChannel ObjectType = ECC_WorldStatic;
	/** The response to every engine channel (project channels start at their defaults). */
	ECollisionResponse DefaultResponse = ECR_Block;
	/** Which of the three above the configuration gave. */
	bool bHasCollisionEnabled = false;
	bool bHasObjectType = false;
	bool bHasDefaultResponse = false;
	/** Responses per channel, applied last, in order. */
	TArray<TPair<ECollisionChannel, ECollisionResponse>> Responses;
	FString HelpMessage;
};

/** The "Collision" section of the configuration. */
struct ENGINE_API FCollisionSettings
{
	TArray<FCustomChannelSetup> Channels;
	TArray<FCollisionProfileSetup> Profiles;
	/** Channels of ObjectTypeQuery1... in order; empty keeps the default mapping. */
	TArray<ECollisionChannel> ObjectTypeQueries;
	/** Channels of TraceTypeQuery1... in order; empty keeps the default mapping. */
	TArray<ECollisionChannel> TraceTypeQueries;
};

/** A resolved profile: mode, object type and a response for every channel. */
struct ENGINE_API FCollisionResponseTemplate
{
	FName Name;
	TEnumAsByte<ECollisionEnabled::Type> CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	TEnumAsByte<ECollisionChannel> ObjectType = ECC_WorldStatic;
	FCollisionResponseContainer ResponseToChannels;
	FString HelpMessage;
};

/** The profile registry under the engine's name. A plain registry, not an object: it lives for the whole run. */
class ENGINE_API UCollisionProfile
{
public:
	// Engine profile names
	static const FName NoCollision_ProfileName;
	static const FName BlockAll_ProfileName;
	static const FName BlockAllDynamic_ProfileName;
	static const FName OverlapAll_ProfileName;
	static const FName OverlapAllDynamic_ProfileName;
	static const FName Trigger_ProfileName;
	static const FName Pawn_ProfileName;
	static const FName CharacterMesh_ProfileName;
	static const FName PhysicsActor_ProfileName;
	static const FName Ragdoll_ProfileName;
	static const FName Destructible_ProfileName;
	/** What a primitive's profile name reads after its collision was edited by hand. */
	static const FName CustomCollisionProfileName;

	/** The registry of the run. */
	static UCollisionProfile* Get();

	/** Installs a configuration on top of the built-ins; every primitive resolves its profile again afterwards. */
	void ApplySettings(const FCollisionSettings& Settings);
	/** Back to the built-ins alone, as before any configuration. */
	void ResetToDefaults();
	/** True once a configuration was installed: unknown profile names can be told from not-yet-loaded ones. */
	bool IsConfigured() const { return bConfigured; }
	/** Grows with every change, so cached resolutions can tell they are stale. */
	uint32 GetGeneration() const { return Generation; }

	// Profiles
	/** The profile of that name, or null. */
	const FCollisionResponseTemplate* FindProfile(FName ProfileName) const;
	/** Copies the profile of that name; false when there is none. */
	bool GetProfileTemplate(FName ProfileName, FCollisionResponseTemplate& OutTemplate) const;
	/** True for the engine's own profiles, which a configuration may edit. */
	bool IsBuiltInProfile(FName ProfileName) const { return BuiltInNames.Contains(ProfileName); }
	/** Every profile, built-ins first, in definition order. */
	const TArray<FCollisionResponseTemplate>& GetProfiles() const { return Profiles; }

	// Channels
	/** The configured default response of a channel (Block for engine channels). */
	ECollisionResponse GetDefaultResponse(ECollisionChannel Channel) const;
	/** The channel's name: the engine's for engine channels, the configured one (or "GameTraceChannelN") else. */
	FName GetChannelName(ECollisionChannel Channel) const;
	/** The channel of that name; false when none has it. */
	bool FindChannel(FName ChannelName, ECollisionChannel& OutChannel) const;
	/** True for trace channels (Visibility, Camera and configured trace channels). */
	bool IsTraceChannel(ECollisionChannel Channel) const;
	/** A response container with every channel at its default. */
	FCollisionResponseContainer MakeDefaultContainer() const;

	// Query mappings
	ECollisionChannel ConvertToCollisionChannel(bool bTraceType, int32 Index) const;
	EObjectTypeQuery ConvertToObjectType(ECollisionChannel CollisionChannel) const;
	ETraceTypeQuery ConvertToTraceType(ECollisionChannel CollisionChannel) const;

private:
	UCollisionProfile();
	void BuildDefaults();
	FCollisionResponseTemplate* FindProfileMutable(FName ProfileName);
	void ApplyProfileSetup(const FCollisionProfileSetup& Setup);

	TArray<FCollisionResponseTemplate> Profiles;
	TArray<FName> BuiltInNames;
	FName ChannelNames[32];
	uint8 DefaultResponses[32];
	bool bTraceChannel[32];
	TArray<ECollisionChannel> ObjectTypeMapping;
	TArray<ECollisionChannel> TraceTypeMapping;
	uint32 Generation = 1;
	bool bConfigured = false;
};
