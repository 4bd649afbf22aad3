#include "Classes/DataClassFactory.h"

#include "Assets/AssetLoader.h"
#include "Assets/ContentSyntax.h"
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "GameFramework/Actor.h"
#include "Json/JsonError.h"
#include "Json/JsonGrammar.h"
#include "Properties/PropertyValueReader.h"
#include "UObject/TypeRegistry.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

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

	FString ListSubobjects(const UObject* Object)
	{
		TArray<UObject*> Subobjects;
		Object->GetDefaultSubobjects(Subobjects);
		FString List;
		for (const UObject* Subobject : Subobjects)
		{
			List += (List.IsEmpty() ? "" : ", ") + Subobject->GetName();
		}
		return List.IsEmpty() ? FString("none") : List;
	}

	/** Reads the "AddComponents" entries, checked against the parent's subobjects and each other. */
	bool ReadAddedComponents(const FJsonValue& Value, const UClass* Parent, FAssetLoadContext& Context, TArray<UBlueprintGeneratedClass::FAddedComponent>& OutAdded, FString& OutError)
	{
		if (!FContentSyntax::CheckKind(Value, EJsonKind::Array, "AddComponents", "an array of components", OutError))
		{
			return false;
		}
		if (Value.Num() > 0 && !Parent->IsChildOf(AActor::StaticClass()))
		{
			OutError = FContentSyntax::ErrorAt(Value, "AddComponents", "only actor classes have components; " + Parent->GetName() + " is not an actor");
			return false;
		}
		// Name and whether it is a scene component, for every component known so far.
		TArray<TPair<FName, bool>> Known = CollectComponents(Parent);
		const auto FindKnown = [&Known](FName Name) -> const TPair<FName, bool>*
		{
			for (const TPair<FName, bool>& Entry : Known)
			{
				if (Entry.Key == Name)
				{
					return &Entry;
				}
			}
			return nullptr;
		};

		for (int32 Index = 0; Index < Value.Num(); ++Index)
		{
			const FJsonValue& Entry = Value.GetElements()[static_cast<size_t>(Index)];
			const FString Label = "AddComponents[" + FString::FromInt(Index) + "]";
			if (!FContentSyntax::CheckKind(Entry, EJsonKind::Object, Label, "an object {\"Name\", \"Class\", ...}", OutError) ||
				!FContentSyntax::CheckKeys(Entry, { "Name", "Class", "AttachTo", "Socket", "Properties" }, "an added component", OutError))
			{
				return false;
			}
			UBlueprintGeneratedClass::FAddedComponent Added;
			const FJsonValue* Name = Entry.Find("Name");
			if (!Name)
			{
				OutError = FString(FJsonError::At(Entry, Label.ToStdString() + ": missing key \"Name\""));
				return false;
			}
			if (!FContentSyntax::CheckKind(*Name, EJsonKind::String, Label + ".Name", "a string", OutError))
			{
				return false;
			}
			if (!FContentSyntax::IsValidObjectName(Name->AsString()))
			{
				OutError = FContentSyntax::ErrorAt(*Name, Label + ".Name", FString(FJsonGrammar::Quote(Name->AsString())) + " is no valid component name (letters, digits, '_' and '-')");
				return false;
			}
			Added.Name = FName(std::string_view(Name->AsString()));
			if (FindKnown(Added.Name))
			{
				OutError = FContentSyntax::ErrorAt(*Name, Label + ".Name", "the class already has a component named " + FString(FJsonGrammar::Quote(Name->AsString())));
				return false;
			}

			const FJsonValue* ClassValue = Entry.Find("Class");
			if (!ClassValue)
			{
				OutError = FString(FJsonError::At(Entry, Label.ToStdString() + ": missing key \"Class\""));
				return false;
			}
			Added.Class = FContentSyntax::ReadClass(*ClassValue, Label + ".Class", UActorComponent::StaticClass(), OutError, &Context, EAssetReentry::Reject);
			if (!Added.Class)
			{
				return false;
			}
			if (Added.Class->HasAnyClassFlags(CLASS_Abstract))
			{
				OutError = FContentSyntax::ErrorAt(*ClassValue, Label + ".Class", "class " + Added.Class->GetName() + " is abstract");
				return false;
			}
			const bool bIsScene = Added.Class->IsChildOf(USceneComponent::StaticClass());

			for (const char* Key : { "AttachTo", "Socket" })
			{
				const FJsonValue* Text = Entry.Find(Key);
				if (!Text)
				{
					continue;
				}
				if (!FContentSyntax::CheckKind(*Text, EJsonKind::String, Label + "." + Key, "a string", OutError))
				{
					return false;
				}
				if (!Text->AsString().empty() && !bIsScene)
				{
					OutError = FContentSyntax::ErrorAt(*Text, Label + "." + Key, Added.Class->GetName() + " is not a scene component and cannot be attached");
					return false;
				}
				(std::string_view(Key) == "AttachTo" ? Added.AttachTo : Added.Socket) = FName(std::string_view(Text->AsString()));
			}
			if (!Added.AttachTo.IsNone())
			{
				const TPair<FName, bool>* Target = FindKnown(Added.AttachTo);
				if (!Target || !Target->Value)
				{
					OutError = FContentSyntax::ErrorAt(*Entry.Find("AttachTo"), Label + ".AttachTo",
						Target ? Added.AttachTo.ToString() + " is not a scene component" : "no scene component named " + Added.AttachTo.ToString() + " before this one");
					return false;
				}
			}
			Known.Add(TPair<FName, bool>(Added.Name, bIsScene));
			OutAdded.Add(Added);
		}
		return true;
	}
}

bool FDataClassFactory::Build(FAssetLoadContext& Context, FString& OutError)
{
	const FJsonValue& Root = Context.GetRoot();
	if (!FContentSyntax::CheckKeys(Root, { "Type", "Parent", "Properties", "Components", "AddComponents" }, "a Class asset", OutError))
	{
		return false;
	}
	const FJsonValue* ParentValue = Root.Find("Parent");
	if (!ParentValue)
	{
		OutError = FString(FJsonError::At(Root, "missing key \"Parent\" (the parent class)"));
		return false;
	}
	UClass* Parent = FContentSyntax::ReadClass(*ParentValue, "Parent", nullptr, OutError, &Context, EAssetReentry::Reject);
	if (!Parent)
	{
		return false;
	}
	if (Parent->HasAnyClassFlags(CLASS_Interface) || Parent->IsChildOf(UField::StaticClass()))
	{
		OutError = FContentSyntax::ErrorAt(*ParentValue, "Parent", "class " + FString(ParentValue->AsString()) + " cannot be subclassed in content");
		return false;
	}
	const FJsonValue* Properties = Root.Find("Properties");
	const FJsonValue* Components = Root.Find("Components");
	const FJsonValue* AddComponents = Root.Find("AddComponents");
	if ((Properties && !FContentSyntax::CheckKind(*Properties, EJsonKind::Object, "Properties", "an object of property values", OutError)) ||
		(Components && !FContentSyntax::CheckKind(*Components, EJsonKind::Object, "Components", "an object of values per component", OutError)))
	{
		return false;
	}
	TArray<UBlueprintGeneratedClass::FAddedComponent> Added;
	if (AddComponents && !ReadAddedComponents(*AddComponents, Parent, Context, Added, OutError))
	{
		return false;
	}

	UPackage* Package = Context.GetPackage();
	const FName ClassName(FString(Context.Path.AssetName) + "_C");
	if (FUObjectArray::Get().FindByOuterAndName(Package, ClassName))
	{
		OutError = FString(FJsonError::At(Root, "the class " + Context.Path.PackageName + "." + ClassName.ToString().ToStdString() + " exists already (loaded from another file of the same path)"));
		return false;
	}
	UBlueprintGeneratedClass* Class = NewObject<UBlueprintGeneratedClass>(Package, UBlueprintGeneratedClass::StaticClass(), ClassName, RF_Public);
	Class->InitializeFromParent(Parent);
	Class->AddedComponents = Added;
	Context.Publish(Class);

	// The values wait until the parent's default object (and the components' classes) have theirs.
	Context.Finish = [Class, Document = Context.Document, Properties, Components, AddComponents](FString& OutFinishError)
	{
		UObject* Default = Class->GetDefaultObject();
		const FString Label = Class->GetName();
		const FPropertyValueReader Reader([Default, &Label](const FString& Name, FString& OutReason) -> UObject*
		{
			UObject* Subobject = Default->GetDefaultSubobjectByName(FName(Name));
			if (!Subobject)
			{
				OutReason = "no subobject of " + Label + " is named " + FString(FJsonGrammar::Quote(Name.ToStdString())) + " (subobjects: " + ListSubobjects(Default) + ")";
			}
			return Subobject;
		});

		if (Properties && !Reader.ReadProperties(Class, Default, *Properties, Label, OutFinishError))
		{
			return false;
		}
		for (int32 Index = 0; Index < Class->AddedComponents.Num(); ++Index)
		{
			const FName Name = Class->AddedComponents[Index].Name;
			const FJsonValue* Values = AddComponents->GetElements()[static_cast<size_t>(Index)].Find("Properties");
			UObject* Subobject = Default->GetDefaultSubobjectByName(Name);
			if (Values && !Reader.ReadProperties(Subobject->GetClass(), Subobject, *Values, Label + "." + Name.ToString(), OutFinishError))
			{
				return false;
			}
		}
		if (Components)
		{
			for (const FJsonMember& Member : Components->GetMembers())
			{
				UObject* Subobject = Member.Key.empty() ? nullptr : Default->GetDefaultSubobjectByName(FName(std::string_view(Member.Key)));
				if (!Subobject)
				{
					OutFinishError = FContentSyntax::ErrorAtKey(Member, "unknown component " + FString(FJsonGrammar::Quote(Member.Key)) + " of " + Label + " (components: " + ListSubobjects(Default) + ")");
					return false;
				}
				if (!Reader.ReadProperties(Subobject->GetClass(), Subobject, Member.Value, Label + "." + Subobject->GetName(), OutFinishError))
				{
					return false;
				}
			}
		}
		FTypeRegistry::Get().AddRuntimeClass(Class);
		return true;
	};
	return true;
}
