#pragma once

// The registry of reflected types. Generated code queues a descriptor for every class, structure, enumeration and
// delegate signature during static initialisation; start-up builds the queued types, links their type references
// and then creates every class default object, before any world exists. Lookups by C++ name serve the linking of
// property types; lookups by path go through FindObject.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "UObject/Enum.h"
#include "UObject/Function.h"
#include "UObject/ScriptStruct.h"

class FReflectionBuilder;

struct FFunctionDesc
{
	const char* Name;
	EFunctionFlags Flags;
	FNativeFuncPtr Thunk;
	int32 ParmsSize;
	int32 ParmsAlignment;
	void (*AddParams)(FReflectionBuilder& Builder);
	const char* Meta;
};

struct FInterfaceDesc
{
	/** The reflected side's C++ name, "UPoolableActor". */
	const char* InterfaceCppName;
	void* (*CastToInterface)(UObject* Object);
};

struct FClassDesc
{
	const char* CppName;
	const char* Name;
	const char* Package;
	UClass* (*SuperStaticClass)();
	EClassFlags DeclaredFlags;
	/** Inherited flags the class turns off again (for example "placeable"). */
	EClassFlags ClearedFlags;
	/** Null to inherit the base's section. */
	const char* ConfigName;
	int32 Size;
	int32 Alignment;
	FClassConstructor Constructor;
	void (*AddProperties)(FReflectionBuilder& Builder);
	const FFunctionDesc* Functions;
	int32 NumFunctions;
	const FInterfaceDesc* Interfaces;
	int32 NumInterfaces;
	const char* Meta;
};

struct FStructDesc
{
	const char* CppName;
	const char* Name;
	const char* Package;
	UScriptStruct* (*SuperStaticStruct)();
	const FTypeOps* Ops;
	void (*AddProperties)(FReflectionBuilder& Builder);
	const char* Meta;
};

struct FEnumEntryDesc
{
	const char* Name;
	int64 Value;
};

struct FEnumDesc
{
	const char* CppName;
	const char* Name;
	const char* Package;
	UEnum::ECppForm Form;
	const FEnumEntryDesc* Entries;
	int32 NumEntries;
	const char* Meta;
};

struct FDelegateDesc
{
	/** The delegate type's C++ name ("PlayerDeath"); the signature is named "<Name>__DelegateSignature". */
	const char* CppName;
	const char* Name;
	const char* Package;
	EFunctionFlags Flags;
	int32 ParmsSize;
	int32 ParmsAlignment;
	void (*AddParams)(FReflectionBuilder& Builder);
};

class COREUOBJECT_API FTypeRegistry
{
public:
	static FTypeRegistry& Get();

	// Static registration
	void Queue(const FClassDesc* Desc);
	void Queue(const FStructDesc* Desc);
	void Queue(const FEnumDesc* Desc);
	void Queue(const FDelegateDesc* Desc);

	// Building (also on demand from StaticClass and friends)
	UClass* GetClass(const FClassDesc& Desc);
	UScriptStruct* GetStruct(const FStructDesc& Desc);
	UEnum* GetEnum(const FEnumDesc& Desc);
	UFunction* GetDelegateSignature(const FDelegateDesc& Desc);

	/** Builds everything queued, links it, and creates every class default object. Runs once. */
	void ProcessPendingRegistrations();
	bool HasStarted() const { return bStarted; }

	// Lookups by C++ name, for linking
	UClass* FindClassByCppName(std::string_view CppName) const;
	UScriptStruct* FindStructByCppName(std::string_view CppName) const;
	UEnum* FindEnumByCppName(std::string_view CppName) const;
	UFunction* FindDelegateSignatureByCppName(std::string_view CppName) const;

	/** Every built type in build order. */
	const TArray<UField*>& GetAllTypes() const { return AllTypes; }
	const TArray<UClass*>& GetAllClasses() const { return AllClasses; }
	/** The package object of a native package, created on first use. */
	UPackage* GetScriptPackage(const char* PackageName);

	/** Registers a class created at run time (data classes) so it links and can be listed. */
	void AddRuntimeClass(UClass* Class);

private:
	FTypeRegistry() = default;

	void SetMetaClass(UObject* Object, UClass* (*MetaClass)());
	void ResolveInterfaces();
	void LinkAll();

	TArray<const FClassDesc*> QueuedClasses;
	TArray<const FStructDesc*> QueuedStructs;
	TArray<const FEnumDesc*> QueuedEnums;
	TArray<const FDelegateDesc*> QueuedDelegates;

	TMap<const void*, UField*> Built;
	TMap<FString, UClass*> ClassesByCppName;
	TMap<FString, UScriptStruct*> StructsByCppName;
	TMap<FString, UEnum*> EnumsByCppName;
	TMap<FString, UFunction*> DelegatesByCppName;
	TMap<FString, UPackage*> Packages;
	TArray<UField*> AllTypes;
	TArray<UClass*> AllClasses;
	TArray<TPair<UObject*, UClass* (*)()>> PendingMetaClasses;
	TArray<TPair<UClass*, const FInterfaceDesc*>> PendingInterfaces;
	bool bStarted = false;
	bool bLinked = false;
};

/** Queues a descriptor from a static initialiser. */
struct FTypeRegistrant
{
	template <typename DescType>
	explicit FTypeRegistrant(const DescType* Desc)
	{
		FTypeRegistry::Get().Queue(Desc);
	}
};
