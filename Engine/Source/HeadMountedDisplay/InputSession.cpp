/*
 * Checks a session before it is played and describes the first problem found as text; an empty
 * string means none. The small checks each judge one entry or one track and return that same kind
 * of string, so a caller passes on the first one that is not empty. Validate runs them in a fixed
 * order: headset, head, left and right tracks, keys, then axes. Nothing is changed or repaired on
 * the way.
 */
#include "InputSession.h"

#include <cmath>

namespace
{
	bool IsFinite(float Value)
	{
		return std::isfinite(Value);
	}

	bool IsFinite(const FVector& V)
	{
		return IsFinite(V.X) && IsFinite(V.Y) && IsFinite(V.Z);
	}

	bool IsFinite(const FRotator& R)
	{
		return IsFinite(R.Pitch) && IsFinite(R.Yaw) && IsFinite(R.Roll);
	}

	/** The first problem with a list's time at an index: not a number, or earlier than the entry before. */
	FString CheckTime(const TCHAR* List, int32 Index, float Time, float PreviousTime)
	{
		// This test must come before the order test: a NaN compares false with everything, so it
		// would pass as not being earlier.
		if (!IsFinite(Time))
		{
			return FString::Printf(TEXT("%s[%d].Time: not a finite number"), List, Index);
		}
		// Equal times pass, and the first entry has nothing to be compared with. Times 0, 0.5,
		// 0.5, 0.4 fail at index 3, because 0.4 is less than 0.5.
		if (Index > 0 && Time < PreviousTime)
		{
			return FString::Printf(TEXT("%s[%d].Time: %g is before the previous entry's %g; times never decrease"), List, Index, Time, PreviousTime);
		}
		return FString();
	}

	/** The first problem with a key or axis entry: its time, an unknown key, or a button given a value (or an axis
	 *  pressed). */
	FString CheckTimedKey(const TCHAR* List, int32 Index, float Time, float PreviousTime, const FKey& Key, bool bWantAxis)
	{
		FString Error = CheckTime(List, Index, Time, PreviousTime);
		if (!Error.IsEmpty())
		{
			return Error;
		}
		if (!Key.IsValid())
		{
			return FString::Printf(TEXT("%s[%d].Key: unknown key \"%s\""), List, Index, *Key.ToString());
		}
		// One test serves both lists: Keys passes false and Axes passes true, and a key of the
		// other sort is refused with a hint naming the list it belongs in.
		if (Key.IsFloatAxis() != bWantAxis)
		{
			return bWantAxis ? FString::Printf(TEXT("%s[%d].Key: %s is a button; buttons are pressed and released in Keys"), List, Index, *Key.ToString())
							 : FString::Printf(TEXT("%s[%d].Key: %s is an axis; axes take values in Axes"), List, Index, *Key.ToString());
		}
		return FString();
	}

	FString CheckTrack(const TCHAR* Name, const TArray<FInputSessionPose>& Track, bool bHead)
	{
		for (int32 Index = 0; Index < Track.Num(); ++Index)
		{
			const FInputSessionPose& Pose = Track[Index];
			FString Error = CheckTime(Name, Index, Pose.Time, Index > 0 ? Track[Index - 1].Time : 0.f);
			if (!Error.IsEmpty())
			{
				return Error;
			}
			if (!IsFinite(Pose.Location))
			{
				return FString::Printf(TEXT("%s[%d].Location: not finite numbers"), Name, Index);
			}
			if (!IsFinite(Pose.Rotation))
			{
				return FString::Printf(TEXT("%s[%d].Rotation: not finite numbers"), Name, Index);
			}
			if (bHead && !Pose.bTracked)
			{
				return FString::Printf(TEXT("%s[%d].Tracked: the head is always tracked"), Name, Index);
			}
		}
		return FString();
	}
}

FString FInputSession::Validate() const
{
	if (!IsFinite(Headset.EyeHeight) || Headset.EyeHeight < 0.f)
	{
		return TEXT("Headset.EyeHeight: must be a finite height of 0 or more");
	}
	// The enum is stored as an unsigned byte, so only the upper end needs a test. DT_GoogleVR is
	// the last enumerator; a type added after it is refused until this bound moves.
	if (Headset.DeviceType > EHMDDeviceType::DT_GoogleVR)
	{
		return TEXT("Headset.DeviceType: not a headset type");
	}
	// The braces run all three track checks before the loop looks at a result; their order decides
	// which track's error is reported when several are wrong.
	for (const FString& Error : { CheckTrack(TEXT("Head"), Head, true), CheckTrack(TEXT("Left"), Left, false), CheckTrack(TEXT("Right"), Right, false) })
	{
		if (!Error.IsEmpty())
		{
			return Error;
		}
	}
	for (int32 Index = 0; Index < Keys.Num(); ++Index)
	{
		FString Error = CheckTimedKey(TEXT("Keys"), Index, Keys[Index].Time, Index > 0 ? Keys[Index - 1].Time : 0.f, Keys[Index].Key, false);
		if (!Error.IsEmpty())
		{
			return Error;
		}
	}
	for (int32 Index = 0; Index < Axes.Num(); ++Index)
	{
		// Keys and Axes are each ordered by themselves, so an axis entry may be earlier than a key
		// entry.
		FString Error = CheckTimedKey(TEXT("Axes"), Index, Axes[Index].Time, Index > 0 ? Axes[Index - 1].Time : 0.f, Axes[Index].Key, true);
		if (!Error.IsEmpty())
		{
			return Error;
		}
		if (!IsFinite(Axes[Index].Value))
		{
			return FString::Printf(TEXT("Axes[%d].Value: not a finite number"), Index);
		}
	}
	return FString();
}
