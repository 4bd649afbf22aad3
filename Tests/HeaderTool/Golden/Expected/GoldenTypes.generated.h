// Written by the header tool; do not edit.
#pragma once

#include "UObject/ObjectMacros.h"

#ifdef CURRENT_FILE_ID
#undef CURRENT_FILE_ID
#endif
#define CURRENT_FILE_ID FID_Golden_GoldenTypes_h

#define FID_Golden_GoldenTypes_h_17_GENERATED_BODY \
	friend struct Z_Reflect_FGoldenBaseStruct; \
	public: \
	static class UScriptStruct* StaticStruct(); \


#define FID_Golden_GoldenTypes_h_26_GENERATED_BODY \
	friend struct Z_Reflect_FGoldenSlot; \
	public: \
	static class UScriptStruct* StaticStruct(); \


#define FID_Golden_GoldenTypes_h_35_GENERATED_BODY \
	friend struct Z_Reflect_UGoldenComponent; \
	public: \
	using Super = UGoldenComponentBase; \
	using ThisClass = UGoldenComponent; \
	static class UClass* StaticClass(); \
	static constexpr const TCHAR* StaticPackage() { return TEXT("/Script/Golden"); } \
	private: \


#define FID_Golden_GoldenTypes_h_42_GENERATED_BODY \
	friend struct Z_Reflect_UGoldenInline; \
	public: \
	using Super = UObject; \
	using ThisClass = UGoldenInline; \
	static class UClass* StaticClass(); \
	static constexpr const TCHAR* StaticPackage() { return TEXT("/Script/Golden"); } \
	private: \


#define FID_Golden_GoldenTypes_h_48_GENERATED_BODY \
	friend struct Z_Reflect_UGoldenGreeter; \
	public: \
	using Super = UInterface; \
	using ThisClass = UGoldenGreeter; \
	static class UClass* StaticClass(); \
	static constexpr const TCHAR* StaticPackage() { return TEXT("/Script/Golden"); } \
	private: \


#define FID_Golden_GoldenTypes_h_62_GENERATED_BODY \
	friend struct Z_Reflect_UGoldenOwner; \
	public: \
	using Super = UObject; \
	using ThisClass = UGoldenOwner; \
	static class UClass* StaticClass(); \
	static constexpr const TCHAR* StaticPackage() { return TEXT("/Script/Golden"); } \
	UObject* _getUObject() const override { return const_cast<ThisClass*>(this); } \
	private: \


#define FID_Golden_GoldenTypes_h_53_GENERATED_BODY \
	public: \
	using UClassType = UGoldenGreeter; \
	virtual ~IGoldenGreeter() = default; \
	virtual UObject* _getUObject() const = 0; \
	private: \


