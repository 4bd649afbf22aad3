#include "Paths/ContentPath.h"

#include "Json/JsonGrammar.h"

#include <vector>

namespace
{
	constexpr std::string_view GamePrefix = "/Game/";
	constexpr std::string_view ScriptPrefix = "/Script/";

	TJsonResult<FContentPath> Invalid(std::string_view Path, std::string_view Reason)
	{
		return TJsonResult<FContentPath>::MakeError("invalid path " + FJsonGrammar::Quote(Path) + ": " + std::string(Reason));
	}

	bool IsNameChar(char C)
	{
		return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_' || C == '-';
	}

	/** The first character no path may hold, described for a message; empty when there is none. */
	std::string FindForbiddenCharacter(std::string_view Path)
	{
		for (size_t Index = 0; Index < Path.size(); ++Index)
		{
			const char C = Path[Index];
			if (C == '\0')
			{
				return "a NUL character";
			}
			if (C == '\\')
			{
				return "a backslash (folders are separated by '/')";
			}
			if (static_cast<unsigned char>(C) < 0x20 || C == 0x7F)
			{
				return "a control character";
			}
		}
		return {};
	}

	/** Checks one name (folder, asset, module or type); returns the reason it is unusable, or empty. */
	std::string CheckName(std::string_view Name, std::string_view What)
	{
		if (Name.empty())
		{
			return "empty " + std::string(What);
		}
		for (const char C : Name)
		{
			if (!IsNameChar(C))
			{
				return std::string(What) + " " + FJsonGrammar::Quote(Name) + " holds " + FJsonGrammar::DescribeCharAt(std::string_view(&C, 1), 0) + "; names use letters, digits, '_' and '-'";
			}
		}
		return {};
	}

	TJsonResult<FContentPath> ParseAsset(std::string_view Path)
	{
		std::vector<std::string_view> Segments;
		std::string_view Rest = Path.substr(GamePrefix.size());
		while (true)
		{
			const size_t Slash = Rest.find('/');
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
			if (Segment == ".." || Segment == ".")
			{
				return Invalid(Path, "'" + std::string(Segment) + "' segments are not allowed");
			}
			if (Segment.empty())
			{
				return Invalid(Path, Index + 1 == Segments.size() ? "no asset name after the last '/'" : "empty segment (\"//\")");
			}
			if (Index + 1 < Segments.size())
			{
				if (const std::string Reason = CheckName(Segment, "folder"); !Reason.empty())
				{
					return Invalid(Path, Reason);
				}
			}
		}

		FContentPath Result;
		Result.Kind = EContentPathKind::Asset;
		Result.Text = std::string(Path);
		const std::string_view Last = Segments.back();
		const size_t Dot = Last.find('.');
		const std::string_view Asset = Last.substr(0, Dot);
		if (const std::string Reason = CheckName(Asset, "asset name"); !Reason.empty())
		{
			return Invalid(Path, Reason);
		}
		Result.AssetName = std::string(Asset);
		Result.PackageName = std::string(Path.substr(0, Path.size() - Last.size())) + Result.AssetName;
		Result.ObjectName = Result.AssetName;
		if (Dot != std::string_view::npos)
		{
			const std::string_view Object = Last.substr(Dot + 1);
			if (Object == "json")
			{
				return Invalid(Path, "content paths leave out the \".json\" extension");
			}
			if (const std::string Reason = CheckName(Object, "object name"); !Reason.empty())
			{
				return Invalid(Path, Reason);
			}
			// The engine's forms: the asset itself, or the class a data class asset generates.
			if (Object != Asset && Object != std::string(Asset) + "_C")
			{
				return Invalid(Path, "object name " + FJsonGrammar::Quote(Object) + " is not the asset's own (" + FJsonGrammar::Quote(Asset) + " or " + FJsonGrammar::Quote(std::string(Asset) + "_C") + ")");
			}
			Result.ObjectName = std::string(Object);
			Result.bExplicitObjectName = true;
		}
		return TJsonResult<FContentPath>::MakeOk(std::move(Result));
	}

	TJsonResult<FContentPath> ParseNative(std::string_view Path)
	{
		const std::string_view Rest = Path.substr(ScriptPrefix.size());
		const size_t Dot = Rest.find('.');
		if (Dot == std::string_view::npos)
		{
			return Invalid(Path, "a native type path is /Script/<Module>.<Type>");
		}
		const std::string_view Module = Rest.substr(0, Dot);
		const std::string_view Type = Rest.substr(Dot + 1);
		if (Module.find('/') != std::string_view::npos)
		{
			return Invalid(Path, "a native module name has no folders");
		}
		if (const std::string Reason = CheckName(Module, "module name"); !Reason.empty())
		{
			return Invalid(Path, Reason);
		}
		if (const std::string Reason = CheckName(Type, "type name"); !Reason.empty())
		{
			return Invalid(Path, Reason);
		}
		FContentPath Result;
		Result.Kind = EContentPathKind::NativeType;
		Result.Text = std::string(Path);
		Result.PackageName = "/Script/" + std::string(Module);
		Result.AssetName = std::string(Module);
		Result.ObjectName = std::string(Type);
		Result.bExplicitObjectName = true;
		return TJsonResult<FContentPath>::MakeOk(std::move(Result));
	}
}

TJsonResult<FContentPath> FContentPath::Parse(std::string_view Path)
{
	if (Path.empty())
	{
		return TJsonResult<FContentPath>::MakeError("invalid path \"\": empty");
	}
	if (const std::string Forbidden = FindForbiddenCharacter(Path); !Forbidden.empty())
	{
		return Invalid(Path, "holds " + Forbidden);
	}
	if (Path.starts_with(GamePrefix))
	{
		return ParseAsset(Path);
	}
	if (Path.starts_with(ScriptPrefix))
	{
		return ParseNative(Path);
	}
	return Invalid(Path, "content paths start with /Game/ (content files) or /Script/ (native types)");
}

std::string FContentPath::GetRelativeFile() const
{
	if (!IsAsset())
	{
		return {};
	}
	return PackageName.substr(GamePrefix.size()) + ".json";
}
