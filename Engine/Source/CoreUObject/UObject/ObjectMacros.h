/*
 * Supplies the marker macros that vanish or paste a name during preprocessing, and the single-bit
 * constants that are combined into masks. Object and class flags are unscoped enums with
 * hand-written operators, so a combination keeps its enum type; property and function flags are
 * plain integer aliases, for which the built-in operators are enough. Property flags need 64 bits
 * because several lie above bit 31, while the other three sets fit in 32. Masks are extended with
 * | and tested with &, so two flags of one set must not share a bit.
 */
#pragma once

// The reflection markers read by the header tool, and the flag sets of objects, classes, properties and functions.
// The markers expand to nothing in C++ except GENERATED_BODY, which expands to the per-class body the header tool
// writes into the header's ".generated.h".

#include "HAL/Platform.h"

#include <type_traits>

// Being variadic, each marker accepts a list of specifiers or nothing and discards it, so
// specifier text that means nothing in C++ causes no compile error.
#define UCLASS(...)
#define USTRUCT(...)
#define UENUM(...)
#define UINTERFACE(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UMETA(...)
#define UPARAM(...)
#define UDELEGATE(...)

// Operands of ## are not macro-expanded, so calling this one directly would paste the words
// CURRENT_FILE_ID and __LINE__ themselves.
#define CM_BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
// The extra level lets the preprocessor expand the arguments before they are pasted, which is what
// turns __LINE__ into a number.
#define CM_BODY_MACRO_COMBINE(A, B, C, D) CM_BODY_MACRO_COMBINE_INNER(A, B, C, D)
#define GENERATED_BODY(...) CM_BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)
// The trailing label puts the members that follow in a public section, whatever access the
// generated text ends with.
#define GENERATED_UCLASS_BODY(...) GENERATED_BODY() public:
#define GENERATED_USTRUCT_BODY(...) GENERATED_BODY()
#define GENERATED_UINTERFACE_BODY(...) GENERATED_BODY() public:
#define GENERATED_IINTERFACE_BODY(...) GENERATED_BODY() public:

/** Bitwise operators for flag enumerations. */
#define ENUM_CLASS_FLAGS(Enum) \
	inline constexpr Enum operator|(Enum A, Enum B) { return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(A) | static_cast<std::underlying_type_t<Enum>>(B)); } \
	inline constexpr Enum operator&(Enum A, Enum B) { return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(A) & static_cast<std::underlying_type_t<Enum>>(B)); } \
	inline constexpr Enum operator^(Enum A, Enum B) { return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(A) ^ static_cast<std::underlying_type_t<Enum>>(B)); } \
	inline constexpr Enum operator~(Enum A) { return static_cast<Enum>(~static_cast<std::underlying_type_t<Enum>>(A)); } \
	inline Enum& operator|=(Enum& A, Enum B) { return A = A | B; } \
	inline Enum& operator&=(Enum& A, Enum B) { return A = A & B; } \
	inline constexpr bool operator!(Enum A) { return !static_cast<std::underlying_type_t<Enum>>(A); }

/** Object state flags. */
enum EObjectFlags : uint32
{
	// The empty mask: a test with & against it gives zero for every value, so it cannot be
	// detected like a flag.
	RF_NoFlags = 0x00000000,
	RF_Public = 0x00000001,
	RF_Standalone = 0x00000002,
	// Values are written out rather than counted, and 0x4 is unused, so inserting a flag never
	// shifts its neighbours.
	RF_Transactional = 0x00000008,
	RF_ClassDefaultObject = 0x00000010,
	RF_ArchetypeObject = 0x00000020,
	RF_Transient = 0x00000040,
	RF_DefaultSubObject = 0x00000080,
	RF_PendingKill = 0x00000100,
	RF_WasLoaded = 0x00000200,
	RF_BeginDestroyed = 0x00000400,
	RF_NeedPostLoad = 0x00000800,
};
// The built-in | would promote both sides to an integer, which does not convert back to the enum
// without a cast. With the overload, RF_Public | RF_Transient is an EObjectFlags of value 0x41.
inline constexpr EObjectFlags operator|(EObjectFlags A, EObjectFlags B) { return static_cast<EObjectFlags>(static_cast<uint32>(A) | static_cast<uint32>(B)); }
inline constexpr EObjectFlags operator&(EObjectFlags A, EObjectFlags B) { return static_cast<EObjectFlags>(static_cast<uint32>(A) & static_cast<uint32>(B)); }
// The complement also sets bits that no flag uses, so it serves as a mask: Flags &=
// ~RF_NeedPostLoad clears 0x800 and keeps the rest.
inline constexpr EObjectFlags operator~(EObjectFlags A) { return static_cast<EObjectFlags>(~static_cast<uint32>(A)); }
inline EObjectFlags& operator|=(EObjectFlags& A, EObjectFlags B) { return A = A | B; }
inline EObjectFlags& operator&=(EObjectFlags& A, EObjectFlags B) { return A = A & B; }

/** Class flags; the inherited set passes from a class to its subclasses. */
enum EClassFlags : uint32
{
	CLASS_None = 0x00000000u,
	// Outside CLASS_Inherit, so a subclass of an abstract class does not get this bit through that
	// mask.
	CLASS_Abstract = 0x00000001u,
	CLASS_DefaultConfig = 0x00000002u,
	CLASS_Config = 0x00000004u,
	CLASS_Transient = 0x00000008u,
	CLASS_Parsed = 0x00000010u,
	CLASS_MinimalAPI = 0x00000080u,
	CLASS_RequiredAPI = 0x00000100u,
	CLASS_DefaultToInstanced = 0x00000200u,
	CLASS_TokenStreamAssembled = 0x00000400u,
	CLASS_HasInstancedReference = 0x00000800u,
	CLASS_Hidden = 0x00001000u,
	// Part of CLASS_Inherit, unlike CLASS_Hidden and CLASS_HideDropDown on either side of it.
	CLASS_Deprecated = 0x00002000u,
	CLASS_HideDropDown = 0x00004000u,
	CLASS_GlobalUserConfig = 0x00008000u,
	CLASS_Intrinsic = 0x00010000u,
	CLASS_Constructed = 0x00020000u,
	CLASS_ConfigDoNotCheckDefaults = 0x00040000u,
	CLASS_NewerVersionExists = 0x00080000u,
	CLASS_CompiledFromBlueprint = 0x00200000u,
	CLASS_PerObjectConfig = 0x00400000u,
	CLASS_NotPlaceable = 0x00800000u,
	CLASS_EditInlineNew = 0x01000000u,
	CLASS_CollapseCategories = 0x02000000u,
	CLASS_Interface = 0x04000000u,
	CLASS_Const = 0x10000000u,
	// The highest class bit in use. Bits 0x20, 0x40, 0x00100000, 0x08000000, 0x20000000 and
	// 0x80000000 have no enumerator; a new flag also needs a decision on whether CLASS_Inherit
	// should list it.
	CLASS_Native = 0x40000000u,

	/** Flags a class passes on to its subclasses. */
	CLASS_Inherit = CLASS_Transient | CLASS_DefaultConfig | CLASS_Config | CLASS_PerObjectConfig | CLASS_ConfigDoNotCheckDefaults |
		CLASS_NotPlaceable | CLASS_Const | CLASS_HasInstancedReference | CLASS_Deprecated | CLASS_DefaultToInstanced | CLASS_GlobalUserConfig,
};
inline constexpr EClassFlags operator|(EClassFlags A, EClassFlags B) { return static_cast<EClassFlags>(static_cast<uint32>(A) | static_cast<uint32>(B)); }
// A parent with CLASS_Abstract | CLASS_Config has the value 0x5; masked with CLASS_Inherit it
// leaves 0x4, CLASS_Config alone.
inline constexpr EClassFlags operator&(EClassFlags A, EClassFlags B) { return static_cast<EClassFlags>(static_cast<uint32>(A) & static_cast<uint32>(B)); }
// Returns the enum type so that Flags &= ~CLASS_Abstract finds the overload below, which would not
// accept an integer operand.
inline constexpr EClassFlags operator~(EClassFlags A) { return static_cast<EClassFlags>(~static_cast<uint32>(A)); }
inline EClassFlags& operator|=(EClassFlags& A, EClassFlags B) { return A = A | B; }
inline EClassFlags& operator&=(EClassFlags& A, EClassFlags B) { return A = A & B; }

/** Property specifier flags. */
using EPropertyFlags = uint64;
// The type is only an alias of uint64, so the compiler does not object when a flag of another set
// is passed as a property flag.
inline constexpr EPropertyFlags CPF_None = 0;
inline constexpr EPropertyFlags CPF_Edit = 0x0000000000000001ull;
inline constexpr EPropertyFlags CPF_ConstParm = 0x0000000000000002ull;
inline constexpr EPropertyFlags CPF_BlueprintVisible = 0x0000000000000004ull;
inline constexpr EPropertyFlags CPF_ExportObject = 0x0000000000000008ull;
inline constexpr EPropertyFlags CPF_BlueprintReadOnly = 0x0000000000000010ull;
inline constexpr EPropertyFlags CPF_Net = 0x0000000000000020ull;
inline constexpr EPropertyFlags CPF_EditFixedSize = 0x0000000000000040ull;
inline constexpr EPropertyFlags CPF_Parm = 0x0000000000000080ull;
inline constexpr EPropertyFlags CPF_OutParm = 0x0000000000000100ull;
inline constexpr EPropertyFlags CPF_ZeroConstructor = 0x0000000000000200ull;
// FParmsBuffer::Parameter rejects a property with this flag, which keeps the return slot from
// being filled as an argument.
inline constexpr EPropertyFlags CPF_ReturnParm = 0x0000000000000400ull;
inline constexpr EPropertyFlags CPF_DisableEditOnTemplate = 0x0000000000000800ull;
inline constexpr EPropertyFlags CPF_Transient = 0x0000000000002000ull;
inline constexpr EPropertyFlags CPF_Config = 0x0000000000004000ull;
inline constexpr EPropertyFlags CPF_DisableEditOnInstance = 0x0000000000010000ull;
inline constexpr EPropertyFlags CPF_EditConst = 0x0000000000020000ull;
inline constexpr EPropertyFlags CPF_GlobalConfig = 0x0000000000040000ull;
// MakeProperty copies this flag and CPF_ExportObject from an array to its element property and
// from a map to its value property; the other flags stay on the container.
inline constexpr EPropertyFlags CPF_InstancedReference = 0x0000000000080000ull;
inline constexpr EPropertyFlags CPF_DuplicateTransient = 0x0000000000200000ull;
inline constexpr EPropertyFlags CPF_SubobjectReference = 0x0000000000400000ull;
inline constexpr EPropertyFlags CPF_SaveGame = 0x0000000001000000ull;
inline constexpr EPropertyFlags CPF_NoClear = 0x0000000002000000ull;
inline constexpr EPropertyFlags CPF_ReferenceParm = 0x0000000008000000ull;
inline constexpr EPropertyFlags CPF_BlueprintAssignable = 0x0000000010000000ull;
inline constexpr EPropertyFlags CPF_Deprecated = 0x0000000020000000ull;
inline constexpr EPropertyFlags CPF_IsPlainOldData = 0x0000000040000000ull;
// This is bit 35. A 32-bit variable would silently drop it and the flags listed after it.
inline constexpr EPropertyFlags CPF_EditorOnly = 0x0000000800000000ull;
// The order stops being numeric here (bits 55, 54, then 44), so check the whole list for a clash
// before taking a new bit.
inline constexpr EPropertyFlags CPF_AdvancedDisplay = 0x0080000000000000ull;
inline constexpr EPropertyFlags CPF_SimpleDisplay = 0x0040000000000000ull;
inline constexpr EPropertyFlags CPF_Protected = 0x0000100000000000ull;
inline constexpr EPropertyFlags CPF_BlueprintCallable = 0x0000200000000000ull;
inline constexpr EPropertyFlags CPF_BlueprintAuthorityOnly = 0x0000400000000000ull;
inline constexpr EPropertyFlags CPF_ExposeOnSpawn = 0x0001000000000000ull;
// Three independent bits, 52, 53 and 56, not a small numbered field; 54 and 55 between them belong
// to the display flags.
inline constexpr EPropertyFlags CPF_NativeAccessSpecifierPublic = 0x0010000000000000ull;
inline constexpr EPropertyFlags CPF_NativeAccessSpecifierProtected = 0x0020000000000000ull;
inline constexpr EPropertyFlags CPF_NativeAccessSpecifierPrivate = 0x0100000000000000ull;

/** Function flags. */
using EFunctionFlags = uint32;
inline constexpr EFunctionFlags FUNC_None = 0;
inline constexpr EFunctionFlags FUNC_Final = 0x00000001u;
inline constexpr EFunctionFlags FUNC_RequiredAPI = 0x00000002u;
inline constexpr EFunctionFlags FUNC_BlueprintAuthorityOnly = 0x00000004u;
inline constexpr EFunctionFlags FUNC_BlueprintCosmetic = 0x00000008u;
inline constexpr EFunctionFlags FUNC_Exec = 0x00000200u;
inline constexpr EFunctionFlags FUNC_Native = 0x00000400u;
inline constexpr EFunctionFlags FUNC_Event = 0x00000800u;
inline constexpr EFunctionFlags FUNC_Static = 0x00002000u;
inline constexpr EFunctionFlags FUNC_MulticastDelegate = 0x00010000u;
// Public, private and protected occupy bits 17 to 19, so the mask for all three is 0xE0000.
inline constexpr EFunctionFlags FUNC_Public = 0x00020000u;
inline constexpr EFunctionFlags FUNC_Private = 0x00040000u;
inline constexpr EFunctionFlags FUNC_Protected = 0x00080000u;
inline constexpr EFunctionFlags FUNC_Delegate = 0x00100000u;
inline constexpr EFunctionFlags FUNC_HasOutParms = 0x00400000u;
inline constexpr EFunctionFlags FUNC_HasDefaults = 0x00800000u;
// Shares its name but not its value with the property flag: this is bit 26, CPF_BlueprintCallable
// is bit 45. Narrowed to EFunctionFlags, the property flag would become zero.
inline constexpr EFunctionFlags FUNC_BlueprintCallable = 0x04000000u;
inline constexpr EFunctionFlags FUNC_BlueprintEvent = 0x08000000u;
inline constexpr EFunctionFlags FUNC_BlueprintPure = 0x10000000u;
inline constexpr EFunctionFlags FUNC_EditorOnly = 0x20000000u;
inline constexpr EFunctionFlags FUNC_Const = 0x40000000u;

/** Where an unqualified object lookup searches every package. */
#define ANY_PACKAGE (reinterpret_cast<UObject*>(-1))
