/*
 * Builds classes that come from content assets on top of a parent class, and gives their objects
 * the components listed in AddedComponents. InitializeFromParent has to run first, since it sets
 * the parent link that the other steps follow. Components are created parent class first, and the
 * default object gets its attachments set a second time after the parent's values are copied in.
 */
#include "Engine/BlueprintGeneratedClass.h"

#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "Templates/Casts.h"
#include "UObject/UObjectGlobals.h"

void UBlueprintGeneratedClass::InitializeFromParent(UClass* Parent)
{
	// Layout and constructor are taken over only once, so a class that is already linked is
	// refused.
	check(Parent && !IsLinked());
	SetSuperStruct(Parent);
	ClassFlags = (Parent->ClassFlags & CLASS_Inherit) | CLASS_CompiledFromBlueprint;
	ClassConfigName = Parent->ClassConfigName;
	ClassConstructor = Parent->ClassConstructor;
	PropertiesChecksum = Parent->PropertiesChecksum;
	SetPropertiesSize(Parent->GetPropertiesSize(), Parent->GetMinAlignment());
	Link();
}

void UBlueprintGeneratedClass::CreateAdditionalSubobjects(UObject* Object) const
{
	if (const UClass* Super = GetSuperClass())
	{
		Super->CreateAdditionalSubobjects(Object);
	}
	for (const FAddedComponent& Added : AddedComponents)
	{
		check(Added.Class);
		// Only the transient and public flags pass from the owner to the component.
		EObjectFlags Flags = RF_DefaultSubObject | (Object->GetFlags() & (RF_Transient | RF_Public));
		if (Object->IsTemplate())
		{
			Flags |= RF_ArchetypeObject;
		}
		UObject* Component = NewObject<UObject>(Object, Added.Class, Added.Name, Flags);
		AttachAddedComponent(Object, Component, Added);
	}
}

UObject* UBlueprintGeneratedClass::CreateDefaultObject()
{
	if (ClassDefaultObject)
	{
		return ClassDefaultObject;
	}
	UClass* Super = GetSuperClass();
	check(Super);
	FStaticConstructObjectParameters Params;
	Params.Class = this;
	Params.Outer = GetOuter();
	Params.Name = GetDefaultObjectName();
	Params.SetFlags = RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject;
	Params.Template = Super->GetDefaultObject();
	ClassDefaultObject = StaticConstructObject_Internal(Params);

	// The parent's default object knows nothing of this class's own components, so copying it reset their
	// attachment (and possibly the root); instances copy the result.
	for (const FAddedComponent& Added : AddedComponents)
	{
		if (UObject* Component = ClassDefaultObject->GetDefaultSubobjectByName(Added.Name))
		{
			AttachAddedComponent(ClassDefaultObject, Component, Added);
		}
	}
	return ClassDefaultObject;
}

void UBlueprintGeneratedClass::AttachAddedComponent(UObject* Object, UObject* Component, const FAddedComponent& Added)
{
	USceneComponent* Scene = Cast<USceneComponent>(Component);
	AActor* Actor = Cast<AActor>(Object);
	if (!Scene || !Actor)
	{
		return;
	}
	if (!Added.AttachTo.IsNone())
	{
		// The parent is looked up by name during creation, so a component of the same list must
		// stand before those attached to it.
		Scene->SetupAttachment(Cast<USceneComponent>(Object->GetDefaultSubobjectByName(Added.AttachTo)), Added.Socket);
		return;
	}
	USceneComponent* Root = Actor->GetRootComponent();
	// Root equals Scene when the component already became the root in an earlier pass; it must not
	// be attached to itself.
	if (!Root || Root == Scene)
	{
		Actor->SetRootComponent(Scene);
	}
	else
	{
		Scene->SetupAttachment(Root, Added.Socket);
	}
}
