// Written by the header tool; do not edit.
#include "UObject/GeneratedCodeHelpers.h"
#include "GoldenTypes.h"

#pragma GCC diagnostic ignored "-Winvalid-offsetof"

struct Z_Reflect_FGoldenBaseStruct
{
	static void AddProperties(FReflectionBuilder& B)
	{
		B.Property<decltype(FGoldenBaseStruct::Weight)>("Weight", static_cast<int32>(offsetof(FGoldenBaseStruct, Weight)), CPF_Edit | CPF_NativeAccessSpecifierPublic, "ClampMin = \"0\"");
	}
	static const FStructDesc Desc;
};
const FStructDesc Z_Reflect_FGoldenBaseStruct::Desc = { "FGoldenBaseStruct", "GoldenBaseStruct", "/Script/Golden", nullptr, ReflectionPrivate::TypeOps<FGoldenBaseStruct>(), &Z_Reflect_FGoldenBaseStruct::AddProperties, "" };
static FTypeRegistrant Z_Reflect_FGoldenBaseStruct_Registrant(&Z_Reflect_FGoldenBaseStruct::Desc);
UScriptStruct* FGoldenBaseStruct::StaticStruct() { static UScriptStruct* Cached = nullptr; if (!Cached) Cached = FTypeRegistry::Get().GetStruct(Z_Reflect_FGoldenBaseStruct::Desc); return Cached; }

struct Z_Reflect_FGoldenSlot
{
	static void AddProperties(FReflectionBuilder& B)
	{
		B.Property<decltype(FGoldenSlot::Component)>("Component", static_cast<int32>(offsetof(FGoldenSlot, Component)), CPF_NativeAccessSpecifierPublic | CPF_InstancedReference | CPF_ExportObject, nullptr);
	}
	static const FStructDesc Desc;
};
const FStructDesc Z_Reflect_FGoldenSlot::Desc = { "FGoldenSlot", "GoldenSlot", "/Script/Golden", &FGoldenBaseStruct::StaticStruct, ReflectionPrivate::TypeOps<FGoldenSlot>(), &Z_Reflect_FGoldenSlot::AddProperties, "" };
static FTypeRegistrant Z_Reflect_FGoldenSlot_Registrant(&Z_Reflect_FGoldenSlot::Desc);
UScriptStruct* FGoldenSlot::StaticStruct() { static UScriptStruct* Cached = nullptr; if (!Cached) Cached = FTypeRegistry::Get().GetStruct(Z_Reflect_FGoldenSlot::Desc); return Cached; }

struct Z_Reflect_UGoldenComponent
{
	using T = UGoldenComponent;
	static void AddProperties(FReflectionBuilder& B)
	{
	}
	static const FClassDesc Desc;
};
const FClassDesc Z_Reflect_UGoldenComponent::Desc = { "UGoldenComponent", "GoldenComponent", "/Script/Golden", &UGoldenComponentBase::StaticClass, CLASS_None, CLASS_None, nullptr, static_cast<int32>(sizeof(UGoldenComponent)), static_cast<int32>(alignof(UGoldenComponent)), &ReflectionPrivate::ConstructClass<UGoldenComponent>, &Z_Reflect_UGoldenComponent::AddProperties, nullptr, 0, nullptr, 0, "BlueprintSpawnableComponent" };
static FTypeRegistrant Z_Reflect_UGoldenComponent_Registrant(&Z_Reflect_UGoldenComponent::Desc);
UClass* UGoldenComponent::StaticClass() { static UClass* Cached = nullptr; if (!Cached) Cached = FTypeRegistry::Get().GetClass(Z_Reflect_UGoldenComponent::Desc); return Cached; }

struct Z_Reflect_UGoldenInline
{
	using T = UGoldenInline;
	static void AddProperties(FReflectionBuilder& B)
	{
	}
	static const FClassDesc Desc;
};
const FClassDesc Z_Reflect_UGoldenInline::Desc = { "UGoldenInline", "GoldenInline", "/Script/Golden", &UObject::StaticClass, CLASS_EditInlineNew, CLASS_None, nullptr, static_cast<int32>(sizeof(UGoldenInline)), static_cast<int32>(alignof(UGoldenInline)), &ReflectionPrivate::ConstructClass<UGoldenInline>, &Z_Reflect_UGoldenInline::AddProperties, nullptr, 0, nullptr, 0, "" };
static FTypeRegistrant Z_Reflect_UGoldenInline_Registrant(&Z_Reflect_UGoldenInline::Desc);
UClass* UGoldenInline::StaticClass() { static UClass* Cached = nullptr; if (!Cached) Cached = FTypeRegistry::Get().GetClass(Z_Reflect_UGoldenInline::Desc); return Cached; }

struct Z_Reflect_UGoldenGreeter
{
	using T = UGoldenGreeter;
	static void AddProperties(FReflectionBuilder& B)
	{
	}
	static const FClassDesc Desc;
};
const FClassDesc Z_Reflect_UGoldenGreeter::Desc = { "UGoldenGreeter", "GoldenGreeter", "/Script/Golden", &UInterface::StaticClass, CLASS_MinimalAPI | CLASS_Interface | CLASS_Abstract, CLASS_None, nullptr, static_cast<int32>(sizeof(UGoldenGreeter)), static_cast<int32>(alignof(UGoldenGreeter)), &ReflectionPrivate::ConstructClass<UGoldenGreeter>, &Z_Reflect_UGoldenGreeter::AddProperties, nullptr, 0, nullptr, 0, "" };
static FTypeRegistrant Z_Reflect_UGoldenGreeter_Registrant(&Z_Reflect_UGoldenGreeter::Desc);
UClass* UGoldenGreeter::StaticClass() { static UClass* Cached = nullptr; if (!Cached) Cached = FTypeRegistry::Get().GetClass(Z_Reflect_UGoldenGreeter::Desc); return Cached; }

struct Z_Reflect_UGoldenOwner
{
	using T = UGoldenOwner;
	static void AddProperties(FReflectionBuilder& B)
	{
		B.Property<decltype(T::Direct)>("Direct", static_cast<int32>(offsetof(T, Direct)), CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierPublic | CPF_InstancedReference | CPF_ExportObject, nullptr);
		B.Property<decltype(T::ExplicitlyInstanced)>("ExplicitlyInstanced", static_cast<int32>(offsetof(T, ExplicitlyInstanced)), CPF_InstancedReference | CPF_ExportObject | CPF_NativeAccessSpecifierPublic, nullptr);
		B.Property<decltype(T::Inline)>("Inline", static_cast<int32>(offsetof(T, Inline)), CPF_Edit | CPF_NativeAccessSpecifierPublic, nullptr);
		B.Property<decltype(T::Many)>("Many", static_cast<int32>(offsetof(T, Many)), CPF_NativeAccessSpecifierPublic | CPF_InstancedReference | CPF_ExportObject, nullptr);
		B.Property<decltype(T::ByName)>("ByName", static_cast<int32>(offsetof(T, ByName)), CPF_NativeAccessSpecifierPublic | CPF_InstancedReference | CPF_ExportObject, nullptr);
		B.Property<decltype(T::Unique)>("Unique", static_cast<int32>(offsetof(T, Unique)), CPF_NativeAccessSpecifierPublic, nullptr);
		B.Property<decltype(T::Weak)>("Weak", static_cast<int32>(offsetof(T, Weak)), CPF_NativeAccessSpecifierPublic, nullptr);
		B.Property<decltype(T::ComponentClass)>("ComponentClass", static_cast<int32>(offsetof(T, ComponentClass)), CPF_NativeAccessSpecifierPublic, nullptr);
		B.Property<decltype(T::Unknown)>("Unknown", static_cast<int32>(offsetof(T, Unknown)), CPF_NativeAccessSpecifierPublic, nullptr);
		B.Property<decltype(T::OnChanged)>("OnChanged", static_cast<int32>(offsetof(T, OnChanged)), CPF_BlueprintAssignable | CPF_NativeAccessSpecifierPublic, nullptr);
		B.Property<decltype(T::Legacy)>("Legacy", static_cast<int32>(offsetof(T, Legacy)), CPF_Edit | CPF_DisableEditOnInstance | CPF_Config | CPF_NativeAccessSpecifierPublic, nullptr);
		B.Property<decltype(T::Mood)>("Mood", static_cast<int32>(offsetof(T, Mood)), CPF_Transient | CPF_NativeAccessSpecifierProtected | CPF_Protected, nullptr);
		B.Property<decltype(T::Slot)>("Slot", static_cast<int32>(offsetof(T, Slot)), CPF_NativeAccessSpecifierPrivate, nullptr);
	}
	struct Count_Parms { const UObject* Context; int32 Step; int32 ReturnValue{}; };
	static void Thunk_Count(UObject* Obj, void* P) { auto& Parms = *static_cast<Count_Parms*>(P); (void)Parms; (void)Obj; Parms.ReturnValue = T::Count(Parms.Context, Parms.Step); }
	static void Params_Count(FReflectionBuilder& B)
	{
		B.Property<const UObject*>("Context", static_cast<int32>(offsetof(Count_Parms, Context)), CPF_Parm | CPF_ConstParm);
		B.Property<int32>("Step", static_cast<int32>(offsetof(Count_Parms, Step)), CPF_Parm);
		B.Property<int32>("ReturnValue", static_cast<int32>(offsetof(Count_Parms, ReturnValue)), CPF_Parm | CPF_OutParm | CPF_ReturnParm);
	}
	struct FindPart_Parms { FName Name; UGoldenComponent* Fallback; const UGoldenComponent* ReturnValue{}; };
	static void Thunk_FindPart(UObject* Obj, void* P) { auto& Parms = *static_cast<FindPart_Parms*>(P); (void)Parms; (void)Obj; Parms.ReturnValue = static_cast<T*>(Obj)->FindPart(Parms.Name, Parms.Fallback); }
	static void Params_FindPart(FReflectionBuilder& B)
	{
		B.Property<FName>("Name", static_cast<int32>(offsetof(FindPart_Parms, Name)), CPF_Parm);
		B.Property<UGoldenComponent*>("Fallback", static_cast<int32>(offsetof(FindPart_Parms, Fallback)), CPF_Parm);
		B.Property<const UGoldenComponent*>("ReturnValue", static_cast<int32>(offsetof(FindPart_Parms, ReturnValue)), CPF_Parm | CPF_OutParm | CPF_ReturnParm);
	}
	struct GetPair_Parms { int32 OutA; FString InOut; TArray<int32> Values; };
	static void Thunk_GetPair(UObject* Obj, void* P) { auto& Parms = *static_cast<GetPair_Parms*>(P); (void)Parms; (void)Obj; static_cast<T*>(Obj)->GetPair(Parms.OutA, Parms.InOut, Parms.Values); }
	static void Params_GetPair(FReflectionBuilder& B)
	{
		B.Property<int32>("OutA", static_cast<int32>(offsetof(GetPair_Parms, OutA)), CPF_Parm | CPF_OutParm | CPF_ReferenceParm);
		B.Property<FString>("InOut", static_cast<int32>(offsetof(GetPair_Parms, InOut)), CPF_Parm | CPF_OutParm | CPF_ReferenceParm);
		B.Property<TArray<int32>>("Values", static_cast<int32>(offsetof(GetPair_Parms, Values)), CPF_Parm | CPF_ConstParm);
	}
	struct Accept_Parms { const UGoldenComponent* Part; FVector Where; bool ReturnValue{}; };
	static void Thunk_Accept(UObject* Obj, void* P) { auto& Parms = *static_cast<Accept_Parms*>(P); (void)Parms; (void)Obj; Parms.ReturnValue = static_cast<T*>(Obj)->Accept_Implementation(Parms.Part, Parms.Where); }
	static void Params_Accept(FReflectionBuilder& B)
	{
		B.Property<const UGoldenComponent*>("Part", static_cast<int32>(offsetof(Accept_Parms, Part)), CPF_Parm | CPF_ConstParm);
		B.Property<FVector>("Where", static_cast<int32>(offsetof(Accept_Parms, Where)), CPF_Parm);
		B.Property<bool>("ReturnValue", static_cast<int32>(offsetof(Accept_Parms, ReturnValue)), CPF_Parm | CPF_OutParm | CPF_ReturnParm);
	}
	struct Announce_Parms { FString Text; int32 OutCode; };
	static void Thunk_Announce(UObject* Obj, void* P) { (void)Obj; (void)P; }
	static void Params_Announce(FReflectionBuilder& B)
	{
		B.Property<FString>("Text", static_cast<int32>(offsetof(Announce_Parms, Text)), CPF_Parm | CPF_ConstParm);
		B.Property<int32>("OutCode", static_cast<int32>(offsetof(Announce_Parms, OutCode)), CPF_Parm | CPF_OutParm | CPF_ReferenceParm);
	}
	struct HandleSignal_Parms {  };
	static void Thunk_HandleSignal(UObject* Obj, void* P) { auto& Parms = *static_cast<HandleSignal_Parms*>(P); (void)Parms; (void)Obj; static_cast<T*>(Obj)->HandleSignal(); }
	static void Params_HandleSignal(FReflectionBuilder& B)
	{
	}
	static const FClassDesc Desc;
};
static const FFunctionDesc Z_Reflect_UGoldenOwner_Functions[] = {
	{ "Count", FUNC_BlueprintCallable | FUNC_Native | FUNC_Final | FUNC_Static | FUNC_HasDefaults | FUNC_Public, &Z_Reflect_UGoldenOwner::Thunk_Count, static_cast<int32>(sizeof(Z_Reflect_UGoldenOwner::Count_Parms)), static_cast<int32>(alignof(Z_Reflect_UGoldenOwner::Count_Parms)), &Z_Reflect_UGoldenOwner::Params_Count, "DefaultToSelf = \"Context\"" },
	{ "FindPart", FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Native | FUNC_Final | FUNC_Const | FUNC_Public, &Z_Reflect_UGoldenOwner::Thunk_FindPart, static_cast<int32>(sizeof(Z_Reflect_UGoldenOwner::FindPart_Parms)), static_cast<int32>(alignof(Z_Reflect_UGoldenOwner::FindPart_Parms)), &Z_Reflect_UGoldenOwner::Params_FindPart, "" },
	{ "GetPair", FUNC_BlueprintCallable | FUNC_Native | FUNC_Final | FUNC_Const | FUNC_HasOutParms | FUNC_Public, &Z_Reflect_UGoldenOwner::Thunk_GetPair, static_cast<int32>(sizeof(Z_Reflect_UGoldenOwner::GetPair_Parms)), static_cast<int32>(alignof(Z_Reflect_UGoldenOwner::GetPair_Parms)), &Z_Reflect_UGoldenOwner::Params_GetPair, "" },
	{ "Accept", FUNC_BlueprintEvent | FUNC_Event | FUNC_Native | FUNC_Public, &Z_Reflect_UGoldenOwner::Thunk_Accept, static_cast<int32>(sizeof(Z_Reflect_UGoldenOwner::Accept_Parms)), static_cast<int32>(alignof(Z_Reflect_UGoldenOwner::Accept_Parms)), &Z_Reflect_UGoldenOwner::Params_Accept, "" },
	{ "Announce", FUNC_BlueprintEvent | FUNC_Event | FUNC_HasOutParms | FUNC_Public, &Z_Reflect_UGoldenOwner::Thunk_Announce, static_cast<int32>(sizeof(Z_Reflect_UGoldenOwner::Announce_Parms)), static_cast<int32>(alignof(Z_Reflect_UGoldenOwner::Announce_Parms)), &Z_Reflect_UGoldenOwner::Params_Announce, "" },
	{ "HandleSignal", FUNC_Native | FUNC_Protected, &Z_Reflect_UGoldenOwner::Thunk_HandleSignal, 0, static_cast<int32>(alignof(Z_Reflect_UGoldenOwner::HandleSignal_Parms)), &Z_Reflect_UGoldenOwner::Params_HandleSignal, "" },
};
static void* Z_Reflect_UGoldenOwner_Cast_IGoldenGreeter(UObject* Object) { return static_cast<IGoldenGreeter*>(static_cast<UGoldenOwner*>(Object)); }
static const FInterfaceDesc Z_Reflect_UGoldenOwner_Interfaces[] = {
	{ "UGoldenGreeter", &Z_Reflect_UGoldenOwner_Cast_IGoldenGreeter },
};
const FClassDesc Z_Reflect_UGoldenOwner::Desc = { "UGoldenOwner", "GoldenOwner", "/Script/Golden", &UObject::StaticClass, CLASS_Abstract | CLASS_NotPlaceable, CLASS_None, "Game", static_cast<int32>(sizeof(UGoldenOwner)), static_cast<int32>(alignof(UGoldenOwner)), &ReflectionPrivate::ConstructClass<UGoldenOwner>, &Z_Reflect_UGoldenOwner::AddProperties, Z_Reflect_UGoldenOwner_Functions, 6, Z_Reflect_UGoldenOwner_Interfaces, 1, "" };
static FTypeRegistrant Z_Reflect_UGoldenOwner_Registrant(&Z_Reflect_UGoldenOwner::Desc);
UClass* UGoldenOwner::StaticClass() { static UClass* Cached = nullptr; if (!Cached) Cached = FTypeRegistry::Get().GetClass(Z_Reflect_UGoldenOwner::Desc); return Cached; }
bool UGoldenOwner::Accept(const UGoldenComponent* Part, FVector Where)
{
	static const FName FunctionName("Accept");
	Z_Reflect_UGoldenOwner::Accept_Parms Parms{ Part, Where };
	CallReflectedEvent(this, FunctionName, &Parms);
	return Parms.ReturnValue;
}
void UGoldenOwner::Announce(const FString& Text, int32& OutCode)
{
	static const FName FunctionName("Announce");
	Z_Reflect_UGoldenOwner::Announce_Parms Parms{ Text, OutCode };
	CallReflectedEvent(this, FunctionName, &Parms);
	OutCode = Parms.OutCode;
}

