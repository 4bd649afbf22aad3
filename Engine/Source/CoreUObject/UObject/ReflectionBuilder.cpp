/*
 * Attaches parsed metadata to new properties before handing them to their owner, and dispatches
 * reflected events by name.
 */
#include "UObject/ReflectionBuilder.h"

#include "UObject/Function.h"
#include "UObject/Object.h"

void FReflectionBuilder::Add(FProperty* Property, const char* Meta)
{
	Property->MetaData = ParseMetaData(Meta);
	Owner->AddOwnProperty(Property);
}

TMap<FName, FString> ParseMetaData(const char* Meta)
{
	TMap<FName, FString> Entries;
	FString Text(Meta ? Meta : "");
	while (!Text.IsEmpty())
	{
		FString Item;
		FString Rest;
		if (!Text.Split(",", &Item, &Rest))
		{
			Item = Text;
			Rest.Empty();
		}
		FString Key;
		FString Value;
		if (!Item.Split("=", &Key, &Value))
		{
			Key = Item;
		}
		Key = Key.TrimStartAndEnd();
		if (!Key.IsEmpty())
		{
			// The text Category = "Move", Hidden gives Category with the value Move, then Hidden
			// with an empty value; blank items between commas are skipped.
			Entries.Add(FName(Key), Value.TrimStartAndEnd().Replace("\"", ""));
		}
		Text = Rest;
	}
	return Entries;
}

void CallReflectedEvent(const UObject* Object, FName FunctionName, void* Parms)
{
	UObject* Mutable = const_cast<UObject*>(Object);
	Mutable->ProcessEvent(Mutable->FindFunctionChecked(FunctionName), Parms);
}
