/*
 * Converts between enumerator index, name and value by linear scans over the Names array,
 * answering unknown input with an empty name, an empty string or INDEX_NONE.
 */
#include "UObject/Enum.h"

FName UEnum::GetNameByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Key : FName();
}

FString UEnum::GetQualifiedNameByIndex(int32 Index) const
{
	if (!Names.IsValidIndex(Index))
	{
		return FString();
	}
	if (CppForm == ECppForm::Regular)
	{
		return Names[Index].Key.ToString();
	}
	return GetName() + "::" + Names[Index].Key.ToString();
}

int64 UEnum::GetValueByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Value : INDEX_NONE;
}

FName UEnum::GetNameByValue(int64 Value) const
{
	const int32 Index = GetIndexByValue(Value);
	return Index == INDEX_NONE ? FName() : Names[Index].Key;
}

int32 UEnum::GetIndexByName(FName InName) const
{
	// Cuts off a qualifier so that both spellings match the stored short names: in
	// EAudioTrack::AT_Music_1 the colons are found at 11, and Mid(13) leaves AT_Music_1.
	FString Short = InName.ToString();
	int32 Colon = Short.Find("::");
	if (Colon != INDEX_NONE)
	{
		Short = Short.Mid(Colon + 2);
	}
	const FName ShortName(Short);
	for (int32 I = 0; I < Names.Num(); ++I)
	{
		if (Names[I].Key == ShortName)
		{
			return I;
		}
	}
	return INDEX_NONE;
}

int64 UEnum::GetValueByName(FName InName) const
{
	const int32 Index = GetIndexByName(InName);
	return Index == INDEX_NONE ? INDEX_NONE : Names[Index].Value;
}

int32 UEnum::GetIndexByValue(int64 Value) const
{
	// The first match wins, so enumerators that share a value resolve to the one declared first.
	for (int32 I = 0; I < Names.Num(); ++I)
	{
		if (Names[I].Value == Value)
		{
			return I;
		}
	}
	return INDEX_NONE;
}

int64 UEnum::GetMaxEnumValue() const
{
	// Starting at 0 means an empty or all-negative enumeration reports 0.
	int64 Max = 0;
	for (const auto& Entry : Names)
	{
		Max = Entry.Value > Max ? Entry.Value : Max;
	}
	return Max;
}
