/*
 * Keeps one table of collision channels and named profiles for the whole process, starting from
 * built-in values that project settings can overlay. Built-in and project profiles both pass
 * through ApplyProfileSetup, so they follow the same merge rules. Installing settings rebuilds the
 * defaults, then sets the channels, the query mappings and finally the profiles, because profiles
 * start from the channels' default responses. The conversions translate between a channel and its
 * position in one of two query mappings. A generation number changes on each install and reset, so
 * that cached results can be recognised as stale.
 */
#include "Engine/CollisionProfile.h"

const FName UCollisionProfile::NoCollision_ProfileName(TEXT("NoCollision"));
const FName UCollisionProfile::BlockAll_ProfileName(TEXT("BlockAll"));
const FName UCollisionProfile::BlockAllDynamic_ProfileName(TEXT("BlockAllDynamic"));
const FName UCollisionProfile::OverlapAll_ProfileName(TEXT("OverlapAll"));
const FName UCollisionProfile::OverlapAllDynamic_ProfileName(TEXT("OverlapAllDynamic"));
const FName UCollisionProfile::Trigger_ProfileName(TEXT("Trigger"));
const FName UCollisionProfile::Pawn_ProfileName(TEXT("Pawn"));
const FName UCollisionProfile::CharacterMesh_ProfileName(TEXT("CharacterMesh"));
const FName UCollisionProfile::PhysicsActor_ProfileName(TEXT("PhysicsActor"));
const FName UCollisionProfile::Ragdoll_ProfileName(TEXT("Ragdoll"));
const FName UCollisionProfile::Destructible_ProfileName(TEXT("Destructible"));
const FName UCollisionProfile::CustomCollisionProfileName(TEXT("Custom"));

namespace
{
	/** The first engine channel that is not a project channel, and the count of all. */
	constexpr int32 FirstProjectChannel = ECC_GameTraceChannel1;
	constexpr int32 ChannelCount = 32;

	// Indexed by channel number, so the order must match ECollisionChannel.
	const TCHAR* const EngineChannelNames[FirstProjectChannel] = {
		TEXT("WorldStatic"), TEXT("WorldDynamic"), TEXT("Pawn"), TEXT("Visibility"), TEXT("Camera"), TEXT("PhysicsBody"),
		TEXT("Vehicle"), TEXT("Destructible"), TEXT("EngineTraceChannel1"), TEXT("EngineTraceChannel2"),
		TEXT("EngineTraceChannel3"), TEXT("EngineTraceChannel4"), TEXT("EngineTraceChannel5"), TEXT("EngineTraceChannel6"),
	};

	/** One built-in profile: mode, object type, the response to every channel, then exceptions. */
	struct FBuiltInProfile
	{
		const TCHAR* Name;
		ECollisionEnabled::Type Enabled;
		ECollisionChannel ObjectType;
		ECollisionResponse Default;
		TArray<TPair<ECollisionChannel, ECollisionResponse>> Exceptions;
		const TCHAR* Help;
	};
}

UCollisionProfile::UCollisionProfile()
{
	BuildDefaults();
}

UCollisionProfile* UCollisionProfile::Get()
{
	// Constructed on the first call, which also builds the defaults. The built-in table spells its
	// names as literals, so it does not depend on the static FName constants above being
	// initialised first.
	static UCollisionProfile Registry;
	return &Registry;
}

void UCollisionProfile::BuildDefaults()
{
	for (int32 Index = 0; Index < ChannelCount; ++Index)
	{
		// Project channels are numbered from 1: channel 14 becomes GameTraceChannel1 and channel
		// 31 becomes GameTraceChannel18.
		ChannelNames[Index] = Index < FirstProjectChannel ? FName(EngineChannelNames[Index]) : FName(*FString::Printf(TEXT("GameTraceChannel%d"), Index - FirstProjectChannel + 1));
		DefaultResponses[Index] = ECR_Block;
		bTraceChannel[Index] = Index == ECC_Visibility || Index == ECC_Camera || (Index >= ECC_EngineTraceChannel1 && Index <= ECC_EngineTraceChannel6);
	}
	// The position in these lists is the query index, not the channel number: ECC_PhysicsBody is
	// channel 5 but object query index 3. Reordering them changes what existing query indices
	// mean.
	ObjectTypeMapping = { ECC_WorldStatic, ECC_WorldDynamic, ECC_Pawn, ECC_PhysicsBody, ECC_Vehicle, ECC_Destructible };
	TraceTypeMapping = { ECC_Visibility, ECC_Camera };

	const FBuiltInProfile BuiltIns[] = {
		{ TEXT("NoCollision"), ECollisionEnabled::NoCollision, ECC_WorldStatic, ECR_Ignore, {}, TEXT("No collision") },
		{ TEXT("BlockAll"), ECollisionEnabled::QueryAndPhysics, ECC_WorldStatic, ECR_Block, {}, TEXT("World static that blocks everything") },
		{ TEXT("OverlapAll"), ECollisionEnabled::QueryOnly, ECC_WorldStatic, ECR_Overlap, {}, TEXT("World static that overlaps everything") },
		{ TEXT("BlockAllDynamic"), ECollisionEnabled::QueryAndPhysics, ECC_WorldDynamic, ECR_Block, {}, TEXT("Movable object that blocks everything") },
		{ TEXT("OverlapAllDynamic"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap, {}, TEXT("Movable object that overlaps everything") },
		{ TEXT("IgnoreOnlyPawn"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Block, { { ECC_Pawn, ECR_Ignore }, { ECC_Vehicle, ECR_Ignore } }, TEXT("Blocks everything but pawns") },
		{ TEXT("OverlapOnlyPawn"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Ignore, { { ECC_Pawn, ECR_Overlap }, { ECC_Vehicle, ECR_Overlap } }, TEXT("Overlaps pawns only") },
		{ TEXT("Pawn"), ECollisionEnabled::QueryAndPhysics, ECC_Pawn, ECR_Block, { { ECC_Visibility, ECR_Ignore } }, TEXT("Pawn capsule") },
		{ TEXT("Spectator"), ECollisionEnabled::QueryOnly, ECC_Pawn, ECR_Ignore, { { ECC_WorldStatic, ECR_Block } }, TEXT("Blocked by world static only") },
		{ TEXT("CharacterMesh"), ECollisionEnabled::QueryOnly, ECC_Pawn, ECR_Block, { { ECC_Pawn, ECR_Ignore }, { ECC_Vehicle, ECR_Ignore } }, TEXT("Character mesh") },
		{ TEXT("PhysicsActor"), ECollisionEnabled::QueryAndPhysics, ECC_PhysicsBody, ECR_Block, {}, TEXT("Simulating body") },
		{ TEXT("Destructible"), ECollisionEnabled::QueryAndPhysics, ECC_Destructible, ECR_Block, {}, TEXT("Destructible object") },
		{ TEXT("InvisibleWall"), ECollisionEnabled::QueryAndPhysics, ECC_WorldStatic, ECR_Block, { { ECC_Visibility, ECR_Ignore } }, TEXT("Blocks everything but visibility") },
		{ TEXT("InvisibleWallDynamic"), ECollisionEnabled::QueryAndPhysics, ECC_WorldDynamic, ECR_Block, { { ECC_Visibility, ECR_Ignore } }, TEXT("Movable, blocks everything but visibility") },
		{ TEXT("Trigger"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap, { { ECC_Visibility, ECR_Ignore } }, TEXT("Overlaps everything but visibility") },
		{ TEXT("Ragdoll"), ECollisionEnabled::QueryAndPhysics, ECC_PhysicsBody, ECR_Block, { { ECC_Pawn, ECR_Ignore } }, TEXT("Simulating skeletal mesh") },
		{ TEXT("Vehicle"), ECollisionEnabled::QueryAndPhysics, ECC_Vehicle, ECR_Block, {}, TEXT("Vehicle") },
	};
	// Cleared because this also runs before every install and reset; otherwise edits from an
	// earlier configuration would survive in the profiles.
	Profiles.Reset();
	BuiltInNames.Reset();
	for (const FBuiltInProfile& BuiltIn : BuiltIns)
	{
		BuiltInNames.Add(FName(BuiltIn.Name));
		FCollisionProfileSetup Setup;
		Setup.Name = FName(BuiltIn.Name);
		Setup.CollisionEnabled = BuiltIn.Enabled;
		Setup.ObjectType = BuiltIn.ObjectType;
		Setup.DefaultResponse = BuiltIn.Default;
		// With all three flags set, ApplyProfileSetup takes every value from the table instead of
		// keeping the template's own.
		Setup.bHasCollisionEnabled = Setup.bHasObjectType = Setup.bHasDefaultResponse = true;
		Setup.Responses = BuiltIn.Exceptions;
		Setup.HelpMessage = BuiltIn.Help;
		// Needs DefaultResponses filled already, since a new profile copies them. The table's
		// default response reaches engine channels only, so at this point even NoCollision still
		// answers Block on project channels.
		ApplyProfileSetup(Setup);
	}
}

void UCollisionProfile::ApplySettings(const FCollisionSettings& Settings)
{
	// Starting over makes a second call replace the earlier configuration instead of adding to it.
	BuildDefaults();
	for (const FCustomChannelSetup& Channel : Settings.Channels)
	{
		// Entries for engine channels or beyond the table are skipped, so settings cannot rename
		// an engine channel. If a channel is listed twice, the later entry wins.
		if (Channel.Channel < FirstProjectChannel || Channel.Channel >= ChannelCount)
		{
			continue;
		}
		ChannelNames[Channel.Channel] = Channel.Name;
		DefaultResponses[Channel.Channel] = static_cast<uint8>(Channel.DefaultResponse);
		bTraceChannel[Channel.Channel] = Channel.bTraceType;
	}
	// Project channels join the query mappings in channel order.
	for (int32 Index = FirstProjectChannel; Index < ChannelCount; ++Index)
	{
		// Walking the channels rather than the settings adds a channel once even if it is
		// configured twice. With channel 14 as an object type and 15 as a trace type, 14 gets
		// object query index 6 and 15 gets trace query index 2.
		const bool bConfiguredChannel = Settings.Channels.ContainsByPredicate([Index](const FCustomChannelSetup& Setup) { return Setup.Channel == Index; });
		if (bConfiguredChannel)
		{
			(bTraceChannel[Index] ? TraceTypeMapping : ObjectTypeMapping).Add(static_cast<ECollisionChannel>(Index));
		}
	}
	// A given list replaces the whole mapping, including the project channels just added, so it
	// has to name every channel that should stay reachable by query index.
	if (Settings.ObjectTypeQueries.Num() > 0)
	{
		ObjectTypeMapping = Settings.ObjectTypeQueries;
	}
	if (Settings.TraceTypeQueries.Num() > 0)
	{
		TraceTypeMapping = Settings.TraceTypeQueries;
	}
	// Built-ins answer project channels with the channels' defaults.
	for (FCollisionResponseTemplate& Profile : Profiles)
	{
		// The built-ins were made before the project's defaults were known. This must come before
		// the project's profiles are applied, or it would overwrite the responses they set for
		// project channels.
		for (int32 Index = FirstProjectChannel; Index < ChannelCount; ++Index)
		{
			Profile.ResponseToChannels.EnumArray[Index] = DefaultResponses[Index];
		}
	}
	for (const FCollisionProfileSetup& Setup : Settings.Profiles)
	{
		ApplyProfileSetup(Setup);
	}
	bConfigured = true;
	// BuildDefaults leaves the number alone, so one install counts as one change, made after all
	// tables are final.
	++Generation;
}

void UCollisionProfile::ResetToDefaults()
{
	BuildDefaults();
	bConfigured = false;
	// Counts on rather than returning to 1, which could match a number cached before the reset.
	++Generation;
}

void UCollisionProfile::ApplyProfileSetup(const FCollisionProfileSetup& Setup)
{
	// A known name is edited in place and keeps what the setup leaves out; an unknown name adds a
	// profile.
	FCollisionResponseTemplate* Profile = FindProfileMutable(Setup.Name);
	const bool bNew = Profile == nullptr;
	if (bNew)
	{
		Profiles.AddDefaulted();
		// Points into the array's storage, so it must not be kept across another addition.
		Profile = &Profiles.Last();
		Profile->Name = Setup.Name;
		// Gives project channels their configured defaults, which the loop over engine channels
		// below does not touch.
		Profile->ResponseToChannels = MakeDefaultContainer();
	}
	if (Setup.bHasCollisionEnabled)
	{
		Profile->CollisionEnabled = Setup.CollisionEnabled;
	}
	if (Setup.bHasObjectType)
	{
		Profile->ObjectType = Setup.ObjectType;
	}
	if (Setup.bHasDefaultResponse)
	{
		// Also wipes earlier exceptions on engine channels: giving Pawn a default of Block again
		// loses its Ignore for Visibility unless Responses repeats it.
		for (int32 Index = 0; Index < FirstProjectChannel; ++Index)
		{
			Profile->ResponseToChannels.EnumArray[Index] = static_cast<uint8>(Setup.DefaultResponse);
		}
	}
	// Runs after the default so that single channels can differ from it; for a repeated channel
	// the last entry wins.
	for (const TPair<ECollisionChannel, ECollisionResponse>& Response : Setup.Responses)
	{
		Profile->ResponseToChannels.SetResponse(Response.Key, Response.Value);
	}
	if (!Setup.HelpMessage.IsEmpty())
	{
		Profile->HelpMessage = Setup.HelpMessage;
	}
}

const FCollisionResponseTemplate* UCollisionProfile::FindProfile(FName ProfileName) const
{
	// The cast only shares the search; the result is const again for the caller. It points into
	// Profiles, so it should not be held across ApplySettings or ResetToDefaults, which rebuild
	// that array.
	return const_cast<UCollisionProfile*>(this)->FindProfileMutable(ProfileName);
}

FCollisionResponseTemplate* UCollisionProfile::FindProfileMutable(FName ProfileName)
{
	if (ProfileName.IsNone())
	{
		return nullptr;
	}
	for (FCollisionResponseTemplate& Profile : Profiles)
	{
		if (Profile.Name == ProfileName)
		{
			return &Profile;
		}
	}
	return nullptr;
}

bool UCollisionProfile::GetProfileTemplate(FName ProfileName, FCollisionResponseTemplate& OutTemplate) const
{
	// On failure OutTemplate keeps whatever the caller had in it.
	if (const FCollisionResponseTemplate* Profile = FindProfile(ProfileName))
	{
		OutTemplate = *Profile;
		return true;
	}
	return false;
}

ECollisionResponse UCollisionProfile::GetDefaultResponse(ECollisionChannel Channel) const
{
	// A channel past the table, such as the ECC_MAX that a failed conversion returns, reads as
	// Ignore.
	return Channel < ChannelCount ? static_cast<ECollisionResponse>(DefaultResponses[Channel]) : ECR_Ignore;
}

FName UCollisionProfile::GetChannelName(ECollisionChannel Channel) const
{
	return Channel < ChannelCount ? ChannelNames[Channel] : NAME_None;
}

bool UCollisionProfile::FindChannel(FName ChannelName, ECollisionChannel& OutChannel) const
{
	// A channel configured without a name holds None, so None must not count as a match.
	if (ChannelName.IsNone())
	{
		return false;
	}
	// The lowest channel wins on duplicate names, so an engine channel hides a project channel
	// with the same name.
	for (int32 Index = 0; Index < ChannelCount; ++Index)
	{
		if (ChannelNames[Index] == ChannelName)
		{
			OutChannel = static_cast<ECollisionChannel>(Index);
			return true;
		}
	}
	return false;
}

bool UCollisionProfile::IsTraceChannel(ECollisionChannel Channel) const
{
	return Channel < ChannelCount && bTraceChannel[Channel];
}

FCollisionResponseContainer UCollisionProfile::MakeDefaultContainer() const
{
	FCollisionResponseContainer Container(ECR_Block);
	for (int32 Index = 0; Index < ChannelCount; ++Index)
	{
		Container.EnumArray[Index] = DefaultResponses[Index];
	}
	return Container;
}

ECollisionChannel UCollisionProfile::ConvertToCollisionChannel(bool bTraceType, int32 Index) const
{
	const TArray<ECollisionChannel>& Mapping = bTraceType ? TraceTypeMapping : ObjectTypeMapping;
	// A negative or too large index gives ECC_MAX instead of reading outside the list.
	return Mapping.IsValidIndex(Index) ? Mapping[Index] : ECC_MAX;
}

EObjectTypeQuery UCollisionProfile::ConvertToObjectType(ECollisionChannel CollisionChannel) const
{
	// The reverse of ConvertToCollisionChannel: the position found is the query value. With the
	// default mapping ECC_Pawn gives 2, while a trace channel such as ECC_Camera gives
	// ObjectTypeQuery_MAX.
	const int32 Index = ObjectTypeMapping.Find(CollisionChannel);
	return Index == INDEX_NONE ? ObjectTypeQuery_MAX : static_cast<EObjectTypeQuery>(Index);
}

ETraceTypeQuery UCollisionProfile::ConvertToTraceType(ECollisionChannel CollisionChannel) const
{
	const int32 Index = TraceTypeMapping.Find(CollisionChannel);
	return Index == INDEX_NONE ? TraceTypeQuery_MAX : static_cast<ETraceTypeQuery>(Index);
}
