/*
 * Reads a notify's literal arguments into a parameter buffer once per function and copies them
 * from there on later calls. Check finds the function on a class and runs Prepare, which fills the
 * cache; Fill then finds the buffer ready for that same function, or prepares it on the spot.
 */
#include "Animation/ContentNotifyArguments.h"

#include "Properties/PropertyValueReader.h"
#include "Reader/ContentObject.h"
#include "Reader/ContentReader.h"
#include "Script/FunctionArguments.h"
#include "UObject/Class.h"
#include "UObject/Function.h"

FContentNotifyArguments::FContentNotifyArguments(std::shared_ptr<const FJsonValue> InDocument, const FJsonValue& InEntry, FString InField)
	: Document(MoveTemp(InDocument))
	, Entry(InEntry)
	, Field(MoveTemp(InField))
{
}

const ReflectionCallPrivate::FParmsBuffer* FContentNotifyArguments::Prepare(const UFunction* Function, FString& OutError) const
{
	// Failures are cached as well: an entry with null Parms returns its stored error again without
	// another read.
	if (const FPrepared* Found = Prepared.Find(Function))
	{
		OutError = Found->Error;
		return Found->Parms.get();
	}
	FPrepared Result;
	const FContentReader Reader(Result.Error);
	FContentObject Notify;
	// An object: checked when the sequence loaded.
	Reader.Read(Entry, Field).ReadObject(Notify, "a notify");
	auto Parms = MakeShared<ReflectionCallPrivate::FParmsBuffer>(const_cast<UFunction*>(Function));
	if (FFunctionArguments::Read(Function, Notify.Optional("Arguments"), Notify.Required("Function"), Parms->Data(), FPropertyValueReader(), nullptr, nullptr))
	{
		Result.Parms = Parms;
	}
	// The error has to be copied out before the next line moves Result into the cache. The
	// returned pointer stays good because the cache entry shares ownership of the buffer.
	OutError = Result.Error;
	return Prepared.Add(Function, MoveTemp(Result)).Parms.get();
}

bool FContentNotifyArguments::Fill(const UFunction* Function, void* Parms, FString& OutError) const
{
	const ReflectionCallPrivate::FParmsBuffer* Values = Prepare(Function, OutError);
	if (!Values)
	{
		return false;
	}
	for (const FProperty* Parameter : Function->GetOwnProperties())
	{
		Parameter->CopyCompleteValue_InContainer(Parms, const_cast<ReflectionCallPrivate::FParmsBuffer*>(Values)->Data());
	}
	return true;
}

bool FContentNotifyArguments::Check(const UClass* Class, FString& OutError) const
{
	const FContentReader Reader(OutError);
	FContentObject Notify;
	Reader.Read(Entry, Field).ReadObject(Notify, "a notify");
	const FContentValue Name = Notify.Required("Function");
	UFunction* Function = nullptr;
	if (!Name.ReadFunction(Class, Function))
	{
		return false;
	}
	if (!Function->HasAnyFunctionFlags(FUNC_BlueprintCallable))
	{
		return Name.Fail(Function->GetName() + " of class " + Class->GetName() + " is not BlueprintCallable; notifies call only BlueprintCallable functions");
	}
	// The values are not needed yet; preparing them proves that they fit.
	return Prepare(Function, OutError) != nullptr;
}
