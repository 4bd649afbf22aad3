/*
 * Sorts the arguments content writes for a reflected function into two groups: literals, stored in
 * the parameter block while loading, and values to be fetched when the trigger fires, collected in
 * OutFromEvent. Types are compared by CanPass at load time, since Pass copies without checking and
 * relies on CanPass having held. The block must be constructed before Read is called, and after a
 * failure both the block and the list may be partly filled. Without an event nothing is deferred
 * and OutFromEvent is not touched.
 */
#include "Script/FunctionArguments.h"

#include "Properties/PropertyValueReader.h"
#include "Reader/ContentError.h"
#include "Reader/ContentObject.h"
#include "Reader/ContentValue.h"
#include "UObject/Class.h"
#include "UObject/Function.h"
#include "UObject/UnrealType.h"

namespace
{
	// Outputs and the return value are found too, so that Read can tell an unknown name from one
	// that is no argument. The names are compared as text, so case matters.
	const FProperty* FindParameter(const UFunction* Function, std::string_view Name)
	{
		for (const FProperty* Parameter : Function->GetOwnProperties())
		{
			if (Parameter->GetName().View() == Name)
			{
				return Parameter;
			}
		}
		return nullptr;
	}

	/** The class an object reference holds objects of, or null for other kinds. */
	const UClass* ReferencedClass(const FProperty* Property)
	{
		switch (Property->GetKind())
		{
		case EPropertyKind::Object:
		case EPropertyKind::WeakObject:
			return static_cast<const FObjectPropertyBase*>(Property)->PropertyClass;
		case EPropertyKind::Class:
			return static_cast<const FClassProperty*>(Property)->MetaClass;
		default:
			return nullptr;
		}
	}

	/** "$Name" as written: the name after the '$', or empty for a literal. */
	std::string_view EventParameterName(const FContentValue& Value)
	{
		if (!Value.GetJson().IsString())
		{
			return {};
		}
		const std::string_view Text(Value.GetJson().AsString());
		// "$Damage" gives "Damage"; a lone "$" has no name after it and stays a literal.
		return Text.size() > 1 && Text.front() == '$' ? Text.substr(1) : std::string_view();
	}
}

bool FFunctionArguments::IsInput(const FProperty* Parameter)
{
	// The return value is ruled out by the same test, because it carries CPF_OutParm besides
	// CPF_ReturnParm.
	return !Parameter->HasAnyPropertyFlags(CPF_OutParm);
}

const FProperty* FFunctionArguments::FindInput(const UFunction* Function, std::string_view Name)
{
	const FProperty* Parameter = FindParameter(Function, Name);
	return Parameter && IsInput(Parameter) ? Parameter : nullptr;
}

FString FFunctionArguments::ListInputs(const UFunction* Function)
{
	FString List;
	for (const FProperty* Parameter : Function->GetOwnProperties())
	{
		if (IsInput(Parameter))
		{
			List += (List.IsEmpty() ? "" : ", ") + Parameter->GetName();
		}
	}
	return List.IsEmpty() ? FString("none") : List;
}

bool FFunctionArguments::CanPass(const FProperty* Source, const FProperty* Target)
{
	if (Source->GetTypeId() == Target->GetTypeId())
	{
		return true;
	}
	const UClass* SourceClass = ReferencedClass(Source);
	const UClass* TargetClass = ReferencedClass(Target);
	// ReferencedClass answers for objects and for classes alike, so without this test a class
	// reference to Actor would pass as an Actor object. Object and weak object references may mix.
	const bool bBothClasses = (Source->GetKind() == EPropertyKind::Class) == (Target->GetKind() == EPropertyKind::Class);
	// The source may be narrower, not wider: a Pawn passes where an Actor is taken, but an Actor
	// does not pass where a Pawn is.
	return SourceClass && TargetClass && bBothClasses && SourceClass->IsChildOf(TargetClass);
}

void FFunctionArguments::Pass(const FProperty* Source, const void* SourceValue, const FProperty* Target, void* TargetValue)
{
	if (Source->GetTypeId() == Target->GetTypeId())
	{
		Target->CopyCompleteValue(TargetValue, SourceValue);
		return;
	}
	// Differing types that CanPass accepts are both object references, which makes the casts
	// valid. Going through the object pointer converts between weak and plain references, whose
	// stored forms differ.
	const FObjectPropertyBase* From = static_cast<const FObjectPropertyBase*>(Source);
	static_cast<const FObjectPropertyBase*>(Target)->SetObjectPropertyValue(TargetValue, From->GetObjectPropertyValue(SourceValue));
}

bool FFunctionArguments::Read(const UFunction* Function, const FContentValue& Args, const FContentValue& At, void* Block, const FPropertyValueReader& Values,
	const FEventParameters* Event, TArray<FScriptEventArgument>* OutFromEvent)
{
	FContentObject Object;
	if (!Args.ReadObject(Object, "an object of arguments by parameter name"))
	{
		return false;
	}
	// Parameters the content names, deferred ones included, so that the last loop can find the
	// inputs it left out.
	TArray<const FProperty*> Given;
	const bool bRead = Object.ForEachMember([&](const FJsonMember& Member, const FContentValue& Value)
	{
		const FProperty* Parameter = FindParameter(Function, Member.Key);
		if (!Parameter)
		{
			return Object.FailAtKey(Member, "unknown parameter " + FContentError::Quote(Member.Key) + " of " + Function->GetName() + " (parameters: " + ListInputs(Function) + ")");
		}
		if (!IsInput(Parameter))
		{
			return Object.FailAtKey(Member, Parameter->GetName() + (Parameter->HasAnyPropertyFlags(CPF_ReturnParm) ? " is the result" : " is an output") + " of " + Function->GetName() + ", not an argument");
		}
		Given.Add(Parameter);
		// "Player" stands for an object, so a class parameter gets null here and reads the text as
		// a class path. A string parameter gets null as well and keeps "Player" as plain text.
		const UClass* ParameterClass = Parameter->GetKind() == EPropertyKind::Class ? nullptr : ReferencedClass(Parameter);
		if (Event && Event->PlayerClass && ParameterClass && Value.GetJson().IsString() && std::string_view(Value.GetJson().AsString()) == "Player")
		{
			if (!Event->PlayerClass->IsChildOf(ParameterClass))
			{
				return Value.Fail("\"Player\" is a " + Event->PlayerClass->GetName() + ", and " + Function->GetName() + " takes a " + Parameter->GetCPPType() + " as " + Parameter->GetName());
			}
			// The null event parameter is what marks the argument as the player's pawn.
			OutFromEvent->Add(FScriptEventArgument{ Parameter, nullptr });
			return true;
		}
		const std::string_view EventName = Event ? EventParameterName(Value) : std::string_view();
		if (EventName.empty())
		{
			return Values.ReadValue(Parameter, Parameter->ContainerPtrToValuePtr(Block), Value);
		}
		// A trigger without a signature, such as BeginPlay, has no parameters, so every "$Name"
		// fails there.
		const FProperty* EventParameter = Event->Signature ? FindInput(Event->Signature, EventName) : nullptr;
		if (!EventParameter)
		{
			return Value.Fail(FContentError::Quote(Value.GetJson().AsString()) + " names no parameter of " + Event->What + " (parameters: " + (Event->Signature ? ListInputs(Event->Signature) : FString("none")) + ")");
		}
		if (!CanPass(EventParameter, Parameter))
		{
			return Value.Fail(FContentError::Quote(Value.GetJson().AsString()) + " is a " + EventParameter->GetCPPType() + ", and " + Function->GetName() + " takes a " + Parameter->GetCPPType() + " as " + Parameter->GetName());
		}
		OutFromEvent->Add(FScriptEventArgument{ Parameter, EventParameter });
		return true;
	});
	if (!bRead)
	{
		return false;
	}
	for (const FProperty* Parameter : Function->GetOwnProperties())
	{
		if (IsInput(Parameter) && !Given.Contains(Parameter))
		{
			const FString Message = "missing argument " + FContentError::Quote(Parameter->GetName().View()) + " of " + Function->GetName() + " (parameters: " + ListInputs(Function) + ")";
			if (Object.IsPresent())
			{
				return Object.Fail(Message);
			}
			const std::string_view Field = Args.GetField().View();
			// The key is the field's last part: "Do[1].Args" gives "Args", and a field without a
			// dot is used whole.
			const std::string_view Key = Field.substr(Field.rfind('.') == std::string_view::npos ? 0 : Field.rfind('.') + 1);
			return At.Fail(Message + "; give them in " + FContentError::Quote(Key));
		}
	}
	return true;
}
