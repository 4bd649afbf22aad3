/*
 * Turns a written path into an FContentPath, or into an error that quotes the path and gives the
 * reason. Parse rejects forbidden characters first, then lets the prefix choose between the asset
 * and the native type form, whose parsers split the text and check each name. Each parser fills a
 * local result and hands it over only on success, so a failed parse leaves the caller's path
 * untouched. GetRelativeFile leads from a parsed asset path back to its file.
 */
#include "Paths/ContentPath.h"

#include "Json/JsonGrammar.h"
#include "Reader/ContentError.h"

#include <string>
#include <string_view>
#include <vector>

namespace
{
	constexpr std::string_view GamePrefix = "/Game/";
	constexpr std::string_view ScriptPrefix = "/Script/";

	// Returns false in every case, so that a caller can set the error and leave in one statement.
	bool Invalid(std::string_view Path, const FString& Reason, FString& OutError)
	{
		OutError = "invalid path " + FContentError::Quote(Path) + ": " + Reason;
		return false;
	}

	bool IsNameChar(char C)
	{
		return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_' || C == '-';
	}

	/** The first character no path may hold, described for a message; empty when there is none. */
	FString FindForbiddenCharacter(std::string_view Path)
	{
		for (const char C : Path)
		{
			if (C == '\0')
			{
				return "a NUL character";
			}
			if (C == '\\')
			{
				return "a backslash (folders are separated by '/')";
			}
			// Without the cast, bytes of 0x80 and above would be negative where char is signed,
			// and would count as control characters.
			if (static_cast<unsigned char>(C) < 0x20 || C == 0x7F)
			{
				return "a control character";
			}
		}
		return {};
	}

	/** Checks one name (folder, asset, module or type); returns the reason it is unusable, or empty. */
	FString CheckName(std::string_view Name, const char* What)
	{
		if (Name.empty())
		{
			return FString("empty ") + What;
		}
		for (const char C : Name)
		{
			if (!IsNameChar(C))
			{
				return What + (" " + FContentError::Quote(Name)) + " holds " + FJsonGrammar::DescribeCharAt(std::string_view(&C, 1), 0) + "; names use letters, digits, '_' and '-'";
			}
		}
		return {};
	}

	bool ParseAsset(std::string_view Path, FContentPath& Out, FString& OutError)
	{
		std::vector<std::string_view> Segments;
		std::string_view Rest = Path.substr(GamePrefix.size());
		while (true)
		{
			const size_t Slash = Rest.find('/');
			// Without a slash, Slash is npos and substr takes all that is left. "Maps/Demo" gives
			// "Maps" and "Demo"; a trailing slash gives an empty last segment, which is refused
			// below.
			Segments.push_back(Rest.substr(0, Slash));
			if (Slash == std::string_view::npos)
			{
				break;
			}
			Rest.remove_prefix(Slash + 1);
		}
		for (size_t Index = 0; Index < Segments.size(); ++Index)
		{
			const std::string_view Segment = Segments[Index];
			// Tested before the general name check, which would refuse the dots too but with a
			// less direct message.
			if (Segment == ".." || Segment == ".")
			{
				return Invalid(Path, "'" + FString(Segment) + "' segments are not allowed", OutError);
			}
			if (Segment.empty())
			{
				return Invalid(Path, Index + 1 == Segments.size() ? "no asset name after the last '/'" : "empty segment (\"//\")", OutError);
			}
			// The last segment is left for later, because it may hold a dot and an object name.
			if (Index + 1 < Segments.size())
			{
				if (const FString Reason = CheckName(Segment, "folder"); !Reason.IsEmpty())
				{
					return Invalid(Path, Reason, OutError);
				}
			}
		}

		FContentPath Result;
		Result.Kind = EContentPathKind::Asset;
		Result.Text = FString(Path);
		const std::string_view Last = Segments.back();
		// Splits at the first dot; a second one ends up in the object name, where CheckName
		// refuses it.
		const size_t Dot = Last.find('.');
		const std::string_view Asset = Last.substr(0, Dot);
		if (const FString Reason = CheckName(Asset, "asset name"); !Reason.IsEmpty())
		{
			return Invalid(Path, Reason, OutError);
		}
		Result.AssetName = FString(Asset);
		// For "/Game/Maps/Demo.Demo_C" the package is "/Game/Maps/Demo", the asset "Demo" and the
		// object "Demo_C"; without the dot the object would be "Demo".
		Result.PackageName = FString(Path.substr(0, Path.size() - Last.size())) + Result.AssetName;
		Result.ObjectName = Result.AssetName;
		if (Dot != std::string_view::npos)
		{
			const std::string_view Object = Last.substr(Dot + 1);
			if (Object == "json")
			{
				return Invalid(Path, "content paths leave out the \".json\" extension", OutError);
			}
			if (const FString Reason = CheckName(Object, "object name"); !Reason.IsEmpty())
			{
				return Invalid(Path, Reason, OutError);
			}
			// The engine's forms: the asset itself, or the class a data class asset generates.
			const std::string GeneratedClass = std::string(Asset) + "_C";
			// The comparison is case sensitive: "Demo.demo" is refused.
			if (Object != Asset && Object != GeneratedClass)
			{
				return Invalid(Path, "object name " + FContentError::Quote(Object) + " is not the asset's own (" + FContentError::Quote(Asset) + " or " + FContentError::Quote(GeneratedClass) + ")", OutError);
			}
			Result.ObjectName = FString(Object);
			Result.bExplicitObjectName = true;
		}
		Out = MoveTemp(Result);
		return true;
	}

	bool ParseNative(std::string_view Path, FContentPath& Out, FString& OutError)
	{
		const std::string_view Rest = Path.substr(ScriptPrefix.size());
		const size_t Dot = Rest.find('.');
		if (Dot == std::string_view::npos)
		{
			return Invalid(Path, "a native type path is /Script/<Module>.<Type>", OutError);
		}
		const std::string_view Module = Rest.substr(0, Dot);
		const std::string_view Type = Rest.substr(Dot + 1);
		// A slash in the type needs no test of its own, as CheckName refuses it.
		if (Module.find('/') != std::string_view::npos)
		{
			return Invalid(Path, "a native module name has no folders", OutError);
		}
		if (const FString Reason = CheckName(Module, "module name"); !Reason.IsEmpty())
		{
			return Invalid(Path, Reason, OutError);
		}
		if (const FString Reason = CheckName(Type, "type name"); !Reason.IsEmpty())
		{
			return Invalid(Path, Reason, OutError);
		}
		FContentPath Result;
		Result.Kind = EContentPathKind::NativeType;
		Result.Text = FString(Path);
		// "/Script/Engine.Actor" gives the package "/Script/Engine", the asset name "Engine" and
		// the object name "Actor".
		Result.PackageName = "/Script/" + FString(Module);
		Result.AssetName = FString(Module);
		Result.ObjectName = FString(Type);
		Result.bExplicitObjectName = true;
		Out = MoveTemp(Result);
		return true;
	}
}

bool FContentPath::Parse(const FString& InPath, FContentPath& OutPath, FString& OutError)
{
	const std::string_view Path = InPath.View();
	if (Path.empty())
	{
		OutError = "invalid path \"\": empty";
		return false;
	}
	// Runs before the prefixes are looked at, so both forms can rely on it.
	if (const FString Forbidden = FindForbiddenCharacter(Path); !Forbidden.IsEmpty())
	{
		return Invalid(Path, "holds " + Forbidden, OutError);
	}
	if (Path.starts_with(GamePrefix))
	{
		return ParseAsset(Path, OutPath, OutError);
	}
	if (Path.starts_with(ScriptPrefix))
	{
		return ParseNative(Path, OutPath, OutError);
	}
	return Invalid(Path, "content paths start with /Game/ (content files) or /Script/ (native types)", OutError);
}

// Cuts the prefix off the package name, so the object name plays no part: "/Game/Maps/Demo.Demo_C"
// gives "Maps/Demo.json". Paths that are not assets have no file and give an empty string.
FString FContentPath::GetRelativeFile() const
{
	if (!IsAsset())
	{
		return {};
	}
	return PackageName.RightChop(static_cast<int32>(GamePrefix.size())) + ".json";
}
