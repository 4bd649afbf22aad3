#include "UObject/ReflectionBuilder.h"

#include "UObject/Function.h"
#include "UObject/Object.h"

void FReflectionBuilder::Add(FProperty* Property, const char* Meta)
{
	if (Meta && *Meta)
	{
		Property->MetaData.Add(FName("Meta"), FString(Meta));
	}
	Owner->AddOwnProperty(Property);
}

void CallReflectedEvent(const UObject* Object, FName FunctionName, void* Parms)
{
	UObject* Mutable = const_cast<UObject*>(Object);
	Mutable->ProcessEvent(Mutable->FindFunctionChecked(FunctionName), Parms);
}
