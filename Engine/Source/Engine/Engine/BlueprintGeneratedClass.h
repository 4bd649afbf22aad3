#pragma once

// UBlueprintGeneratedClass: a class made from a content "Class" asset, the counterpart of a Blueprint subclass.
// It runs its native parent's constructor, takes its defaults from a default object built as a copy of the parent's
// default object (the content loader then writes the asset's values into it), and adds the asset's components to
// every instance.

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "BlueprintGeneratedClass.generated.h"

class AActor;
class USceneComponent;

UCLASS()
class ENGINE_API UBlueprintGeneratedClass : public UClass
{
	GENERATED_BODY()

public:
	/** A component the class adds to every instance, after the native constructor and before defaults are copied. */
	struct FAddedComponent
	{
		/** The subobject's name, unique within the instance. */
		FName Name;
		/** A component class; its values come from this class's default object. */
		UClass* Class = nullptr;
		/** The scene component to attach below; None attaches to the root, or makes this the root when there is none. */
		FName AttachTo;
		/** The socket of the attach parent; None for the parent itself. */
		FName Socket;
	};

	UBlueprintGeneratedClass() = default;
	explicit UBlueprintGeneratedClass(const FObjectInitializer& ObjectInitializer) : UClass(ObjectInitializer) {}

	/** Takes the parent's layout, constructor, inherited flags and configuration section; the class is then linked. */
	void InitializeFromParent(UClass* Parent);

	/** Components this class adds (its parents' come first, from their own lists), in creation order. */
	TArray<FAddedComponent> AddedComponents;

	/** Creates the added components of this class and its data-class parents on a new object, parents' first. */
	void CreateAdditionalSubobjects(UObject* Object) const override;

protected:
	/** The parent's default object copied, its subobjects matched by name; content values follow from the loader. */
	UObject* CreateDefaultObject() override;

private:
	/** Attaches an added scene component of Object as its entry says. */
	static void AttachAddedComponent(UObject* Object, UObject* Component, const FAddedComponent& Added);
};
