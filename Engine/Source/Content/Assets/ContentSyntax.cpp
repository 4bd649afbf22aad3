/*
 * Checks parsed JSON values and turns class paths into classes, with failures reported as text for
 * the user. ReadClass checks the value's kind, hands its text to ResolveClass, and puts the reason
 * it gets back at the value's place in the file; ResolveClass sees only a path, so its reasons do
 * not say where that path was written. No state is kept here, but resolving a "/Game/..." path
 * goes through the asset loader, which may build other assets before it returns.
 */
#include "Assets/ContentSyntax.h"

#include "Json/JsonError.h"
#include "Json/JsonGrammar.h"
#include "Paths/ContentPath.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

bool FContentSyntax::CheckKeys(const FJsonValue& Object, std::initializer_list<std::string_view> Allowed, const FString& What, FString& OutError)
{
	for (const FJsonMember& Member : Object.GetMembers())
	{
		bool bKnown = false;
		for (const std::string_view Key : Allowed)
		{
			bKnown |= Member.Key == Key;
		}
		if (!bKnown)
		{
			// Built only once a key has failed; the separator depends on the list being empty so
			// far, so "Type" and "Looping" give "Type, Looping".
			std::string List;
			for (const std::string_view Key : Allowed)
			{
				List += (List.empty() ? "" : ", ") + std::string(Key);
			}
			OutError = ErrorAtKey(Member, "unknown key " + FString(FJsonGrammar::Quote(Member.Key)) + " in " + What + " (keys: " + FString(List) + ")");
			return false;
		}
	}
	return true;
}

bool FContentSyntax::CheckKind(const FJsonValue& Value, EJsonKind Kind, const FString& Label, std::string_view Expected, FString& OutError)
{
	if (Value.GetKind() == Kind)
	{
		return true;
	}
	OutError = ErrorAt(Value, Label, "expected " + FString(Expected) + ", found " + FString(Value.GetKindName()));
	return false;
}

bool FContentSyntax::IsValidObjectName(std::string_view Name)
{
	if (Name.empty())
	{
		return false;
	}
	// Plain ASCII ranges keep the result independent of the locale, and refuse spaces, dots and
	// the bytes of multi-byte UTF-8 letters.
	for (const char C : Name)
	{
		const bool bAllowed = (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_' || C == '-';
		if (!bAllowed)
		{
			return false;
		}
	}
	return true;
}

UClass* FContentSyntax::ResolveClass(const FString& Path, const UClass* RequiredBase, FString& OutReason, const FLoadedAsset** OutAsset, EAssetReentry Reentry)
{
	const TJsonResult<FContentPath> Parsed = FContentPath::Parse(Path.ToStdString());
	if (!Parsed)
	{
		OutReason = FString(Parsed.GetError()) + " (classes are written \"/Script/Module.Class\" or \"/Game/Folder/Asset\")";
		return nullptr;
	}
	UClass* Class = nullptr;
	if (Parsed.GetValue().IsAsset())
	{
		FString LoadError;
		const FLoadedAsset* Asset = FAssetLoader::Get().Load(Path, LoadError, Reentry);
		if (!Asset)
		{
			OutReason = "cannot load " + Path + ": " + LoadError;
			return nullptr;
		}
		// Object is null for kinds that only keep data, so it is tested before IsA. Passing both
		// tests is what makes the static_cast below valid.
		if (!Asset->Object || !Asset->Object->IsA(UClass::StaticClass()))
		{
			OutReason = Path + " is a " + Asset->Type + " asset, not a class";
			return nullptr;
		}
		Class = static_cast<UClass*>(Asset->Object);
		// Written for content classes only, and before the base check, so callers start it at null
		// and use it only when a class is returned, as ReadClass does.
		if (OutAsset)
		{
			*OutAsset = Asset;
		}
	}
	else
	{
		Class = FindObject<UClass>(*Path);
		if (!Class)
		{
			OutReason = "unknown class " + Path;
			return nullptr;
		}
	}
	if (RequiredBase && !Class->IsChildOf(RequiredBase))
	{
		OutReason = "class " + Path + " is not derived from " + RequiredBase->GetName();
		return nullptr;
	}
	return Class;
}

UClass* FContentSyntax::ReadClass(const FJsonValue& Value, const FString& Label, const UClass* RequiredBase, FString& OutError, FAssetLoadContext* Dependent, EAssetReentry Reentry)
{
	if (!CheckKind(Value, EJsonKind::String, Label, "a class path", OutError))
	{
		return nullptr;
	}
	FString Reason;
	const FLoadedAsset* Asset = nullptr;
	UClass* Class = ResolveClass(FString(Value.AsString()), RequiredBase, Reason, &Asset, Reentry);
	if (!Class)
	{
		OutError = ErrorAt(Value, Label, Reason);
		return nullptr;
	}
	// Asset is still null for a native class, which has no Finish step to wait for.
	if (Dependent && Asset)
	{
		Dependent->FinishAfter.Add(FAssetDependency{ Asset, FString(Value.GetLocation().ToString()) + ": " + Label });
	}
	return Class;
}

FString FContentSyntax::ErrorAt(const FJsonValue& Value, const FString& Label, const FString& Message)
{
	return FString(FJsonError::At(Value, Label.IsEmpty() ? Message.ToStdString() : Label.ToStdString() + ": " + Message.ToStdString()));
}

FString FContentSyntax::ErrorAtKey(const FJsonMember& Member, const FString& Message)
{
	return FString(FJsonError::AtKey(Member, Message.ToStdString()));
}
