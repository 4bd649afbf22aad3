/*
 * Checks a "Script" list against reflection data and turns it into triggers with actions whose
 * targets, functions, properties and literal values are already resolved. Each entry's "On" is
 * read first, because the trigger's kind and signature decide what its actions may refer to; each
 * action then resolves its target before looking up a function or property on the target's class.
 * The scope says what the names can mean: without SelfClass there is no "Self", and without
 * FindPlacedActor no placed actor can be named. The first error ends the read, and the caller then
 * gets no script at all.
 */
#include "Script/ScriptReader.h"

#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameMapsSettings.h"
#include "Properties/PropertyValueReader.h"
#include "Reader/ContentError.h"
#include "Reader/ContentObject.h"
#include "Reader/ContentValue.h"
#include "Script/ContentScript.h"
#include "Script/FunctionArguments.h"
#include "UObject/Class.h"
#include "UObject/Function.h"

namespace
{
	const TCHAR* const TriggerForms = TEXT("\"BeginPlay\", {\"Event\": name}, {\"Delegate\": name, \"Of\": target} or {\"Notify\": name}");

	/** Delays are told apart per waiting object; numbering them all keeps those of one actor's scripts apart. */
	int32 GNextDelayUUID = 1;

	/** What one trigger's actions may use: its kind, and the event or delegate whose parameters "$Name" reads. */
	struct FTriggerContext
	{
		// Points at a local of ReadTrigger, so it holds only while that trigger's actions are
		// being read.
		const FScriptTrigger* Trigger = nullptr;
		FFunctionArguments::FEventParameters Event;
	};

	// Keeps no state between entries: results go to the out-parameters, and the scope is held by
	// reference, so it must outlive the reader.
	class FReader
	{
	public:
		explicit FReader(const FScriptScope& InScope) : Scope(InScope) {}

		bool ReadTrigger(const FContentValue& Element, FContentScript& Script) const;

	private:
		bool ReadOn(const FContentValue& On, FScriptTrigger& Out, const FContentScript& Script) const;
		bool ReadAction(const FContentValue& Element, const FTriggerContext& Context, FScriptAction& Out) const;
		bool ReadCall(const FContentObject& Action, const FTriggerContext& Context, FScriptAction& Out) const;
		bool ReadSet(const FContentObject& Action, const FTriggerContext& Context, FScriptAction& Out) const;
		bool ReadCallParent(const FContentObject& Action, const FTriggerContext& Context) const;
		/** Reads a target written under Key ("Self" when left out, which At then stands for in messages). An action's
		 *  target may be "$Name", an object parameter of Event, acted on only when it is of the class As names (when
		 *  written). */
		bool ReadTarget(const FContentValue& Value, const FContentValue& At, const char* Key, FScriptTarget& Out,
			const FFunctionArguments::FEventParameters* Event = nullptr, const FContentValue* As = nullptr) const;

		const FScriptScope& Scope;
	};

	// Splits the text at its first dot, so "Lamp.Light" is the base "Lamp" and the component
	// "Light". The base sets Out.Class and a Holder object to look the component up in; a
	// component then replaces Out.Class with its own class, which is what callers search for
	// functions, properties and delegates.
	bool FReader::ReadTarget(const FContentValue& Value, const FContentValue& At, const char* Key, FScriptTarget& Out,
		const FFunctionArguments::FEventParameters* Event, const FContentValue* As) const
	{
		// A left-out optional key succeeds and writes nothing, so this initial text is the default
		// target.
		FString Text("Self");
		if (!Value.Read(Text))
		{
			return false;
		}
		const FContentValue& Where = Value.IsPresent() ? Value : At;
		Out.Text = Text;
		const std::string_view Written = Text.View();
		const size_t Dot = Written.find('.');
		const std::string_view Base = Written.substr(0, Dot);
		const std::string_view Component = Dot == std::string_view::npos ? std::string_view() : Written.substr(Dot + 1);
		// "Lamp." fails here because its component is empty, and "A.B.C" because its component
		// "B.C" holds a dot.
		if (Dot != std::string_view::npos && !FContentValue::IsValidObjectName(Component))
		{
			return Where.Fail(FContentError::Quote(Written) + " is no target (\"Self\", \"Player\" or a placed actor, then optionally \".Component\")");
		}

		// The object whose components ".Component" is looked up in, for the checks.
		const UObject* Holder = nullptr;
		// Checked before the base is resolved, so that "As" beside "Self" or "Player" is an error
		// instead of being silently ignored.
		if (As && As->IsPresent() && (Base.empty() || Base.front() != '$'))
		{
			return As->Fail("\"As\" narrows a target that is an event's parameter (\"$Name\"); " + FContentError::Quote(Written) + " is not one");
		}
		if (!Base.empty() && Base.front() == '$')
		{
			const std::string_view Name = Base.substr(1);
			// Event is null when a delegate's source is read, so "$Name" is refused there.
			const FProperty* Found = Event && Event->Signature ? FFunctionArguments::FindInput(Event->Signature, Name) : nullptr;
			if (!Found)
			{
				return Where.Fail(FContentError::Quote(Written) + " names no parameter of " + (Event ? Event->What + " (parameters: " + (Event->Signature ? FFunctionArguments::ListInputs(Event->Signature) : FString("none")) + ")" : FString("a trigger's source")));
			}
			// Weak and class references are refused as well; the cast below relies on the kind
			// being Object.
			if (Found->GetKind() != EPropertyKind::Object)
			{
				return Where.Fail(FContentError::Quote(Written) + " is a " + Found->GetCPPType() + "; a target is an object");
			}
			Out.Base = EScriptTargetBase::EventParameter;
			Out.Parameter = static_cast<const FObjectPropertyBase*>(Found);
			Out.Class = Out.Parameter->PropertyClass;
			// "As" must name the parameter's class or one below it. With a parameter of type Actor
			// and "As" naming Pawn, the action can use Pawn's functions and properties.
			if (As && As->IsPresent() && !As->ReadClass(Out.Class, Out.Parameter->PropertyClass))
			{
				return false;
			}
			// Kept apart from Out.Class, which a component would overwrite below: this is the
			// class of the parameter itself.
			Out.ParameterClass = Out.Class;
			// The real object is known only when the trigger fires, so components are checked on
			// the default object of the class.
			Holder = Out.Class->GetDefaultObject();
		}
		else if (Base == "Self")
		{
			if (!Scope.SelfClass)
			{
				return Where.Fail(FString(Value.IsPresent() ? "" : "no \"" + FString(Key) + "\": ") + "level bindings have no \"Self\"; name a placed actor or \"Player\"");
			}
			Out.Base = EScriptTargetBase::Self;
			Out.Class = Scope.SelfClass;
			// A placed actor is searched itself, so that the components it really has count, and
			// not just those of its class's default object.
			Holder = Scope.SelfActor ? static_cast<const UObject*>(Scope.SelfActor) : Scope.SelfClass->GetDefaultObject();
		}
		else if (Base == "Player")
		{
			Out.Base = EScriptTargetBase::Player;
			Out.Class = Scope.PlayerClass;
			Holder = Scope.PlayerClass->GetDefaultObject();
		}
		else
		{
			if (!Scope.FindPlacedActor)
			{
				return Where.Fail("a class's script names no placed actors (" + FContentError::Quote(Base) + "); its targets are \"Self\" and \"Player\"");
			}
			// The text is validated before it becomes a name; an empty base, as in ".Light", ends
			// in the error below.
			AActor* Actor = FContentValue::IsValidObjectName(Base) ? Scope.FindPlacedActor(FName(Base)) : nullptr;
			if (!Actor)
			{
				return Where.Fail("no placed actor is named " + FContentError::Quote(Base) + " (targets are \"Self\", \"Player\" or a placed actor, then optionally \".Component\")");
			}
			Out.Base = EScriptTargetBase::PlacedActor;
			Out.Actor = Actor;
			Out.Class = Actor->GetClass();
			Holder = Actor;
		}
		if (Component.empty())
		{
			return true;
		}
		Out.Component = FName(Component);
		// The lookup only proves that the component exists and gives its class; Out keeps the
		// name, not the component found here.
		const UObject* Found = Holder->GetDefaultSubobjectByName(Out.Component);
		if (!Found)
		{
			return Where.Fail(FString(Base) + " (" + Out.Class->GetName() + ") has no component named " + FContentError::Quote(Component) + " (components: " + FPropertyValueReader::ListSubobjects(Holder) + ")");
		}
		Out.Class = Found->GetClass();
		return true;
	}

	bool FReader::ReadOn(const FContentValue& On, FScriptTrigger& Out, const FContentScript& Script) const
	{
		// A left-out "On" has no JSON to look at, so it goes on to ReadObject, which reports the
		// missing key.
		if (On.IsPresent() && On.GetJson().IsString())
		{
			if (On.GetJson().AsString() != "BeginPlay")
			{
				return On.Fail("unknown trigger " + FContentError::Quote(On.GetJson().AsString()) + " (a trigger is " + TriggerForms + ")");
			}
			Out.Kind = EScriptTriggerKind::BeginPlay;
			Out.Name = FName("BeginPlay");
			return true;
		}
		FContentObject Form;
		if (!On.ReadObject(Form, FString("a trigger: ") + TriggerForms, "a trigger", { "Event", "Delegate", "Of", "Notify" }))
		{
			return false;
		}
		// Exactly one form may be written: {"Event", "Notify"} counts 2 and {"Of"} alone counts 0,
		// and each gets its own message.
		const int32 Forms = (Form.Has("Event") ? 1 : 0) + (Form.Has("Delegate") ? 1 : 0) + (Form.Has("Notify") ? 1 : 0);
		if (Forms != 1)
		{
			return Form.Fail(FString(Forms == 0 ? "a trigger names what it waits for: " : "a trigger waits for one thing: ") + TriggerForms);
		}
		if (Form.Has("Of") && !Form.Has("Delegate"))
		{
			return Form.Fail("\"Of\" names whose delegate a {\"Delegate\"} trigger binds; it goes with \"Delegate\" only");
		}
		if (Form.Has("Event"))
		{
			const FContentValue Event = Form.Required("Event");
			if (!Scope.SelfClass)
			{
				return Event.Fail("level bindings override no events; an event override belongs to a class or a placed actor");
			}
			FName Name;
			if (!Event.Read(Name))
			{
				return false;
			}
			// "" and "None" read successfully as no name, so they are turned into an unknown event
			// here.
			UFunction* Function = Name.IsNone() ? nullptr : Scope.SelfClass->FindFunctionByName(Name);
			if (!Function)
			{
				return Event.Fail("unknown event " + FContentError::Quote(Event.GetJson().AsString()) + " of class " + Scope.SelfClass->GetName());
			}
			// Taken as an ordinary event, it would have the kind Event and be missed by
			// StartsAtBeginPlay, which goes by the BeginPlay kind.
			if (Name == FName("ReceiveBeginPlay"))
			{
				return Event.Fail("the BeginPlay event is written \"On\": \"BeginPlay\"");
			}
			if (!Function->HasAnyFunctionFlags(FUNC_BlueprintEvent))
			{
				return Event.Fail(Name.ToString() + " of class " + Scope.SelfClass->GetName() + " is no event content can override (a BlueprintImplementableEvent or BlueprintNativeEvent)");
			}
			// Script holds the entries read before this one. Only event overrides must be unique;
			// BeginPlay, delegate and notify triggers may repeat.
			for (const FScriptTrigger& Other : Script.Triggers)
			{
				if (Other.Kind == EScriptTriggerKind::Event && Other.Name == Name)
				{
					return Event.Fail(Name.ToString() + " is overridden twice in this script (also at " + Other.Where + ")");
				}
			}
			Out.Kind = EScriptTriggerKind::Event;
			Out.Name = Name;
			// Serves twice: its inputs are what "$Name" reads, and its native flag decides whether
			// CallParent is allowed.
			Out.Signature = Function;
			return true;
		}
		if (Form.Has("Notify"))
		{
			const FContentValue Notify = Form.Required("Notify");
			if (!Scope.SelfClass)
			{
				return Notify.Fail("level bindings have no mesh to take notifies from; a {\"Notify\"} trigger belongs to a class or a placed actor");
			}
			if (!Notify.Read(Out.Name))
			{
				return false;
			}
			if (Out.Name.IsNone())
			{
				return Notify.Fail("a notify trigger names its notify");
			}
			// Signature stays null, so the actions of a notify have no event parameters to read.
			Out.Kind = EScriptTriggerKind::Notify;
			return true;
		}
		const FContentValue Delegate = Form.Required("Delegate");
		const FContentValue Of = Form.Optional("Of");
		// The source must be resolved before the delegate is looked up, since a component in "Of"
		// changes the class that is searched. Without "Of", messages about the source point at the
		// "Delegate" value.
		if (!Delegate.Read(Out.Name) || !ReadTarget(Of, Delegate, "Of", Out.Of))
		{
			return false;
		}
		const FProperty* Property = Out.Name.IsNone() ? nullptr : Out.Of.Class->FindPropertyByName(Out.Name);
		if (!Property)
		{
			return Delegate.Fail("unknown delegate " + FContentError::Quote(Delegate.GetJson().AsString()) + " of class " + Out.Of.Class->GetName());
		}
		// The cast below is valid only for this kind.
		if (Property->GetKind() != EPropertyKind::MulticastDelegate)
		{
			return Delegate.Fail(Out.Name.ToString() + " of class " + Out.Of.Class->GetName() + " is no dynamic multicast delegate (it is a " + Property->GetCPPType() + ")");
		}
		Out.Kind = EScriptTriggerKind::Delegate;
		Out.Delegate = static_cast<const FMulticastDelegateProperty*>(Property);
		Out.Signature = Out.Delegate->SignatureFunction;
		return true;
	}

	bool FReader::ReadTrigger(const FContentValue& Element, FContentScript& Script) const
	{
		FContentObject Entry;
		if (!Element.ReadObject(Entry, "a trigger and its actions {\"On\", \"Do\"}", "a script entry", { "On", "Do" }))
		{
			return false;
		}
		FScriptTrigger Trigger;
		Trigger.Where = FContentError::Where(Element.GetJson());
		// Read ahead of "Do" whatever their order in the file: the actions need the trigger's kind
		// and signature.
		if (!ReadOn(Entry.Required("On"), Trigger, Script))
		{
			return false;
		}
		FTriggerContext Context;
		Context.Trigger = &Trigger;
		Context.Event.Signature = Trigger.Signature;
		// Set for all kinds of trigger, so "Player" works as an object argument even where there
		// are no event parameters.
		Context.Event.PlayerClass = Scope.PlayerClass;
		switch (Trigger.Kind)
		{
		case EScriptTriggerKind::BeginPlay:
			Context.Event.What = "the BeginPlay trigger";
			break;
		case EScriptTriggerKind::Event:
			Context.Event.What = "the event " + Trigger.Name.ToString();
			break;
		case EScriptTriggerKind::Delegate:
			Context.Event.What = "the delegate " + Trigger.Name.ToString();
			break;
		case EScriptTriggerKind::Notify:
			Context.Event.What = "the notify trigger " + Trigger.Name.ToString();
			break;
		}
		const bool bRead = Entry.Required("Do").ForEachElement("an array of actions", [&](const FContentValue& ActionValue, int32)
		{
			FScriptAction Action;
			if (!ReadAction(ActionValue, Context, Action))
			{
				return false;
			}
			Trigger.Actions.Add(MoveTemp(Action));
			return true;
		});
		if (!bRead)
		{
			return false;
		}
		// Added only once all its actions are read, so a failed entry leaves the script without
		// it. Context points at Trigger, so the move must come after the last action.
		Script.Triggers.Add(MoveTemp(Trigger));
		return true;
	}

	bool FReader::ReadAction(const FContentValue& Element, const FTriggerContext& Context, FScriptAction& Out) const
	{
		FContentObject Action;
		// No key list is given yet, because the allowed keys depend on the kind; CheckKeys follows
		// once that is known.
		if (!Element.ReadObject(Action, "an action {\"Call\"}, {\"Set\"}, {\"Delay\"} or {\"CallParent\"}"))
		{
			return false;
		}
		Out.Where = FContentError::Where(Element.GetJson());
		const char* const Kinds[] = { "Call", "Set", "Delay", "CallParent" };
		const char* Kind = nullptr;
		// Goes on after the first match, so that an action with both "Call" and "Delay" is refused
		// instead of losing one of them.
		for (const char* Each : Kinds)
		{
			if (!Action.Has(Each))
			{
				continue;
			}
			if (Kind)
			{
				return Action.Fail(FString("an action does one thing; this one has both \"") + Kind + "\" and \"" + Each + "\"");
			}
			Kind = Each;
		}
		if (!Kind)
		{
			return Action.Fail("an action is one of {\"Call\"}, {\"Set\"}, {\"Delay\"} or {\"CallParent\"}");
		}
		// As a string_view, the comparisons below go by text and not by pointer.
		const std::string_view Name(Kind);
		if (Name == "Call")
		{
			Out.Kind = EScriptActionKind::Call;
			return Action.CheckKeys({ "Call", "Target", "As", "Args" }, "a Call action") && ReadCall(Action, Context, Out);
		}
		if (Name == "Set")
		{
			Out.Kind = EScriptActionKind::Set;
			return Action.CheckKeys({ "Set", "Target", "As", "Value" }, "a Set action") && ReadSet(Action, Context, Out);
		}
		if (Name == "Delay")
		{
			Out.Kind = EScriptActionKind::Delay;
			// The number is used up even when the read then fails; it only has to be unique, so
			// gaps do not matter.
			Out.DelayUUID = GNextDelayUUID++;
			// Zero seconds is accepted, a negative delay is an error.
			return Action.CheckKeys({ "Delay" }, "a Delay action") && Action.Required("Delay").Read(Out.Seconds, 0.f);
		}
		Out.Kind = EScriptActionKind::CallParent;
		return Action.CheckKeys({ "CallParent" }, "a CallParent action") && ReadCallParent(Action, Context);
	}

	bool FReader::ReadCall(const FContentObject& Action, const FTriggerContext& Context, FScriptAction& Out) const
	{
		const FContentValue Call = Action.Required("Call");
		const FContentValue As = Action.Optional("As");
		// The order matters: the function is looked up on the class that ReadTarget leaves in
		// Out.Target, which is the component's when one is named.
		if (!ReadTarget(Action.Optional("Target"), Call, "Target", Out.Target, &Context.Event, &As) || !Call.ReadFunction(Out.Target.Class, Out.Function))
		{
			return false;
		}
		if (!Out.Function->HasAnyFunctionFlags(FUNC_BlueprintCallable))
		{
			return Call.Fail(Out.Function->GetName() + " of class " + Out.Target.Class->GetName() + " is not BlueprintCallable; content calls only BlueprintCallable functions");
		}
		// The block is constructed first so that literals can be read straight into it. Parameters
		// taken from the event keep their constructed values until the call runs.
		Out.Arguments = MakeShared<ReflectionCallPrivate::FParmsBuffer>(Out.Function);
		// "Args" may be left out when the function has no inputs; otherwise the missing argument
		// is reported at the "Call" value.
		return FFunctionArguments::Read(Out.Function, Action.Optional("Args"), Call, Out.Arguments->Data(), *Scope.Values, &Context.Event, &Out.EventArguments);
	}

	bool FReader::ReadSet(const FContentObject& Action, const FTriggerContext& Context, FScriptAction& Out) const
	{
		const FContentValue Set = Action.Required("Set");
		const FContentValue As = Action.Optional("As");
		if (!ReadTarget(Action.Optional("Target"), Set, "Target", Out.Target, &Context.Event, &As) || !Set.ReadProperty(Out.Target.Class, "class " + Out.Target.Class->GetName(), Out.Property))
		{
			return false;
		}
		// Tested here, so that a left-out "Value" fails whatever the property's type, before a
		// buffer is made.
		if (!Action.Has("Value"))
		{
			return Action.Fail("missing key \"Value\"");
		}
		const FContentValue Value = Action.Required("Value");
		Out.Value = MakeShared<FPropertyValueBuffer>(Out.Property);
		// No event is handed on, so the value is always read as written at load time; "$Name" has
		// its meaning in a Set action's target only.
		return Scope.Values->ReadValue(Out.Property, Out.Value->Get(), Value);
	}

	bool FReader::ReadCallParent(const FContentObject& Action, const FTriggerContext& Context) const
	{
		const FContentValue CallParent = Action.Required("CallParent");
		bool bCall = false;
		if (!CallParent.Read(bCall))
		{
			return false;
		}
		// False is refused because the action would then do nothing.
		if (!bCall)
		{
			return CallParent.Fail("write true, or leave the action out");
		}
		const FScriptTrigger& Trigger = *Context.Trigger;
		if (Trigger.Kind != EScriptTriggerKind::Event)
		{
			return CallParent.Fail("CallParent belongs in an event override ({\"Event\": name}); it runs the overridden event's parent implementation");
		}
		// Signature is set for every trigger of the kind Event, so the check above also guards
		// this access. Only a function with native code has a parent implementation to run here.
		if (!Trigger.Signature->HasAnyFunctionFlags(FUNC_Native))
		{
			return CallParent.Fail("CallParent runs the native implementation of a BlueprintNativeEvent; " + Trigger.Name.ToString() + " is a BlueprintImplementableEvent");
		}
		return true;
	}
}

bool FScriptReader::Read(const FContentValue& Script, const FScriptScope& Scope, TSharedPtr<FContentScript>& OutScript)
{
	check(Scope.Values && Scope.PlayerClass);
	// Cleared first, so a left-out script and a failed read both leave it null; the return value
	// tells them apart.
	OutScript.reset();
	if (!Script.IsPresent())
	{
		return true;
	}
	// Level bindings have no SelfClass and pass this check.
	if (Scope.SelfClass && !Scope.SelfClass->IsChildOf(AActor::StaticClass()))
	{
		return Script.Fail("only actors have scripts; " + Scope.SelfClass->GetName() + " is not an actor");
	}
	auto Result = MakeShared<FContentScript>();
	Result->Label = Scope.Label;
	// A placed actor's scope has a SelfClass too, so SelfActor is what tells its script from the
	// script of a class.
	Result->OwnerClass = Scope.SelfActor ? nullptr : Scope.SelfClass;
	const FReader Reader(Scope);
	// Triggers gather in Result, which is handed out only when all of them were read.
	if (!Script.ForEachElement("an array of triggers with their actions", [&](const FContentValue& Element, int32) { return Reader.ReadTrigger(Element, *Result); }))
	{
		return false;
	}
	OutScript = Result;
	return true;
}

// Tries the given game mode, or the project's default when it is null, then falls back to APawn.
// The result is never null, as Read requires of the scope's PlayerClass.
UClass* FScriptReader::FindPlayerClass(const UClass* GameModeClass)
{
	const UClass* GameMode = GameModeClass ? GameModeClass : UGameMapsSettings::Get()->GlobalDefaultGameMode;
	if (GameMode && GameMode->IsChildOf(AGameModeBase::StaticClass()))
	{
		// The pawn class is a property of the game mode, so it is read from the default object
		// without creating a game mode.
		if (UClass* Pawn = GameMode->GetDefaultObject<AGameModeBase>()->DefaultPawnClass.Get())
		{
			return Pawn;
		}
	}
	return APawn::StaticClass();
}
