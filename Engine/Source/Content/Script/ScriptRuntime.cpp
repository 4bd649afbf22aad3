#include "Script/ScriptRuntime.h"

#include "Components/SkeletalMeshComponent.h"
#include "Containers/NestedScratch.h"
#include "Engine/DelayAction.h"
#include "Engine/LatentActionManager.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "Logging/LogMacros.h"
#include "Script/ContentScript.h"
#include "Script/FunctionArguments.h"
#include "UObject/EventOverrides.h"
#include "UObject/Function.h"
#include "UObject/ScriptDelegateListener.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY_STATIC(LogContentScript, Log, All);

namespace
{
	const FName ReceiveBeginPlayName("ReceiveBeginPlay");

	/** One firing of a trigger: whose it is, what it acts on, and the parameters of the event that fired it. */
	struct FScriptRun
	{
		TSharedPtr<const FContentScript> Script;
		const FScriptTrigger* Trigger = nullptr;
		/** The actor the script belongs to; unset for level bindings. */
		FWeakObjectPtr Self;
		/** The object delays wait on. */
		FWeakObjectPtr Waiter;
		/** The first player's pawn when the trigger fired. */
		FWeakObjectPtr Player;
		/** The event's parameter block, laid out as Trigger->Signature; null when it has none. */
		void* Parms = nullptr;
		/** A copy of the parameters that outlives the event, made when the list waits. */
		TSharedPtr<ReflectionCallPrivate::FParmsBuffer> KeptParms;
	};

	FScriptRun MakeRun(const TSharedPtr<const FContentScript>& Script, const FScriptTrigger& Trigger, UObject* Self, UObject* Waiter, void* Parms)
	{
		FScriptRun Run;
		Run.Script = Script;
		Run.Trigger = &Trigger;
		Run.Self = Self;
		Run.Waiter = Waiter;
		Run.Parms = Parms;
		const UWorld* World = Waiter ? Waiter->GetWorld() : nullptr;
		const APlayerController* Controller = World ? World->GetFirstPlayerController() : nullptr;
		Run.Player = Controller ? Controller->GetPawn() : nullptr;
		return Run;
	}

	/** The object a target names now, or null when it is not there or not of the class its names were checked on. */
	UObject* ResolveTarget(const FScriptTarget& Target, const FScriptRun& Run)
	{
		UObject* Base = nullptr;
		switch (Target.Base)
		{
		case EScriptTargetBase::Self:
			Base = Run.Self.Get();
			break;
		case EScriptTargetBase::Player:
			Base = Run.Player.Get();
			break;
		case EScriptTargetBase::PlacedActor:
			Base = Target.Actor;
			break;
		case EScriptTargetBase::EventParameter:
			Base = Run.Parms ? Target.Parameter->GetObjectPropertyValue(Target.Parameter->ContainerPtrToValuePtr(Run.Parms)) : nullptr;
			Base = IsValid(Base) && Base->IsA(Target.ParameterClass) ? Base : nullptr;
			break;
		}
		if (IsValid(Base) && !Target.Component.IsNone())
		{
			Base = Base->GetDefaultSubobjectByName(Target.Component);
		}
		return IsValid(Base) && Base->IsA(Target.Class) ? Base : nullptr;
	}

	void WarnMissingTarget(const FScriptRun& Run, const FString& What, const FScriptTarget& Target)
	{
		// An event's object of another class than "As" names is passed over on purpose.
		if (Target.Base == EScriptTargetBase::EventParameter && Run.Parms)
		{
			const UObject* Given = Target.Parameter->GetObjectPropertyValue(Target.Parameter->ContainerPtrToValuePtr(Run.Parms));
			if (IsValid(Given) && !Given->IsA(Target.ParameterClass))
			{
				return;
			}
		}
		UE_LOG(LogContentScript, Warning, TEXT("Script of %s (%s): %s: the target %s is not there (or is no %s); skipped"),
			*Run.Script->Label, *Run.Trigger->Where, *What, *Target.Text, *Target.Class->GetName());
	}

	/** Copies the event's parameters, so that actions after a delay can still read them. */
	void KeepParms(FScriptRun& Run)
	{
		const UFunction* Signature = Run.Trigger->Signature;
		if (Run.KeptParms || !Signature || Signature->NumParms() == 0)
		{
			return;
		}
		Run.KeptParms = MakeShared<ReflectionCallPrivate::FParmsBuffer>(const_cast<UFunction*>(Signature));
		if (Run.Parms)
		{
			for (const FProperty* Parameter : Signature->GetOwnProperties())
			{
				Parameter->CopyCompleteValue_InContainer(Run.KeptParms->Data(), Run.Parms);
			}
		}
		Run.Parms = Run.KeptParms->Data();
	}

	void Execute(FScriptRun& Run, int32 First);

	void Call(const FScriptAction& Action, const FScriptRun& Run)
	{
		UObject* Target = ResolveTarget(Action.Target, Run);
		if (!Target)
		{
			WarnMissingTarget(Run, "Call " + Action.Function->GetName() + " (" + Action.Where + ")", Action.Target);
			return;
		}
		ReflectionCallPrivate::FParmsBuffer Parms(Action.Function);
		for (const FProperty* Parameter : Action.Function->GetOwnProperties())
		{
			Parameter->CopyCompleteValue_InContainer(Parms.Data(), Action.Arguments->Data());
		}
		for (const FScriptEventArgument& Argument : Action.EventArguments)
		{
			if (!Argument.EventParameter)
			{
				const FObjectPropertyBase* Parameter = static_cast<const FObjectPropertyBase*>(Argument.Parameter);
				UObject* Player = Run.Player.Get();
				Parameter->SetObjectPropertyValue(Parameter->ContainerPtrToValuePtr(Parms.Data()), IsValid(Player) && Player->IsA(Parameter->PropertyClass) ? Player : nullptr);
				continue;
			}
			FFunctionArguments::Pass(Argument.EventParameter, Argument.EventParameter->ContainerPtrToValuePtr(Run.Parms), Argument.Parameter,
				Argument.Parameter->ContainerPtrToValuePtr(Parms.Data()));
		}
		Target->ProcessEvent(Action.Function, Parms.Data());
	}

	void Set(const FScriptAction& Action, const FScriptRun& Run)
	{
		UObject* Target = ResolveTarget(Action.Target, Run);
		if (!Target)
		{
			WarnMissingTarget(Run, "Set " + Action.Property->GetName() + " (" + Action.Where + ")", Action.Target);
			return;
		}
		Action.Value->CopyTo(Target);
	}

	/** Runs the implementation the overridden event had before this script: a content parent's override, or native. */
	void CallParent(const FScriptRun& Run)
	{
		UObject* Self = Run.Self.Get();
		UFunction* Function = Run.Trigger->Signature;
		if (!Self)
		{
			return;
		}
		void* Parms = Run.Parms;
		// A class's override hands on to its parent class's; a placed actor's to its class's.
		const UClass* Above = Run.Script->OwnerClass ? Run.Script->OwnerClass->GetSuperClass() : Self->GetClass();
		const FEventOverride* Parent = FEventOverrides::Get().FindClassOverride(Above, Function->GetFName());
		if (!Parent)
		{
			Function->Invoke(Self, Parms);
			return;
		}
		const FEventOverride Copy = *Parent;
		Copy(Self, Function, Parms, [Self, Function, Parms]() { Function->Invoke(Self, Parms); });
	}

	/** Waits the action's seconds, then runs the list on from Next; stops here while the same delay still waits. */
	void Delay(const FScriptAction& Action, FScriptRun& Run, int32 Next)
	{
		UObject* Waiter = Run.Waiter.Get();
		UWorld* World = Waiter ? Waiter->GetWorld() : nullptr;
		if (!World)
		{
			return;
		}
		FLatentActionManager& Latent = World->GetLatentActionManager();
		if (Latent.FindExistingAction<FDelayAction>(Waiter, Action.DelayUUID))
		{
			return;
		}
		KeepParms(Run);
		Latent.AddNewAction(Waiter, Action.DelayUUID, new FDelayAction(Action.Seconds, [Resumed = Run, Next]() mutable { Execute(Resumed, Next); }));
	}

	/** How deep runs may nest (an action firing a trigger whose actions fire another...) before one is refused. */
	constexpr int32 MaxNesting = 64;
	int32 GNesting = 0;

	void Execute(FScriptRun& Run, int32 First)
	{
		if (GNesting >= MaxNesting)
		{
			UE_LOG(LogContentScript, Error, TEXT("Script of %s (%s): runs nested %d deep (does a trigger fire itself?); this run is stopped"),
				*Run.Script->Label, *Run.Trigger->Where, GNesting);
			return;
		}
		struct FNested
		{
			FNested() { ++GNesting; }
			~FNested() { --GNesting; }
		} Nested;
		const TArray<FScriptAction>& Actions = Run.Trigger->Actions;
		for (int32 Index = First; Index < Actions.Num(); ++Index)
		{
			const FScriptAction& Action = Actions[Index];
			switch (Action.Kind)
			{
			case EScriptActionKind::Call:
				Call(Action, Run);
				break;
			case EScriptActionKind::Set:
				Set(Action, Run);
				break;
			case EScriptActionKind::CallParent:
				CallParent(Run);
				break;
			case EScriptActionKind::Delay:
				Delay(Action, Run, Index + 1);
				return;
			}
		}
	}

	/** Binds a delegate trigger: a listener under Outer runs the trigger on every broadcast while Self lives. */
	void BindDelegate(const TSharedPtr<const FContentScript>& Script, const FScriptTrigger& Trigger, UObject* Self, UObject* Waiter)
	{
		const FScriptRun Binding = MakeRun(Script, Trigger, Self, Waiter, nullptr);
		UObject* Source = ResolveTarget(Trigger.Of, Binding);
		if (!Source)
		{
			WarnMissingTarget(Binding, "Delegate " + Trigger.Name.ToString(), Trigger.Of);
			return;
		}
		UScriptDelegateListener* Listener = NewObject<UScriptDelegateListener>(Self ? Self : Waiter);
		const FWeakObjectPtr SelfRef(Self);
		const FWeakObjectPtr WaiterRef(Waiter);
		const bool bHasSelf = Self != nullptr;
		Listener->Handler = [Script, &Trigger, SelfRef, WaiterRef, bHasSelf](void* Parms)
		{
			UObject* Owner = bHasSelf ? SelfRef.Get() : WaiterRef.Get();
			if (!Owner)
			{
				return;
			}
			FScriptRun Run = MakeRun(Script, Trigger, SelfRef.Get(), WaiterRef.Get(), Parms);
			Execute(Run, 0);
		};
		FScriptDelegate Delegate;
		Delegate.BindUFunction(Listener, UScriptDelegateListener::ListenFunctionName());
		Trigger.Delegate->ContainerPtrToValuePtr<FMulticastScriptDelegate>(Source)->Add(Delegate);
	}

	/** Binds the delegates of every script, then runs their BeginPlay triggers in order. */
	void StartScripts(const TArray<TSharedPtr<const FContentScript>>& Scripts, UObject* Self, UObject* Waiter)
	{
		for (const TSharedPtr<const FContentScript>& Script : Scripts)
		{
			for (const FScriptTrigger& Trigger : Script->Triggers)
			{
				if (Trigger.Kind == EScriptTriggerKind::Delegate)
				{
					BindDelegate(Script, Trigger, Self, Waiter);
				}
			}
		}
		for (const TSharedPtr<const FContentScript>& Script : Scripts)
		{
			for (const FScriptTrigger& Trigger : Script->Triggers)
			{
				if (Trigger.Kind == EScriptTriggerKind::BeginPlay)
				{
					FScriptRun Run = MakeRun(Script, Trigger, Self, Waiter, nullptr);
					Execute(Run, 0);
				}
			}
		}
	}

	/** The override that runs an event trigger of Script. */
	FEventOverride MakeEventOverride(const TSharedPtr<const FContentScript>& Script, const FScriptTrigger& Trigger)
	{
		return [Script, &Trigger](UObject* Self, UFunction*, void* Parms, const std::function<void()>&)
		{
			FScriptRun Run = MakeRun(Script, Trigger, Self, Self, Parms);
			Execute(Run, 0);
		};
	}
}

FScriptRuntime& FScriptRuntime::Get()
{
	static FScriptRuntime Instance;
	return Instance;
}

void FScriptRuntime::AddClassScript(UClass* Class, const TSharedPtr<const FContentScript>& Script)
{
	ClassScripts.Add(Class, Script);
	InstallOverrides(Script, [Class](FName Event, FEventOverride Override) { FEventOverrides::Get().SetClassOverride(Class, Event, MoveTemp(Override)); });
}

void FScriptRuntime::InstallOverrides(const TSharedPtr<const FContentScript>& Script, TFunctionRef<void(FName Event, FEventOverride Override)> Install)
{
	for (const FScriptTrigger& Trigger : Script->Triggers)
	{
		if (Trigger.Kind == EScriptTriggerKind::Event)
		{
			Install(Trigger.Name, MakeEventOverride(Script, Trigger));
		}
	}
	if (Script->StartsAtBeginPlay())
	{
		Install(ReceiveBeginPlayName, [](UObject* Self, UFunction*, void*, const std::function<void()>&)
		{
			FScriptRuntime::Get().BeginPlay(Cast<AActor>(Self));
		});
	}
}

void FScriptRuntime::AddMapScripts(UWorld* World, const TArray<TPair<AActor*, TSharedPtr<const FContentScript>>>& Scripts, const TSharedPtr<const FContentScript>& LevelScript)
{
	TArray<FWeakObjectPtr> Added;
	for (const TPair<AActor*, TSharedPtr<const FContentScript>>& Entry : Scripts)
	{
		AActor* Actor = Entry.Key;
		const TSharedPtr<const FContentScript>& Script = Entry.Value;
		if (!Script)
		{
			continue;
		}
		ActorScripts.Add(FWeakObjectPtr(Actor), Script);
		Added.Add(FWeakObjectPtr(Actor));
		InstallOverrides(Script, [Actor](FName Event, FEventOverride Override) { FEventOverrides::Get().SetObjectOverride(Actor, Event, MoveTemp(Override)); });
	}
	if (LevelScript)
	{
		const FWeakObjectPtr Settings(World->GetWorldSettings());
		World->AddPhaseHook(EWorldPhase::BeganPlay, [LevelScript, Settings](float)
		{
			if (UObject* Waiter = Settings.Get())
			{
				StartScripts({ LevelScript }, nullptr, Waiter);
			}
		});
	}
	if (!Added.IsEmpty())
	{
		World->AddPhaseHook(EWorldPhase::Teardown, [Added](float)
		{
			for (const FWeakObjectPtr& Actor : Added)
			{
				FScriptRuntime::Get().ActorScripts.Remove(Actor);
			}
		});
	}
}

void FScriptRuntime::CollectScripts(const AActor* Actor, TArray<TSharedPtr<const FContentScript>>& OutScripts) const
{
	OutScripts.Reset();
	for (const UClass* Class = Actor->GetClass(); Class && !Class->IsNative(); Class = Class->GetSuperClass())
	{
		if (const TSharedPtr<const FContentScript>* Script = ClassScripts.Find(Class))
		{
			OutScripts.Insert(*Script, 0);
		}
	}
	if (const TSharedPtr<const FContentScript>* Script = ActorScripts.IsEmpty() ? nullptr : ActorScripts.Find(FWeakObjectPtr(Actor)))
	{
		OutScripts.Add(*Script);
	}
}

void FScriptRuntime::BeginPlay(AActor* Actor)
{
	if (!IsValid(Actor) || !Actor->GetWorld())
	{
		return;
	}
	TArray<TSharedPtr<const FContentScript>> Scripts;
	CollectScripts(Actor, Scripts);
	StartScripts(Scripts, Actor, Actor);
}

void FScriptRuntime::FireNotify(USkeletalMeshComponent* Mesh, FName NotifyName)
{
	AActor* Owner = Mesh ? Mesh->GetOwner() : nullptr;
	if (!IsValid(Owner))
	{
		return;
	}
	// Notifies fire every few frames of every animated enemy; a notify's script may fire another on the next level.
	TNestedScratch<TArray<TSharedPtr<const FContentScript>>> Kept;
	TArray<TSharedPtr<const FContentScript>>& Scripts = Kept.Get();
	CollectScripts(Owner, Scripts);
	for (const TSharedPtr<const FContentScript>& Script : Scripts)
	{
		for (const FScriptTrigger& Trigger : Script->Triggers)
		{
			if (Trigger.Kind == EScriptTriggerKind::Notify && Trigger.Name == NotifyName)
			{
				FScriptRun Run = MakeRun(Script, Trigger, Owner, Owner, nullptr);
				Execute(Run, 0);
			}
		}
	}
	// The scripts are not held past the notify.
	Scripts.Reset();
}
