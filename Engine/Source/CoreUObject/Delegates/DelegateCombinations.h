/*
 * Turns a one-line declaration into a delegate type for zero to nine parameters. Each dynamic
 * macro emits a parameter block and a class that fills the block on the stack and passes its
 * address to ProcessDelegate or ProcessMulticastDelegate in the base. Only that address crosses
 * over, so the order and types of the fields are the contract with the bound functions. The native
 * macros emit no class at all, just an alias for a TDelegate or TMulticastDelegate signature.
 */
#pragma once

// The delegate declaration macros. Dynamic delegates declare a parameter block "<Name>_Parms" laid out like the
// parameters of the functions they call, and a typed class; the header tool registers each dynamic delegate's
// signature "<Name>__DelegateSignature". Native delegates are typedefs of TDelegate and TMulticastDelegate.

#include "UObject/ScriptDelegates.h"
#include "Delegates/Delegate.h"

#include <type_traits>

// Gives the block a value of its own: const FString& becomes FString and int32& becomes int32. The
// reference has to go first, because remove_cv does nothing to a const that sits behind a
// reference. The block is therefore a copy, and the macros below read nothing back from it after
// the call. A type with a comma outside parentheses, such as TMap<FName, int32>, needs an alias
// first, since the preprocessor would split it into two macro arguments.
#define CM_PARM_T(T) std::remove_cv_t<std::remove_reference_t<T>>

// The block has no fields here, yet an empty struct still has an address, so the base is called
// the same way as with parameters.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(Name) \
	struct Name##_Parms {  }; \
	class Name : public TBaseDynamicMulticastDelegate<> \
	{ \
	public: \
		void Broadcast() const { Name##_Parms Parms{  }; ProcessMulticastDelegate(&Parms); } \
	};
// Execute goes straight to ProcessDelegate without a bound test; ExecuteIfBound is the variant
// that tests. Name is an ordinary class, not a template, so IsBound() and ProcessDelegate() are
// found in the base without this->.
#define DECLARE_DYNAMIC_DELEGATE(Name) \
	struct Name##_Parms {  }; \
	class Name : public TBaseDynamicDelegate<> \
	{ \
	public: \
		void Execute() const { Name##_Parms Parms{  }; ProcessDelegate(&Parms); } \
		bool ExecuteIfBound() const { if (!IsBound()) return false; Execute(); return true; } \
	};

// With (FOnNamed, const FString&, Who) this emits struct FOnNamed_Parms { FString Who; } and
// Broadcast(const FString& In1). N1 names only the field; the C++ parameter stays In1.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(Name, T1, N1) \
	struct Name##_Parms { CM_PARM_T(T1) N1; }; \
	class Name : public TBaseDynamicMulticastDelegate<T1> \
	{ \
	public: \
		void Broadcast(T1 In1) const { Name##_Parms Parms{ In1 }; ProcessMulticastDelegate(&Parms); } \
	};
// A by-value T1 is copied into ExecuteIfBound's In1, again into Execute's In1 and once more into
// the block. A const reference leaves only the last of these copies.
#define DECLARE_DYNAMIC_DELEGATE_OneParam(Name, T1, N1) \
	struct Name##_Parms { CM_PARM_T(T1) N1; }; \
	class Name : public TBaseDynamicDelegate<T1> \
	{ \
	public: \
		void Execute(T1 In1) const { Name##_Parms Parms{ In1 }; ProcessDelegate(&Parms); } \
		bool ExecuteIfBound(T1 In1) const { if (!IsBound()) return false; Execute(In1); return true; } \
	};

// The braces fill the block by position, so the fields must stand in call order. Swapping two
// fields of the same type would still compile and would silently exchange their values.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(Name, T1, N1, T2, N2) \
	struct Name##_Parms { CM_PARM_T(T1) N1; CM_PARM_T(T2) N2; }; \
	class Name : public TBaseDynamicMulticastDelegate<T1, T2> \
	{ \
	public: \
		void Broadcast(T1 In1, T2 In2) const { Name##_Parms Parms{ In1, In2 }; ProcessMulticastDelegate(&Parms); } \
	};
// N1 and N2 become fields of one struct, so they must differ. The same holds for the larger
// counts.
#define DECLARE_DYNAMIC_DELEGATE_TwoParams(Name, T1, N1, T2, N2) \
	struct Name##_Parms { CM_PARM_T(T1) N1; CM_PARM_T(T2) N2; }; \
	class Name : public TBaseDynamicDelegate<T1, T2> \
	{ \
	public: \
		void Execute(T1 In1, T2 In2) const { Name##_Parms Parms{ In1, In2 }; ProcessDelegate(&Parms); } \
		bool ExecuteIfBound(T1 In1, T2 In2) const { if (!IsBound()) return false; Execute(In1, In2); return true; } \
	};

// Fields get the compiler's natural alignment: bool, double, bool usually land at offsets 0, 8 and
// 16, for 24 bytes in total. Reordering or packing them to save space would break the match with
// the function's parameters.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(Name, T1, N1, T2, N2, T3, N3) \
	struct Name##_Parms { CM_PARM_T(T1) N1; CM_PARM_T(T2) N2; CM_PARM_T(T3) N3; }; \
	class Name : public TBaseDynamicMulticastDelegate<T1, T2, T3> \
	{ \
	public: \
		void Broadcast(T1 In1, T2 In2, T3 In3) const { Name##_Parms Parms{ In1, In2, In3 }; ProcessMulticastDelegate(&Parms); } \
	};
// Execute and ExecuteIfBound repeat the same parameter list, so a change to one has to be made in
// the other.
#define DECLARE_DYNAMIC_DELEGATE_ThreeParams(Name, T1, N1, T2, N2, T3, N3) \
	struct Name##_Parms { CM_PARM_T(T1) N1; CM_PARM_T(T2) N2; CM_PARM_T(T3) N3; }; \
	class Name : public TBaseDynamicDelegate<T1, T2, T3> \
	{ \
	public: \
		void Execute(T1 In1, T2 In2, T3 In3) const { Name##_Parms Parms{ In1, In2, In3 }; ProcessDelegate(&Parms); } \
		bool ExecuteIfBound(T1 In1, T2 In2, T3 In3) const { if (!IsBound()) return false; Execute(In1, In2, In3); return true; } \
	};

// The base receives the types as written, while the block receives the stripped ones. A pointer to
// const keeps its const in both, because that const belongs to the pointed-to type.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(Name, T1, N1, T2, N2, T3, N3, T4, N4) \
	struct Name##_Parms { CM_PARM_T(T1) N1; CM_PARM_T(T2) N2; CM_PARM_T(T3) N3; CM_PARM_T(T4) N4; }; \
	class Name : public TBaseDynamicMulticastDelegate<T1, T2, T3, T4> \
	{ \
	public: \
		void Broadcast(T1 In1, T2 In2, T3 In3, T4 In4) const { Name##_Parms Parms{ In1, In2, In3, In4 }; ProcessMulticastDelegate(&Parms); } \
	};
// The block lives on the stack and its fields are destroyed when Execute returns, so a pointer or
// reference to a field must not be kept beyond the call.
#define DECLARE_DYNAMIC_DELEGATE_FourParams(Name, T1, N1, T2, N2, T3, N3, T4, N4) \
	struct Name##_Parms { CM_PARM_T(T1) N1; CM_PARM_T(T2) N2; CM_PARM_T(T3) N3; CM_PARM_T(T4) N4; }; \
	class Name : public TBaseDynamicDelegate<T1, T2, T3, T4> \
	{ \
	public: \
		void Execute(T1 In1, T2 In2, T3 In3, T4 In4) const { Name##_Parms Parms{ In1, In2, In3, In4 }; ProcessDelegate(&Parms); } \
		bool ExecuteIfBound(T1 In1, T2 In2, T3 In3, T4 In4) const { if (!IsBound()) return false; Execute(In1, In2, In3, In4); return true; } \
	};

// Both types are emitted where the macro is used. Inside a class they become nested types, and
// using the same Name twice in one scope is a redefinition error.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5) \
	struct Name##_Parms { CM_PARM_T(T1) N1; CM_PARM_T(T2) N2; CM_PARM_T(T3) N3; CM_PARM_T(T4) N4; CM_PARM_T(T5) N5; }; \
	class Name : public TBaseDynamicMulticastDelegate<T1, T2, T3, T4, T5> \
	{ \
	public: \
		void Broadcast(T1 In1, T2 In2, T3 In3, T4 In4, T5 In5) const { Name##_Parms Parms{ In1, In2, In3, In4, In5 }; ProcessMulticastDelegate(&Parms); } \
	};
// False means that Execute was not called at all; true says only that it was called, not what the
// bound function did.
#define DECLARE_DYNAMIC_DELEGATE_FiveParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5) \
	struct Name##_Parms { CM_PARM_T(T1) N1; CM_PARM_T(T2) N2; CM_PARM_T(T3) N3; CM_PARM_T(T4) N4; CM_PARM_T(T5) N5; }; \
	class Name : public TBaseDynamicDelegate<T1, T2, T3, T4, T5> \
	{ \
	public: \
		void Execute(T1 In1, T2 In2, T3 In3, T4 In4, T5 In5) const { Name##_Parms Parms{ In1, In2, In3, In4, In5 }; ProcessDelegate(&Parms); } \
		bool ExecuteIfBound(T1 In1, T2 In2, T3 In3, T4 In4, T5 In5) const { if (!IsBound()) return false; Execute(In1, In2, In3, In4, In5); return true; } \
	};

// The number of initializers must keep up with the fields. Parms{ In1, In2, In3, In4, In5 } would
// still compile here and leave N6 value-initialized, for example 0 for an int32.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6) \
	struct Name##_Parms { CM_PARM_T(T1) N1; CM_PARM_T(T2) N2; CM_PARM_T(T3) N3; CM_PARM_T(T4) N4; CM_PARM_T(T5) N5; CM_PARM_T(T6) N6; }; \
	class Name : public TBaseDynamicMulticastDelegate<T1, T2, T3, T4, T5, T6> \
	{ \
	public: \
		void Broadcast(T1 In1, T2 In2, T3 In3, T4 In4, T5 In5, T6 In6) const { Name##_Parms Parms{ In1, In2, In3, In4, In5, In6 }; ProcessMulticastDelegate(&Parms); } \
	};
// A forgotten argument in the inner Execute call, unlike one in the braces, fails to compile,
// since the parameters have no defaults.
#define DECLARE_DYNAMIC_DELEGATE_SixParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6) \
	struct Name##_Parms { CM_PARM_T(T1) N1; CM_PARM_T(T2) N2; CM_PARM_T(T3) N3; CM_PARM_T(T4) N4; CM_PARM_T(T5) N5; CM_PARM_T(T6) N6; }; \
	class Name : public TBaseDynamicDelegate<T1, T2, T3, T4, T5, T6> \
	{ \
	public: \
		void Execute(T1 In1, T2 In2, T3 In3, T4 In4, T5 In5, T6 In6) const { Name##_Parms Parms{ In1, In2, In3, In4, In5, In6 }; ProcessDelegate(&Parms); } \
		bool ExecuteIfBound(T1 In1, T2 In2, T3 In3, T4 In4, T5 In5, T6 In6) const { if (!IsBound()) return false; Execute(In1, In2, In3, In4, In5, In6); return true; } \
	};

// Broadcast builds the block before the base looks at any binding, so seven values are copied even
// when nothing is bound.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SevenParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7) \
	struct Name##_Parms { CM_PARM_T(T1) N1; CM_PARM_T(T2) N2; CM_PARM_T(T3) N3; CM_PARM_T(T4) N4; CM_PARM_T(T5) N5; CM_PARM_T(T6) N6; CM_PARM_T(T7) N7; }; \
	class Name : public TBaseDynamicMulticastDelegate<T1, T2, T3, T4, T5, T6, T7> \
	{ \
	public: \
		void Broadcast(T1 In1, T2 In2, T3 In3, T4 In4, T5 In5, T6 In6, T7 In7) const { Name##_Parms Parms{ In1, In2, In3, In4, In5, In6, In7 }; ProcessMulticastDelegate(&Parms); } \
	};
// ExecuteIfBound tests first, so an unbound delegate builds no block.
#define DECLARE_DYNAMIC_DELEGATE_SevenParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7) \
	struct Name##_Parms { CM_PARM_T(T1) N1; CM_PARM_T(T2) N2; CM_PARM_T(T3) N3; CM_PARM_T(T4) N4; CM_PARM_T(T5) N5; CM_PARM_T(T6) N6; CM_PARM_T(T7) N7; }; \
	class Name : public TBaseDynamicDelegate<T1, T2, T3, T4, T5, T6, T7> \
	{ \
	public: \
		void Execute(T1 In1, T2 In2, T3 In3, T4 In4, T5 In5, T6 In6, T7 In7) const { Name##_Parms Parms{ In1, In2, In3, In4, In5, In6, In7 }; ProcessDelegate(&Parms); } \
		bool ExecuteIfBound(T1 In1, T2 In2, T3 In3, T4 In4, T5 In5, T6 In6, T7 In7) const { if (!IsBound()) return false; Execute(In1, In2, In3, In4, In5, In6, In7); return true; } \
	};

// In1 to In8 are named variables and are copied into the block as lvalues, so a move-only type
// such as TUniquePtr cannot be a by-value parameter.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_EightParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8) \
	struct Name##_Parms { CM_PARM_T(T1) N1; CM_PARM_T(T2) N2; CM_PARM_T(T3) N3; CM_PARM_T(T4) N4; CM_PARM_T(T5) N5; CM_PARM_T(T6) N6; CM_PARM_T(T7) N7; CM_PARM_T(T8) N8; }; \
	class Name : public TBaseDynamicMulticastDelegate<T1, T2, T3, T4, T5, T6, T7, T8> \
	{ \
	public: \
		void Broadcast(T1 In1, T2 In2, T3 In3, T4 In4, T5 In5, T6 In6, T7 In7, T8 In8) const { Name##_Parms Parms{ In1, In2, In3, In4, In5, In6, In7, In8 }; ProcessMulticastDelegate(&Parms); } \
	};
// The arguments are also forwarded to Execute as lvalues, which rules out T&& parameters.
#define DECLARE_DYNAMIC_DELEGATE_EightParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8) \
	struct Name##_Parms { CM_PARM_T(T1) N1; CM_PARM_T(T2) N2; CM_PARM_T(T3) N3; CM_PARM_T(T4) N4; CM_PARM_T(T5) N5; CM_PARM_T(T6) N6; CM_PARM_T(T7) N7; CM_PARM_T(T8) N8; }; \
	class Name : public TBaseDynamicDelegate<T1, T2, T3, T4, T5, T6, T7, T8> \
	{ \
	public: \
		void Execute(T1 In1, T2 In2, T3 In3, T4 In4, T5 In5, T6 In6, T7 In7, T8 In8) const { Name##_Parms Parms{ In1, In2, In3, In4, In5, In6, In7, In8 }; ProcessDelegate(&Parms); } \
		bool ExecuteIfBound(T1 In1, T2 In2, T3 In3, T4 In4, T5 In5, T6 In6, T7 In7, T8 In8) const { if (!IsBound()) return false; Execute(In1, In2, In3, In4, In5, In6, In7, In8); return true; } \
	};

// Nine is the largest count defined here. More values have to travel inside a struct parameter, or
// need a new pair of macros.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_NineParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8, T9, N9) \
	struct Name##_Parms { CM_PARM_T(T1) N1; CM_PARM_T(T2) N2; CM_PARM_T(T3) N3; CM_PARM_T(T4) N4; CM_PARM_T(T5) N5; CM_PARM_T(T6) N6; CM_PARM_T(T7) N7; CM_PARM_T(T8) N8; CM_PARM_T(T9) N9; }; \
	class Name : public TBaseDynamicMulticastDelegate<T1, T2, T3, T4, T5, T6, T7, T8, T9> \
	{ \
	public: \
		void Broadcast(T1 In1, T2 In2, T3 In3, T4 In4, T5 In5, T6 In6, T7 In7, T8 In8, T9 In9) const { Name##_Parms Parms{ In1, In2, In3, In4, In5, In6, In7, In8, In9 }; ProcessMulticastDelegate(&Parms); } \
	};
// A new count means extending the macro's arguments, the fields, the base's type list, both
// signatures, the braces and the forwarded call together.
#define DECLARE_DYNAMIC_DELEGATE_NineParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8, T9, N9) \
	struct Name##_Parms { CM_PARM_T(T1) N1; CM_PARM_T(T2) N2; CM_PARM_T(T3) N3; CM_PARM_T(T4) N4; CM_PARM_T(T5) N5; CM_PARM_T(T6) N6; CM_PARM_T(T7) N7; CM_PARM_T(T8) N8; CM_PARM_T(T9) N9; }; \
	class Name : public TBaseDynamicDelegate<T1, T2, T3, T4, T5, T6, T7, T8, T9> \
	{ \
	public: \
		void Execute(T1 In1, T2 In2, T3 In3, T4 In4, T5 In5, T6 In6, T7 In7, T8 In8, T9 In9) const { Name##_Parms Parms{ In1, In2, In3, In4, In5, In6, In7, In8, In9 }; ProcessDelegate(&Parms); } \
		bool ExecuteIfBound(T1 In1, T2 In2, T3 In3, T4 In4, T5 In5, T6 In6, T7 In7, T8 In8, T9 In9) const { if (!IsBound()) return false; Execute(In1, In2, In3, In4, In5, In6, In7, In8, In9); return true; } \
	};

// This is an alias, not a new type: two declarations with the same signature name the same type,
// so functions cannot be overloaded on them, and Name cannot be forward declared as a class.
#define DECLARE_DELEGATE(Name) using Name = TDelegate<void()>;
// ExecuteIfBound() exists only for void signatures, so callers test IsBound() and then call
// Execute(). BindUFunction() is rejected at compile time for a result type.
#define DECLARE_DELEGATE_RetVal(Ret, Name) using Name = TDelegate<Ret()>;
// TMulticastDelegate is defined only for void signatures, which is why the multicast macros have
// no RetVal form.
#define DECLARE_MULTICAST_DELEGATE(Name) using Name = TMulticastDelegate<void()>;
// Owner does not appear in the expansion, so this yields the same type as
// DECLARE_MULTICAST_DELEGATE, with Broadcast() public.
#define DECLARE_EVENT(Owner, Name) using Name = TMulticastDelegate<void()>;
// Native forms take types only, without field names, and keep them as written: const FString&
// stays a reference.
#define DECLARE_DELEGATE_OneParam(Name, T1) using Name = TDelegate<void(T1)>;
// The result type comes before the name: (bool, FCanUse, int32) gives using FCanUse =
// TDelegate<bool(int32)>.
#define DECLARE_DELEGATE_RetVal_OneParam(Ret, Name, T1) using Name = TDelegate<Ret(T1)>;
// A by-value T1 is copied for each binding called; a const reference avoids that.
#define DECLARE_MULTICAST_DELEGATE_OneParam(Name, T1) using Name = TMulticastDelegate<void(T1)>;
#define DECLARE_EVENT_OneParam(Owner, Name, T1) using Name = TMulticastDelegate<void(T1)>;
#define DECLARE_DELEGATE_TwoParams(Name, T1, T2) using Name = TDelegate<void(T1, T2)>;
#define DECLARE_DELEGATE_RetVal_TwoParams(Ret, Name, T1, T2) using Name = TDelegate<Ret(T1, T2)>;
#define DECLARE_MULTICAST_DELEGATE_TwoParams(Name, T1, T2) using Name = TMulticastDelegate<void(T1, T2)>;
#define DECLARE_EVENT_TwoParams(Owner, Name, T1, T2) using Name = TMulticastDelegate<void(T1, T2)>;
#define DECLARE_DELEGATE_ThreeParams(Name, T1, T2, T3) using Name = TDelegate<void(T1, T2, T3)>;
#define DECLARE_DELEGATE_RetVal_ThreeParams(Ret, Name, T1, T2, T3) using Name = TDelegate<Ret(T1, T2, T3)>;
// With a non-const reference parameter, each binding sees what those called before it wrote, and
// the last one bound is called first.
#define DECLARE_MULTICAST_DELEGATE_ThreeParams(Name, T1, T2, T3) using Name = TMulticastDelegate<void(T1, T2, T3)>;
#define DECLARE_EVENT_ThreeParams(Owner, Name, T1, T2, T3) using Name = TMulticastDelegate<void(T1, T2, T3)>;
#define DECLARE_DELEGATE_FourParams(Name, T1, T2, T3, T4) using Name = TDelegate<void(T1, T2, T3, T4)>;
#define DECLARE_DELEGATE_RetVal_FourParams(Ret, Name, T1, T2, T3, T4) using Name = TDelegate<Ret(T1, T2, T3, T4)>;
#define DECLARE_MULTICAST_DELEGATE_FourParams(Name, T1, T2, T3, T4) using Name = TMulticastDelegate<void(T1, T2, T3, T4)>;
#define DECLARE_EVENT_FourParams(Owner, Name, T1, T2, T3, T4) using Name = TMulticastDelegate<void(T1, T2, T3, T4)>;
#define DECLARE_DELEGATE_FiveParams(Name, T1, T2, T3, T4, T5) using Name = TDelegate<void(T1, T2, T3, T4, T5)>;
#define DECLARE_DELEGATE_RetVal_FiveParams(Ret, Name, T1, T2, T3, T4, T5) using Name = TDelegate<Ret(T1, T2, T3, T4, T5)>;
#define DECLARE_MULTICAST_DELEGATE_FiveParams(Name, T1, T2, T3, T4, T5) using Name = TMulticastDelegate<void(T1, T2, T3, T4, T5)>;
#define DECLARE_EVENT_FiveParams(Owner, Name, T1, T2, T3, T4, T5) using Name = TMulticastDelegate<void(T1, T2, T3, T4, T5)>;
#define DECLARE_DELEGATE_SixParams(Name, T1, T2, T3, T4, T5, T6) using Name = TDelegate<void(T1, T2, T3, T4, T5, T6)>;
#define DECLARE_DELEGATE_RetVal_SixParams(Ret, Name, T1, T2, T3, T4, T5, T6) using Name = TDelegate<Ret(T1, T2, T3, T4, T5, T6)>;
#define DECLARE_MULTICAST_DELEGATE_SixParams(Name, T1, T2, T3, T4, T5, T6) using Name = TMulticastDelegate<void(T1, T2, T3, T4, T5, T6)>;
#define DECLARE_EVENT_SixParams(Owner, Name, T1, T2, T3, T4, T5, T6) using Name = TMulticastDelegate<void(T1, T2, T3, T4, T5, T6)>;
#define DECLARE_DELEGATE_SevenParams(Name, T1, T2, T3, T4, T5, T6, T7) using Name = TDelegate<void(T1, T2, T3, T4, T5, T6, T7)>;
#define DECLARE_DELEGATE_RetVal_SevenParams(Ret, Name, T1, T2, T3, T4, T5, T6, T7) using Name = TDelegate<Ret(T1, T2, T3, T4, T5, T6, T7)>;
#define DECLARE_MULTICAST_DELEGATE_SevenParams(Name, T1, T2, T3, T4, T5, T6, T7) using Name = TMulticastDelegate<void(T1, T2, T3, T4, T5, T6, T7)>;
#define DECLARE_EVENT_SevenParams(Owner, Name, T1, T2, T3, T4, T5, T6, T7) using Name = TMulticastDelegate<void(T1, T2, T3, T4, T5, T6, T7)>;
#define DECLARE_DELEGATE_EightParams(Name, T1, T2, T3, T4, T5, T6, T7, T8) using Name = TDelegate<void(T1, T2, T3, T4, T5, T6, T7, T8)>;
#define DECLARE_DELEGATE_RetVal_EightParams(Ret, Name, T1, T2, T3, T4, T5, T6, T7, T8) using Name = TDelegate<Ret(T1, T2, T3, T4, T5, T6, T7, T8)>;
#define DECLARE_MULTICAST_DELEGATE_EightParams(Name, T1, T2, T3, T4, T5, T6, T7, T8) using Name = TMulticastDelegate<void(T1, T2, T3, T4, T5, T6, T7, T8)>;
#define DECLARE_EVENT_EightParams(Owner, Name, T1, T2, T3, T4, T5, T6, T7, T8) using Name = TMulticastDelegate<void(T1, T2, T3, T4, T5, T6, T7, T8)>;
// The count covers only arguments given at call time; payload values fixed at bind time come on
// top.
#define DECLARE_DELEGATE_NineParams(Name, T1, T2, T3, T4, T5, T6, T7, T8, T9) using Name = TDelegate<void(T1, T2, T3, T4, T5, T6, T7, T8, T9)>;
#define DECLARE_DELEGATE_RetVal_NineParams(Ret, Name, T1, T2, T3, T4, T5, T6, T7, T8, T9) using Name = TDelegate<Ret(T1, T2, T3, T4, T5, T6, T7, T8, T9)>;
#define DECLARE_MULTICAST_DELEGATE_NineParams(Name, T1, T2, T3, T4, T5, T6, T7, T8, T9) using Name = TMulticastDelegate<void(T1, T2, T3, T4, T5, T6, T7, T8, T9)>;
#define DECLARE_EVENT_NineParams(Owner, Name, T1, T2, T3, T4, T5, T6, T7, T8, T9) using Name = TMulticastDelegate<void(T1, T2, T3, T4, T5, T6, T7, T8, T9)>;
