// Written by the header tool; do not edit.
#include "UObject/GeneratedCodeHelpers.h"
#include "GoldenEvents.h"

#pragma GCC diagnostic ignored "-Winvalid-offsetof"

static const FEnumEntryDesc Z_Enum_EGoldenMood_Entries[] = {
	{ "Calm", static_cast<int64>(EGoldenMood::Calm) },
	{ "Angry", static_cast<int64>(EGoldenMood::Angry) },
	{ "Sleepy", static_cast<int64>(EGoldenMood::Sleepy) },
};
static const FEnumDesc Z_Enum_EGoldenMood_Desc = { "EGoldenMood", "EGoldenMood", "/Script/Golden", UEnum::ECppForm::EnumClass, Z_Enum_EGoldenMood_Entries, 3, "" };
static FTypeRegistrant Z_Enum_EGoldenMood_Registrant(&Z_Enum_EGoldenMood_Desc);
template <> UEnum* StaticEnum<EGoldenMood>() { return FTypeRegistry::Get().GetEnum(Z_Enum_EGoldenMood_Desc); }

static const FEnumEntryDesc Z_Enum_EGoldenLegacy__Type_Entries[] = {
	{ "First", static_cast<int64>(EGoldenLegacy::First) },
	{ "Second", static_cast<int64>(EGoldenLegacy::Second) },
};
static const FEnumDesc Z_Enum_EGoldenLegacy__Type_Desc = { "EGoldenLegacy::Type", "EGoldenLegacy", "/Script/Golden", UEnum::ECppForm::Namespaced, Z_Enum_EGoldenLegacy__Type_Entries, 2, "" };
static FTypeRegistrant Z_Enum_EGoldenLegacy__Type_Registrant(&Z_Enum_EGoldenLegacy__Type_Desc);
template <> UEnum* StaticEnum<EGoldenLegacy::Type>() { return FTypeRegistry::Get().GetEnum(Z_Enum_EGoldenLegacy__Type_Desc); }

static const FEnumEntryDesc Z_Enum_EGoldenPlain_Entries[] = {
	{ "GP_One", static_cast<int64>(GP_One) },
	{ "GP_Two", static_cast<int64>(GP_Two) },
};
static const FEnumDesc Z_Enum_EGoldenPlain_Desc = { "EGoldenPlain", "EGoldenPlain", "/Script/Golden", UEnum::ECppForm::Regular, Z_Enum_EGoldenPlain_Entries, 2, "" };
static FTypeRegistrant Z_Enum_EGoldenPlain_Registrant(&Z_Enum_EGoldenPlain_Desc);
template <> UEnum* StaticEnum<EGoldenPlain>() { return FTypeRegistry::Get().GetEnum(Z_Enum_EGoldenPlain_Desc); }

static void Z_Delegate_FGoldenSignal_AddParams(FReflectionBuilder& B)
{
}
static const FDelegateDesc Z_Delegate_FGoldenSignal_Desc = { "FGoldenSignal", "GoldenSignal__DelegateSignature", "/Script/Golden", FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate, 0, static_cast<int32>(alignof(FGoldenSignal_Parms)), &Z_Delegate_FGoldenSignal_AddParams };
static FTypeRegistrant Z_Delegate_FGoldenSignal_Registrant(&Z_Delegate_FGoldenSignal_Desc);

static void Z_Delegate_FGoldenChanged_AddParams(FReflectionBuilder& B)
{
	B.Property<decltype(FGoldenChanged_Parms::Component)>("Component", static_cast<int32>(offsetof(FGoldenChanged_Parms, Component)), CPF_Parm);
	B.Property<decltype(FGoldenChanged_Parms::Class)>("Class", static_cast<int32>(offsetof(FGoldenChanged_Parms, Class)), CPF_Parm);
}
static const FDelegateDesc Z_Delegate_FGoldenChanged_Desc = { "FGoldenChanged", "GoldenChanged__DelegateSignature", "/Script/Golden", FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate, static_cast<int32>(sizeof(FGoldenChanged_Parms)), static_cast<int32>(alignof(FGoldenChanged_Parms)), &Z_Delegate_FGoldenChanged_AddParams };
static FTypeRegistrant Z_Delegate_FGoldenChanged_Registrant(&Z_Delegate_FGoldenChanged_Desc);

static void Z_Delegate_FGoldenDone_AddParams(FReflectionBuilder& B)
{
	B.Property<decltype(FGoldenDone_Parms::Message)>("Message", static_cast<int32>(offsetof(FGoldenDone_Parms, Message)), CPF_Parm);
}
static const FDelegateDesc Z_Delegate_FGoldenDone_Desc = { "FGoldenDone", "GoldenDone__DelegateSignature", "/Script/Golden", FUNC_Public | FUNC_Delegate, static_cast<int32>(sizeof(FGoldenDone_Parms)), static_cast<int32>(alignof(FGoldenDone_Parms)), &Z_Delegate_FGoldenDone_AddParams };
static FTypeRegistrant Z_Delegate_FGoldenDone_Registrant(&Z_Delegate_FGoldenDone_Desc);

