#pragma once

// UField: the base of reflected types (structs, classes, functions, enums).

#include "UObject/Object.h"
#include "Field.generated.h"

UCLASS(Abstract)
class COREUOBJECT_API UField : public UObject
{
	GENERATED_BODY()

public:
	UField() = default;
	explicit UField(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	/** The C++ spelling of the type ("APoolManager", "FActorPool", "EAudioTrack", "PlayerDeath"). */
	const FString& GetCppName() const { return CppName; }
	void SetCppName(const FString& InName) { CppName = InName; }

	/** Editor metadata from the meta specifier; stored only. */
	const TMap<FName, FString>& GetMetaDataMap() const { return MetaData; }
	void SetMetaData(FName Key, const FString& Value) { MetaData.Add(Key, Value); }
	bool HasMetaData(FName Key) const { return MetaData.Contains(Key); }
	FString GetMetaData(FName Key) const { return MetaData.FindRef(Key); }

private:
	FString CppName;
	TMap<FName, FString> MetaData;
};
