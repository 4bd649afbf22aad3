/*
 * Turns static descriptors into live type objects, each built once and remembered in Built under
 * its descriptor's address. Start-up builds enums, structs, delegates and classes, then gives the
 * new objects their own classes, resolves interfaces, links, and creates default objects. That
 * order matters, since each stage reads what the one before it set. The same getters also work on
 * demand: bStarted and bLinked tell them whether to leave meta classes and linking to start-up or
 * to do them on the spot.
 */
#include "UObject/TypeRegistry.h"

#include "UObject/Package.h"
#include "UObject/ReflectionBuilder.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

namespace
{
	/** Parses "Key=Value, Flag" metadata text into a field's metadata. */
	void ApplyMeta(UField* Field, const char* Meta)
	{
		for (const auto& Entry : ParseMetaData(Meta))
		{
			Field->SetMetaData(Entry.Key, Entry.Value);
		}
	}

	/** Creates a type object inside its package; its own class is set once the meta classes exist. */
	template <typename T>
	T* NewTypeObject(UObject* Outer, const char* Name)
	{
		FObjectInitializer Initializer(nullptr, Outer, FName(Name), RF_Public);
		return new T(Initializer);
	}
}

FTypeRegistry& FTypeRegistry::Get()
{
	// Never destroyed: objects live until the process ends, and stay reachable for leak checks at exit.
	static FTypeRegistry* Registry = new FTypeRegistry();
	return *Registry;
}

void FTypeRegistry::Queue(const FClassDesc* Desc) { QueuedClasses.Add(Desc); }
void FTypeRegistry::Queue(const FStructDesc* Desc) { QueuedStructs.Add(Desc); }
void FTypeRegistry::Queue(const FEnumDesc* Desc) { QueuedEnums.Add(Desc); }
void FTypeRegistry::Queue(const FDelegateDesc* Desc) { QueuedDelegates.Add(Desc); }

// Until bStarted is set, the getter is stored uncalled, so making one type object does not set off
// the building of another. Afterwards it is called at once.
void FTypeRegistry::SetMetaClass(UObject* Object, UClass* (*MetaClass)())
{
	if (bStarted)
	{
		FObjectConstruction::SetClass(Object, MetaClass());
	}
	else
	{
		PendingMetaClasses.Add(TPair<UObject*, UClass* (*)()>(Object, MetaClass));
	}
}

UPackage* FTypeRegistry::GetScriptPackage(const char* PackageName)
{
	// Packages are shared by name, so descriptors naming the same package place their types in one
	// object.
	if (UPackage** Found = Packages.Find(FString(PackageName)))
	{
		return *Found;
	}
	UPackage* Package = NewTypeObject<UPackage>(nullptr, PackageName);
	SetMetaClass(Package, &UPackage::StaticClass);
	Packages.Add(FString(PackageName), Package);
	return Package;
}

UClass* FTypeRegistry::GetClass(const FClassDesc& Desc)
{
	if (UField** Found = Built.Find(&Desc))
	{
		return static_cast<UClass*>(*Found);
	}
	UClass* Super = Desc.SuperStaticClass ? Desc.SuperStaticClass() : nullptr;
	// Fetching the base can run other builds, and one of them may have built this descriptor
	// already. Looking again returns that object instead of making a second one.
	if (UField** Found = Built.Find(&Desc))
	{
		return static_cast<UClass*>(*Found);
	}
	UClass* Class = NewTypeObject<UClass>(GetScriptPackage(Desc.Package), Desc.Name);
	// Recorded before properties and functions are added, so a request for this class made during
	// those steps gets the object under construction rather than starting again.
	Built.Add(&Desc, Class);
	SetMetaClass(Class, &UClass::StaticClass);

	Class->SetSuperStruct(Super);
	Class->SetCppName(Desc.CppName);
	// ClearedFlags is applied last and wins over both declared and inherited flags: a
	// CLASS_Inherit flag set on the base but listed there ends up off. The abstract flag for
	// interfaces is added after this and so cannot be cleared.
	Class->ClassFlags = (Desc.DeclaredFlags | CLASS_Native | (Super ? (Super->ClassFlags & CLASS_Inherit) : CLASS_None)) & ~Desc.ClearedFlags;
	if (Desc.DeclaredFlags & CLASS_Interface)
	{
		Class->ClassFlags |= CLASS_Abstract;
	}
	// The class's own name comes first, then the base's, and a root class without one falls back
	// to "Engine".
	Class->ClassConfigName = Desc.ConfigName ? FName(Desc.ConfigName) : (Super ? Super->ClassConfigName : FName("Engine"));
	Class->ClassConstructor = Desc.Constructor;
	Class->SetPropertiesSize(Desc.Size, Desc.Alignment);
	ApplyMeta(Class, Desc.Meta);

	FReflectionBuilder Builder(Class);
	if (Desc.AddProperties)
	{
		Desc.AddProperties(Builder);
	}
	// Starts from the size and mixes in the name and offset of each own property in order, so
	// renaming, moving or reordering one changes the result. A base's properties count only
	// through their effect on size and offsets.
	uint32 Checksum = static_cast<uint32>(Desc.Size);
	for (FProperty* P : Class->GetOwnProperties())
	{
		Checksum = HashCombine(Checksum, HashCombine(GetTypeHash(P->GetFName()), static_cast<uint32>(P->GetOffset_ForInternal())));
	}
	Class->PropertiesChecksum = Checksum;

	for (int32 I = 0; I < Desc.NumFunctions; ++I)
	{
		const FFunctionDesc& F = Desc.Functions[I];
		UFunction* Function = NewTypeObject<UFunction>(Class, F.Name);
		SetMetaClass(Function, &UFunction::StaticClass);
		Function->FunctionFlags = F.Flags;
		Function->SetNativeFunc(F.Thunk);
		Function->SetPropertiesSize(F.ParmsSize, F.ParmsAlignment);
		ApplyMeta(Function, F.Meta);
		FReflectionBuilder ParamBuilder(Function);
		if (F.AddParams)
		{
			F.AddParams(ParamBuilder);
		}
		Class->AddFunction(Function);
		AllTypes.Add(Function);
	}
	for (int32 I = 0; I < Desc.NumInterfaces; ++I)
	{
		// Only noted for now, because the interface's class may not be built yet;
		// ResolveInterfaces finds it later by C++ name.
		PendingInterfaces.Add(TPair<UClass*, const FInterfaceDesc*>(Class, &Desc.Interfaces[I]));
	}

	ClassesByCppName.Add(FString(Desc.CppName), Class);
	AllTypes.Add(Class);
	AllClasses.Add(Class);
	// Before start-up links, this is left to LinkAll. A class built later has to resolve its
	// interfaces and link here.
	if (bLinked)
	{
		ResolveInterfaces();
		Class->Link();
	}
	return Class;
}

UScriptStruct* FTypeRegistry::GetStruct(const FStructDesc& Desc)
{
	if (UField** Found = Built.Find(&Desc))
	{
		return static_cast<UScriptStruct*>(*Found);
	}
	UScriptStruct* Super = Desc.SuperStaticStruct ? Desc.SuperStaticStruct() : nullptr;
	if (UField** Found = Built.Find(&Desc))
	{
		return static_cast<UScriptStruct*>(*Found);
	}
	UScriptStruct* Struct = NewTypeObject<UScriptStruct>(GetScriptPackage(Desc.Package), Desc.Name);
	Built.Add(&Desc, Struct);
	SetMetaClass(Struct, &UScriptStruct::StaticClass);
	Struct->SetSuperStruct(Super);
	Struct->SetCppName(Desc.CppName);
	Struct->SetOps(Desc.Ops);
	// Size and alignment come from Ops, so a struct descriptor must always supply it.
	Struct->SetPropertiesSize(Desc.Ops->Size, Desc.Ops->Alignment);
	ApplyMeta(Struct, Desc.Meta);
	FReflectionBuilder Builder(Struct);
	if (Desc.AddProperties)
	{
		Desc.AddProperties(Builder);
	}
	StructsByCppName.Add(FString(Desc.CppName), Struct);
	AllTypes.Add(Struct);
	if (bLinked)
	{
		Struct->Link();
	}
	return Struct;
}

UEnum* FTypeRegistry::GetEnum(const FEnumDesc& Desc)
{
	if (UField** Found = Built.Find(&Desc))
	{
		return static_cast<UEnum*>(*Found);
	}
	UEnum* Enum = NewTypeObject<UEnum>(GetScriptPackage(Desc.Package), Desc.Name);
	// An enum has no base to fetch, so one lookup is enough, and it has no link step.
	Built.Add(&Desc, Enum);
	SetMetaClass(Enum, &UEnum::StaticClass);
	Enum->SetCppName(Desc.CppName);
	TArray<TPair<FName, int64>> Names;
	for (int32 I = 0; I < Desc.NumEntries; ++I)
	{
		Names.Add(TPair<FName, int64>(FName(Desc.Entries[I].Name), Desc.Entries[I].Value));
	}
	Enum->SetEnums(Names, Desc.Form);
	ApplyMeta(Enum, Desc.Meta);
	EnumsByCppName.Add(FString(Desc.CppName), Enum);
	AllTypes.Add(Enum);
	return Enum;
}

UFunction* FTypeRegistry::GetDelegateSignature(const FDelegateDesc& Desc)
{
	if (UField** Found = Built.Find(&Desc))
	{
		return static_cast<UFunction*>(*Found);
	}
	UFunction* Function = NewTypeObject<UFunction>(GetScriptPackage(Desc.Package), Desc.Name);
	Built.Add(&Desc, Function);
	SetMetaClass(Function, &UFunction::StaticClass);
	Function->SetCppName(Desc.CppName);
	Function->FunctionFlags = Desc.Flags;
	Function->SetPropertiesSize(Desc.ParmsSize, Desc.ParmsAlignment);
	FReflectionBuilder Builder(Function);
	if (Desc.AddParams)
	{
		Desc.AddParams(Builder);
	}
	DelegatesByCppName.Add(FString(Desc.CppName), Function);
	AllTypes.Add(Function);
	if (bLinked)
	{
		Function->Link();
	}
	return Function;
}

void FTypeRegistry::ResolveInterfaces()
{
	for (const auto& Entry : PendingInterfaces)
	{
		UClass* Interface = FindClassByCppName(Entry.Value->InterfaceCppName);
		checkf(Interface, "class %s implements the unregistered interface %s", *Entry.Key->GetName(), Entry.Value->InterfaceCppName);
		FImplementedInterface Implemented;
		Implemented.Class = Interface;
		Implemented.CastToInterface = Entry.Value->CastToInterface;
		Entry.Key->AddInterface(Implemented);
	}
	// Emptied so that a later call, made for a class built after start-up, does not add the same
	// interfaces twice.
	PendingInterfaces.Reset();
}

void FTypeRegistry::LinkAll()
{
	ResolveInterfaces();
	for (UField* Type : AllTypes)
	{
		// Enums share this list but have nothing to link. IsA depends on each object's own class,
		// so the pending meta classes must be applied before this runs.
		if (Type->IsA(UStruct::StaticClass()))
		{
			static_cast<UStruct*>(Type)->Link();
		}
	}
	bLinked = true;
}

void FTypeRegistry::ProcessPendingRegistrations()
{
	if (bStarted)
	{
		return;
	}
	// Types first, in any order: each descriptor builds its bases on demand.
	for (const FEnumDesc* Desc : QueuedEnums)
	{
		GetEnum(*Desc);
	}
	for (const FStructDesc* Desc : QueuedStructs)
	{
		GetStruct(*Desc);
	}
	for (const FDelegateDesc* Desc : QueuedDelegates)
	{
		GetDelegateSignature(*Desc);
	}
	for (const FClassDesc* Desc : QueuedClasses)
	{
		GetClass(*Desc);
	}
	// The queued classes exist by now, so the stored getters can be called.
	for (const auto& Pending : PendingMetaClasses)
	{
		FObjectConstruction::SetClass(Pending.Key, Pending.Value());
	}
	PendingMetaClasses.Reset();
	// Set before linking, so a type first built during linking gets its meta class immediately
	// instead of joining a list that has already been worked through.
	bStarted = true;

	LinkAll();

	// Then every class default object, bases before subclasses, before any world exists.
	const TArray<UClass*> Classes = AllClasses;
	for (UClass* Class : Classes)
	{
		Class->GetDefaultObject();
	}
}

UClass* FTypeRegistry::FindClassByCppName(std::string_view CppName) const
{
	UClass* const* Found = ClassesByCppName.Find(FString(CppName));
	return Found ? *Found : nullptr;
}

UScriptStruct* FTypeRegistry::FindStructByCppName(std::string_view CppName) const
{
	UScriptStruct* const* Found = StructsByCppName.Find(FString(CppName));
	return Found ? *Found : nullptr;
}

UEnum* FTypeRegistry::FindEnumByCppName(std::string_view CppName) const
{
	UEnum* const* Found = EnumsByCppName.Find(FString(CppName));
	return Found ? *Found : nullptr;
}

UFunction* FTypeRegistry::FindDelegateSignatureByCppName(std::string_view CppName) const
{
	UFunction* const* Found = DelegatesByCppName.Find(FString(CppName));
	return Found ? *Found : nullptr;
}

void FTypeRegistry::AddRuntimeClass(UClass* Class)
{
	// Joins the class list but gets no entry in Built or the name map, so FindClassByCppName does
	// not find it through this call.
	AllClasses.Add(Class);
	if (bLinked)
	{
		Class->Link();
	}
}
