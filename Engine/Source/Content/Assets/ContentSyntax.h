#pragma once

// Checks shared by every content and config kind: allowed keys, object names, and class paths limited to a base.

#include "Assets/AssetLoader.h"
#include "CoreMinimal.h"
#include "Json/JsonValue.h"

#include <initializer_list>
#include <string_view>

class UClass;

class FContentSyntax
{
public:
	/** Fails at the first key of Object not in Allowed; What names the object in the message ("a Class asset"). */
	static bool CheckKeys(const FJsonValue& Object, std::initializer_list<std::string_view> Allowed, const FString& What, FString& OutError);
	/** Fails unless Value is of Kind; Expected says what was wanted ("a string"). */
	static bool CheckKind(const FJsonValue& Value, EJsonKind Kind, const FString& Label, std::string_view Expected, FString& OutError);
	/** True for names of placed actors and components: letters, digits, '_' and '-', not empty. */
	static bool IsValidObjectName(std::string_view Name);

	/**
	 * The class a path names ("/Script/Engine.Actor" or a data class "/Game/Blueprints/BP_Bandit"), which must be
	 * RequiredBase or derived from it (any class when null). Loads data classes on demand, and gives their asset in
	 * OutAsset. Null with a reason.
	 */
	static UClass* ResolveClass(const FString& Path, const UClass* RequiredBase, FString& OutReason, const FLoadedAsset** OutAsset = nullptr, EAssetReentry Reentry = EAssetReentry::AllowPublished);
	/**
	 * As ResolveClass for a string value; the error is at the value and starts with Label. With a Dependent, the
	 * asset being built waits for a data class to finish before its own Finish step runs.
	 */
	static UClass* ReadClass(const FJsonValue& Value, const FString& Label, const UClass* RequiredBase, FString& OutError, FAssetLoadContext* Dependent = nullptr, EAssetReentry Reentry = EAssetReentry::AllowPublished);

	/** "file:line:col: Label: Message" at Value. */
	static FString ErrorAt(const FJsonValue& Value, const FString& Label, const FString& Message);
	/** "file:line:col: Message" at a member's key. */
	static FString ErrorAtKey(const FJsonMember& Member, const FString& Message);
};
