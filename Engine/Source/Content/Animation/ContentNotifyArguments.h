#pragma once

// FContentNotifyArguments: the "Arguments" of a notify that calls a function, as an AnimSequence asset writes them.
// The function is only known on the class that plays the sequence, so the values are read into its parameters on
// first use per function and kept; a class whose rules play the sequence checks them when it loads.

#include "Animation/AnimNotifyArguments.h"
#include "CoreMinimal.h"
#include "UObject/ReflectionCall.h"

#include <memory>

class FJsonValue;
class UClass;

class FContentNotifyArguments : public FAnimNotifyArguments
{
public:
	/** Entry is the notify's object in a sequence file, kept alive by Document; Field names it in messages. */
	FContentNotifyArguments(std::shared_ptr<const FJsonValue> InDocument, const FJsonValue& InEntry, FString InField);

	/** Writes the values into Parms; false with the "file:line:col: ..." reason when they do not fit Function. */
	bool Fill(const UFunction* Function, void* Parms, FString& OutError) const override;

	/** Checks the notify for a class that plays it: the function is a BlueprintCallable function of Class and the
	 *  values fit its parameters. */
	bool Check(const UClass* Class, FString& OutError) const;

private:
	/** The values laid out as Function's parameters, read on first use; null (with the error) when they do not fit. */
	const ReflectionCallPrivate::FParmsBuffer* Prepare(const UFunction* Function, FString& OutError) const;

	struct FPrepared
	{
		TSharedPtr<ReflectionCallPrivate::FParmsBuffer> Parms;
		FString Error;
	};

	std::shared_ptr<const FJsonValue> Document;
	const FJsonValue& Entry;
	FString Field;
	mutable TMap<const UFunction*, FPrepared> Prepared;
};
