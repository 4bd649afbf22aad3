#include "Paths/ProjectPaths.h"

#include "Json/JsonGrammar.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace
{
	bool EqualsIgnoreCase(std::string_view A, std::string_view B)
	{
		return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y)
		{
			return std::tolower(static_cast<unsigned char>(X)) == std::tolower(static_cast<unsigned char>(Y));
		});
	}

	/** True when Path is Folder or lies below it; both are canonical. */
	bool IsWithin(const fs::path& Path, const fs::path& Folder)
	{
		auto PathIt = Path.begin();
		for (auto FolderIt = Folder.begin(); FolderIt != Folder.end(); ++FolderIt, ++PathIt)
		{
			if (PathIt == Path.end() || *PathIt != *FolderIt)
			{
				return false;
			}
		}
		return true;
	}

	/** The spelling of Relative that exists below Base when only the case differs, else empty. */
	std::string FindCaseVariant(const fs::path& Base, const std::string& Relative)
	{
		fs::path Current = Base;
		std::string Found;
		std::string_view Rest = Relative;
		while (!Rest.empty())
		{
			const size_t Slash = Rest.find('/');
			const std::string_view Segment = Rest.substr(0, Slash);
			Rest = Slash == std::string_view::npos ? std::string_view() : Rest.substr(Slash + 1);
			std::error_code Code;
			std::string Match;
			for (fs::directory_iterator It(Current, Code), End; !Code && It != End; It.increment(Code))
			{
				// The smallest spelling wins, so the hint does not depend on directory order.
				const std::string Name = It->path().filename().string();
				if (EqualsIgnoreCase(Name, Segment) && (Match.empty() || Name < Match))
				{
					Match = Name;
				}
			}
			if (Match.empty())
			{
				return {};
			}
			Current /= Match;
			Found += (Found.empty() ? "" : "/") + Match;
		}
		return Found;
	}

	std::string CheckConfigName(std::string_view Name)
	{
		if (Name.empty())
		{
			return "empty";
		}
		if (Name.front() == '/')
		{
			return "config files are named relative to Config/";
		}
		std::string_view Rest = Name;
		while (true)
		{
			const size_t Slash = Rest.find('/');
			const std::string_view Segment = Rest.substr(0, Slash);
			if (Segment.empty())
			{
				return "empty segment";
			}
			if (Segment == "." || Segment == "..")
			{
				return "'" + std::string(Segment) + "' segments are not allowed";
			}
			for (const char C : Segment)
			{
				const bool bAllowed = std::isalnum(static_cast<unsigned char>(C)) || C == '_' || C == '-' || C == '.';
				if (!bAllowed)
				{
					return "holds " + FJsonGrammar::DescribeCharAt(std::string_view(&C, 1), 0) + "; names use letters, digits, '_', '-' and '.'";
				}
			}
			if (Slash == std::string_view::npos)
			{
				return {};
			}
			Rest.remove_prefix(Slash + 1);
		}
	}
}

TJsonResult<FProjectPaths> FProjectPaths::Open(std::string_view InRootDir)
{
	const std::string Root(InRootDir);
	std::error_code Code;
	if (Root.empty() || !fs::is_directory(Root, Code))
	{
		return TJsonResult<FProjectPaths>::MakeError("project root " + FJsonGrammar::Quote(Root) + " is not a folder");
	}
	FProjectPaths Paths;
	Paths.RootDir = Root;
	for (const char* Folder : { "Config", "Content" })
	{
		const fs::path Dir = fs::path(Root) / Folder;
		if (!fs::is_directory(Dir, Code))
		{
			return TJsonResult<FProjectPaths>::MakeError("project root " + FJsonGrammar::Quote(Root) + " has no " + Folder + "/ folder");
		}
		fs::path Real = fs::canonical(Dir, Code);
		if (Code)
		{
			return TJsonResult<FProjectPaths>::MakeError("cannot resolve " + Dir.string() + ": " + Code.message());
		}
		(std::string_view(Folder) == "Config" ? Paths.RealConfigDir : Paths.RealContentDir) = std::move(Real);
	}
	return TJsonResult<FProjectPaths>::MakeOk(std::move(Paths));
}

std::string FProjectPaths::GetContentDir() const
{
	return (fs::path(RootDir) / "Content").string();
}

std::string FProjectPaths::GetConfigDir() const
{
	return (fs::path(RootDir) / "Config").string();
}

TJsonResult<FContentFile> FProjectPaths::ResolveAsset(std::string_view Path) const
{
	TJsonResult<FContentPath> Parsed = FContentPath::Parse(Path);
	if (!Parsed)
	{
		return TJsonResult<FContentFile>::MakeError(Parsed.GetError());
	}
	return ResolveAsset(Parsed.GetValue());
}

TJsonResult<FContentFile> FProjectPaths::ResolveAsset(const FContentPath& Path) const
{
	if (!Path.IsAsset())
	{
		return TJsonResult<FContentFile>::MakeError(FJsonGrammar::Quote(Path.Text) + " names a native type, not a content file");
	}
	return ResolveBelow("Content", RealContentDir, Path.GetRelativeFile(), "asset " + Path.Text);
}

TJsonResult<FContentFile> FProjectPaths::ResolveConfig(std::string_view FileName) const
{
	if (const std::string Reason = CheckConfigName(FileName); !Reason.empty())
	{
		return TJsonResult<FContentFile>::MakeError("invalid config file name " + FJsonGrammar::Quote(FileName) + ": " + Reason);
	}
	std::string Relative(FileName);
	if (!Relative.ends_with(".json"))
	{
		Relative += ".json";
	}
	return ResolveBelow("Config", RealConfigDir, Relative, "config file " + std::string(FileName));
}

TJsonResult<FContentFile> FProjectPaths::ResolveBelow(const char* Folder, const fs::path& RealFolder, const std::string& Relative, const std::string& What) const
{
	FContentFile File;
	File.FilePath = (fs::path(RootDir) / Folder / Relative).string();
	File.DisplayName = std::string(Folder) + "/" + Relative;

	std::error_code Code;
	if (!fs::exists(File.FilePath, Code))
	{
		std::string Message = What + " not found: " + File.DisplayName + " does not exist";
		if (fs::is_symlink(fs::symlink_status(File.FilePath, Code)))
		{
			Message = What + " not found: " + File.DisplayName + " is a symbolic link to nothing";
		}
		else if (const std::string Variant = FindCaseVariant(fs::path(RootDir) / Folder, Relative); !Variant.empty())
		{
			Message += " (there is " + std::string(Folder) + "/" + Variant + "; paths are case-sensitive)";
		}
		return TJsonResult<FContentFile>::MakeError(Message);
	}
	const fs::path Real = fs::canonical(File.FilePath, Code);
	if (Code)
	{
		return TJsonResult<FContentFile>::MakeError("cannot resolve " + File.DisplayName + ": " + Code.message());
	}
	if (!IsWithin(Real, RealFolder))
	{
		return TJsonResult<FContentFile>::MakeError(What + " leads outside " + Folder + "/: " + File.DisplayName + " is a symbolic link (or lies below one) to " + Real.string());
	}
	if (!fs::is_regular_file(Real, Code))
	{
		return TJsonResult<FContentFile>::MakeError(What + ": " + File.DisplayName + " is not a file");
	}
	File.RealPath = Real.string();
	return TJsonResult<FContentFile>::MakeOk(std::move(File));
}
