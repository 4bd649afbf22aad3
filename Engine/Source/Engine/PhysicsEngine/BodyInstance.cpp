/*
 * Turns a profile name and the edits made on top of it into one effective mode, object type and
 * set of channel answers. The setters change just the reflected fields; the getters go through
 * Resolve(), which rebuilds the cached result when the registry's generation or a hash of those
 * fields differs from last time. Direct writes to the fields are thus noticed on the next read
 * without a call from the writer.
 */
#include "PhysicsEngine/BodyInstance.h"

#include "Engine/CollisionProfile.h"
#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogBodyInstance, Log, All);

namespace
{
	uint32 Mix(uint32 Hash, uint32 Value)
	{
		// Multiplying after the xor makes the order of the values count, so the same overrides in
		// another order hash differently.
		return (Hash ^ Value) * 16777619u;
	}
}

uint32 FBodyInstance::HashInputs() const
{
	uint32 Hash = 2166136261u;
	Hash = Mix(Hash, GetTypeHash(CollisionProfileName));
	// The enum fills one byte, so bit 8 is free for the flag; switching an override on changes the
	// hash even when the value stays the same.
	Hash = Mix(Hash, CollisionEnabled.GetIntValue() | (bOverrideCollisionEnabled ? 0x100u : 0u));
	Hash = Mix(Hash, ObjectType.GetIntValue() | (bOverrideObjectType ? 0x100u : 0u));
	Hash = Mix(Hash, AllChannelsResponse.GetIntValue() | (bOverrideAllChannels ? 0x100u : 0u));
	for (const FCollisionResponseOverride& Override : ResponseOverrides)
	{
		Hash = Mix(Hash, Override.Channel.GetIntValue() | (uint32(Override.Response.GetIntValue()) << 8));
	}
	return Mix(Hash, static_cast<uint32>(ResponseOverrides.Num()));
}

void FBodyInstance::Resolve() const
{
	const UCollisionProfile* Registry = UCollisionProfile::Get();
	const uint32 InputHash = HashInputs();
	if (ResolvedGeneration == Registry->GetGeneration() && ResolvedInputHash == InputHash)
	{
		return;
	}
	// Stamped before the work, so an unknown name is warned about once per change of inputs or
	// registry, not on each read.
	ResolvedGeneration = Registry->GetGeneration();
	ResolvedInputHash = InputHash;

	if (const FCollisionResponseTemplate* Profile = Registry->FindProfile(CollisionProfileName))
	{
		ResolvedEnabled = Profile->CollisionEnabled;
		ResolvedObjectType = Profile->ObjectType;
		ResolvedResponses = Profile->ResponseToChannels;
	}
	else
	{
		if (!CollisionProfileName.IsNone() && CollisionProfileName != UCollisionProfile::CustomCollisionProfileName && Registry->IsConfigured())
		{
			UE_LOG(LogBodyInstance, Warning, TEXT("Unknown collision profile %s; using the body's own settings"), *CollisionProfileName.ToString());
		}
		ResolvedEnabled = CollisionEnabled;
		ResolvedObjectType = ObjectType;
		ResolvedResponses = Registry->MakeDefaultContainer();
	}
	if (bOverrideCollisionEnabled)
	{
		ResolvedEnabled = CollisionEnabled;
	}
	if (bOverrideObjectType)
	{
		ResolvedObjectType = ObjectType;
	}
	if (bOverrideAllChannels)
	{
		// Must come before the per-channel loop, which it would otherwise wipe: Ignore for all
		// channels plus Block for one leaves that one blocking.
		ResolvedResponses.SetAllChannels(AllChannelsResponse);
	}
	for (const FCollisionResponseOverride& Override : ResponseOverrides)
	{
		ResolvedResponses.SetResponse(Override.Channel, Override.Response);
	}
}

FName FBodyInstance::GetCollisionProfileName() const
{
	// Judged from the flags and overrides alone, so an edit that repeats the profile's own value
	// still reports Custom.
	const bool bEdited = bOverrideCollisionEnabled || bOverrideObjectType || bOverrideAllChannels || ResponseOverrides.Num() > 0;
	if (bEdited || CollisionProfileName.IsNone())
	{
		return UCollisionProfile::CustomCollisionProfileName;
	}
	return CollisionProfileName;
}

ECollisionEnabled::Type FBodyInstance::GetCollisionEnabled() const
{
	Resolve();
	return ResolvedEnabled;
}

ECollisionChannel FBodyInstance::GetObjectType() const
{
	Resolve();
	return ResolvedObjectType;
}

const FCollisionResponseContainer& FBodyInstance::GetResponseToChannels() const
{
	// The returned reference points into the cache, so a later read after an edit changes what the
	// caller sees.
	Resolve();
	return ResolvedResponses;
}

bool FBodyInstance::SetCollisionProfileName(FName InProfileName)
{
	const UCollisionProfile* Registry = UCollisionProfile::Get();
	// Before the configuration is installed only built-in names can be checked; the rest resolve later.
	if (Registry->IsConfigured() && !Registry->FindProfile(InProfileName))
	{
		return false;
	}
	if (!Registry->FindProfile(InProfileName))
	{
		// Keep the current state as the fallback while the name cannot be resolved yet.
		CollisionEnabled = GetCollisionEnabled();
		// Writing CollisionEnabled changed the hash, so this resolves again; the old name and
		// flags are still in place and yield the old object type.
		ObjectType = GetObjectType();
	}
	CollisionProfileName = InProfileName;
	bOverrideCollisionEnabled = false;
	bOverrideObjectType = false;
	bOverrideAllChannels = false;
	ResponseOverrides.Reset();
	return true;
}

void FBodyInstance::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	CollisionEnabled = NewType;
	bOverrideCollisionEnabled = true;
}

void FBodyInstance::SetObjectType(ECollisionChannel NewType)
{
	ObjectType = NewType;
	bOverrideObjectType = true;
}

void FBodyInstance::SetResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	if (Channel >= ECC_MAX)
	{
		return;
	}
	// Replacing an existing entry keeps one entry per channel here, so repeated edits do not grow
	// the array.
	for (FCollisionResponseOverride& Override : ResponseOverrides)
	{
		if (Override.Channel == Channel)
		{
			Override.Response = NewResponse;
			return;
		}
	}
	FCollisionResponseOverride Override;
	Override.Channel = Channel;
	Override.Response = NewResponse;
	ResponseOverrides.Add(Override);
}

void FBodyInstance::SetResponseToAllChannels(ECollisionResponse NewResponse)
{
	AllChannelsResponse = NewResponse;
	bOverrideAllChannels = true;
	// Older per-channel edits are applied last and would win over the new answer, so they go.
	ResponseOverrides.Reset();
}

void FBodyInstance::SetResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
	ResponseOverrides.Reset();
	bOverrideAllChannels = false;
	for (int32 Index = 0; Index < 32; ++Index)
	{
		SetResponseToChannel(static_cast<ECollisionChannel>(Index), NewResponses.GetResponse(static_cast<ECollisionChannel>(Index)));
	}
}
