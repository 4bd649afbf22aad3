// Builds data classes from "Type": "Class" assets: a UBlueprintGeneratedClass named after the asset ("BP_Bandit_C")
// below a parent class (native or another data class), whose default object is the parent's default object plus the
// asset's "Properties", its values per named default subobject ("Components") and its added components
// ("AddComponents"). The class exists once built; its default object and values follow once the parent and the
// added components' classes have finished, so a class may name its own subclass in its values.
// An actor class may also carry a "Script" (see FScriptReader), which applies to its instances and those of its
// content subclasses, and "AnimationRules" for its skeletal meshes, which add to those of its content parents:
//   "AnimationRules": [ { "While": "bAttacks", "Play": "/Game/Animations/A_Punch", "Mesh": "CharacterMesh0",
//                         "Loop": false, "ClearAtEnd": true } ]
// While the reflected bool property "While" of the actor is true, the skeletal mesh component "Mesh" plays the
// AnimSequence "Play" ("Loop" and "ClearAtEnd" default to false); a play that is not looping stops at its end, where
// "ClearAtEnd" sets the property back to false. The first rule of a mesh whose property is true plays (the parents'
// rules come first); once its property is false, what it started stops. The notifies of the sequences are checked
// against the class.

#include "Animation/AnimationRulesReader.h"
#include "Assets/AssetKindRegistration.h"
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "GameFramework/Actor.h"
#include "Properties/PropertyValueReader.h"
#include "Reader/ContentError.h"
#include "Reader/ContentReader.h"
#include "Script/ContentScript.h"
#include "Script/ScriptReader.h"
#include "Script/ScriptRuntime.h"
#include "UObject/TypeRegistry.h"

namespace
{
	/** The components every instance of a class has (name, and whether it is a scene component), in creation order. */
	TArray<TPair<FName, bool>> CollectComponents(const UClass* Class)
	{
		TArray<TPair<FName, bool>> Components;
		TArray<UObject*> Native;
		Class->GetNativeClass()->GetDefaultObject()->GetDefaultSubobjects(Native);
		for (const UObject* Subobject : Native)
		{
			Components.Add(TPair<FName, bool>(Subobject->GetFName(), Subobject->IsA(USceneComponent::StaticClass())));
		}
		TArray<const UBlueprintGeneratedClass*> Chain;
		for (const UClass* Each = Class; Each && !Each->IsNative(); Each = Each->GetSuperClass())
		{
			if (Each->IsA(UBlueprintGeneratedClass::StaticClass()))
			{
				Chain.Insert(static_cast<const UBlueprintGeneratedClass*>(Each), 0);
			}
		}
		for (const UBlueprintGeneratedClass* Each : Chain)
		{
			for (const UBlueprintGeneratedClass::FAddedComponent& Added : Each->AddedComponents)
			{
				Components.Add(TPair<FName, bool>(Added.Name, Added.Class->IsChildOf(USceneComponent::StaticClass())));
			}
		}
		return Components;
	}

	/** Reads "AttachTo" or "Socket" of an added component: a name, which only scene components may give. */
	bool ReadAttachment(const FContentValue& Value, const UClass* Class, bool bIsScene, FName& OutName)
	{
		FString Text;
		if (!Value.Read(Text) || !Value.Read(OutName))
		{
			return false;
		}
		if (!Text.IsEmpty() && !bIsScene)
		{
			return Value.Fail(Class->GetName() + " is not a scene component and cannot be attached");
		}
		return true;
	}

	/** Reads the "AddComponents" entries, checked against the parent's subobjects and each other. */
	bool ReadAddedComponents(const FContentValue& Value, const UClass* Parent, TArray<UBlueprintGeneratedClass::FAddedComponent>& OutAdded)
	{
		if (Value.IsPresent() && Value.GetJson().IsArray() && Value.Num() > 0 && !Parent->IsChildOf(AActor::StaticClass()))
		{
			return Value.Fail("only actor classes have components; " + Parent->GetName() + " is not an actor");
		}
		// Name and whether it is a scene component, for every component known so far.
		TArray<TPair<FName, bool>> Known = CollectComponents(Parent);
		const auto FindKnown = [&Known](FName Name) -> const TPair<FName, bool>*
		{
			return Known.FindByPredicate([Name](const TPair<FName, bool>& Entry) { return Entry.Key == Name; });
		};
		return Value.ForEachElement("an array of components", [&](const FContentValue& Element, int32)
		{
			FContentObject Entry;
			UBlueprintGeneratedClass::FAddedComponent Added;
			if (!Element.ReadObject(Entry, "an object {\"Name\", \"Class\", ...}", "an added component", { "Name", "Class", "AttachTo", "Socket", "Properties" }) ||
				!Entry.Required("Name").ReadObjectName(Added.Name, "component"))
			{
				return false;
			}
			const FContentValue Name = Entry.Required("Name");
			if (FindKnown(Added.Name))
			{
				return Name.Fail("the class already has a component named " + FContentError::Quote(Name.GetJson().AsString()));
			}
			const FContentValue ClassValue = Entry.Required("Class");
			if (!ClassValue.ReadClass(Added.Class, UActorComponent::StaticClass(), EAssetReentry::Reject))
			{
				return false;
			}
			if (Added.Class->HasAnyClassFlags(CLASS_Abstract))
			{
				return ClassValue.Fail("class " + Added.Class->GetName() + " is abstract");
			}
			const bool bIsScene = Added.Class->IsChildOf(USceneComponent::StaticClass());
			const FContentValue AttachTo = Entry.Optional("AttachTo");
			if (!ReadAttachment(AttachTo, Added.Class, bIsScene, Added.AttachTo) ||
				!ReadAttachment(Entry.Optional("Socket"), Added.Class, bIsScene, Added.Socket))
			{
				return false;
			}
			if (AttachTo.IsPresent() && Added.AttachTo.IsNone() && !AttachTo.GetJson().AsString().empty())
			{
				return AttachTo.Fail("\"None\" names no component; leave \"AttachTo\" out to attach to the root");
			}
			if (!Added.AttachTo.IsNone())
			{
				const TPair<FName, bool>* Target = FindKnown(Added.AttachTo);
				if (!Target || !Target->Value)
				{
					return AttachTo.Fail(Target ? Added.AttachTo.ToString() + " is not a scene component" : "no scene component named " + Added.AttachTo.ToString() + " before this one");
				}
			}
			Known.Add(TPair<FName, bool>(Added.Name, bIsScene));
			OutAdded.Add(Added);
			return true;
		});
	}

	/** Reads the class's script, checked on the class, and makes it apply to the class's instances. */
	bool ReadScript(const FContentValue& Value, UClass* Class)
	{
		const FPropertyValueReader Literals;
		FScriptScope Scope;
		Scope.SelfClass = Class;
		Scope.PlayerClass = FScriptReader::FindPlayerClass(nullptr);
		Scope.Values = &Literals;
		Scope.Label = Class->GetName();
		TSharedPtr<FContentScript> Script;
		if (!FScriptReader::Read(Value, Scope, Script))
		{
			return false;
		}
		FScriptRuntime::Get().AddClassScript(Class, Script);
		return true;
	}

	bool BuildDataClass(FAssetLoadContext& Context, FString& OutError)
	{
		const FContentReader Reader(Context, OutError);
		FContentObject Root;
		if (!Reader.ReadRoot(Root, "a Class asset", { "Type", "Parent", "Properties", "Components", "AddComponents", "Script", "AnimationRules" }))
		{
			return false;
		}
		if (!Root.Has("Parent"))
		{
			return Root.Fail("missing key \"Parent\" (the parent class)");
		}
		const FContentValue ParentValue = Root.Required("Parent");
		UClass* Parent = nullptr;
		if (!ParentValue.ReadClass(Parent, nullptr, EAssetReentry::Reject))
		{
			return false;
		}
		if (Parent->HasAnyClassFlags(CLASS_Interface) || Parent->IsChildOf(UField::StaticClass()))
		{
			return ParentValue.Fail("class " + FString(ParentValue.GetJson().AsString()) + " cannot be subclassed in content");
		}
		FContentObject Properties;
		FContentObject Components;
		TArray<UBlueprintGeneratedClass::FAddedComponent> Added;
		const FContentValue AddComponents = Root.Optional("AddComponents");
		if (!Root.Optional("Properties").ReadObject(Properties, "an object of property values") ||
			!Root.Optional("Components").ReadObject(Components, "an object of values per component") ||
			!ReadAddedComponents(AddComponents, Parent, Added))
		{
			return false;
		}

		UBlueprintGeneratedClass* Class = static_cast<UBlueprintGeneratedClass*>(Context.CreateObject(UBlueprintGeneratedClass::StaticClass(), FName(Context.Path.AssetName + "_C"), OutError));
		if (!Class)
		{
			return false;
		}
		Class->InitializeFromParent(Parent);
		Class->AddedComponents = Added;
		Context.Publish(Class);

		// The values wait until the parent's default object (and the components' classes) have theirs.
		const FJsonValue* PropertiesJson = Properties.IsPresent() ? &Properties.AsValue().GetJson() : nullptr;
		const FJsonValue* ComponentsJson = Components.IsPresent() ? &Components.AsValue().GetJson() : nullptr;
		const FJsonValue* AddedJson = AddComponents.IsPresent() ? &AddComponents.GetJson() : nullptr;
		const FJsonValue* ScriptJson = Root.Has("Script") ? &Root.Required("Script").GetJson() : nullptr;
		const FJsonValue* RulesJson = Root.Has("AnimationRules") ? &Root.Required("AnimationRules").GetJson() : nullptr;
		Context.Finish = [Class, Document = Context.Document, PropertiesJson, ComponentsJson, AddedJson, ScriptJson, RulesJson](FString& OutFinishError)
		{
			UObject* Default = Class->GetDefaultObject();
			const FString Label = Class->GetName();
			const FContentReader Values(OutFinishError);
			const FPropertyValueReader Reader([Default, &Label](const FString& Name, FString& OutReason) -> UObject*
			{
				UObject* Subobject = Default->GetDefaultSubobjectByName(FName(Name));
				if (!Subobject)
				{
					OutReason = "no subobject of " + Label + " is named " + FContentError::Quote(Name.View()) + " (subobjects: " + FPropertyValueReader::ListSubobjects(Default) + ")";
				}
				return Subobject;
			});

			if (PropertiesJson && !Reader.ReadProperties(Class, Default, Values.Read(*PropertiesJson, Label)))
			{
				return false;
			}
			for (int32 Index = 0; Index < Class->AddedComponents.Num(); ++Index)
			{
				const FName Name = Class->AddedComponents[Index].Name;
				const FJsonValue* ComponentValues = AddedJson->GetElements()[static_cast<size_t>(Index)].Find("Properties");
				UObject* Subobject = Default->GetDefaultSubobjectByName(Name);
				if (ComponentValues && !Reader.ReadProperties(Subobject->GetClass(), Subobject, Values.Read(*ComponentValues, Label + "." + Name.ToString())))
				{
					return false;
				}
			}
			FContentObject PerComponent;
			// An object: checked when the file was read.
			if (ComponentsJson)
			{
				Values.Read(*ComponentsJson, Label).ReadObject(PerComponent, "an object of values per component");
			}
			if (!Reader.ReadComponentValues(Default, PerComponent, Label, Label + " ("))
			{
				return false;
			}
			if (RulesJson && !FAnimationRulesReader::Read(Values.Read(*RulesJson, Label + ".AnimationRules"), Class, Default))
			{
				return false;
			}
			if (ScriptJson && !ReadScript(Values.Read(*ScriptJson, Label + ".Script"), Class))
			{
				return false;
			}
			FTypeRegistry::Get().AddRuntimeClass(Class);
			return true;
		};
		return true;
	}

	const FAssetKindRegistration DataClassKind(TEXT("Class"), &BuildDataClass);
}
