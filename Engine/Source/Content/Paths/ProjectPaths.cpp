#include "Paths/ProjectPaths.h"

#include "Json/JsonGrammar.h"
#include "Reader/ContentError.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#if __has_include(<linux/openat2.h>) && defined(SYS_openat2)
#include <linux/openat2.h>
#define CM_HAS_OPENAT2 1
#else
#define CM_HAS_OPENAT2 0
#endif

namespace fs = std::filesystem;

namespace
{
	/** Links followed in one path before it counts as a loop, as the kernel counts them. */
	constexpr int32 MaxLinksFollowed = 40;

	bool EqualsIgnoreCase(std::string_view A, std::string_view B)
	{
		return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y)
		{
			return std::tolower(static_cast<unsigned char>(X)) == std::tolower(static_cast<unsigned char>(Y));
		});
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

	FString CheckConfigName(std::string_view Name)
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
				return "'" + FString(Segment) + "' segments are not allowed";
			}
			for (const char C : Segment)
			{
				const bool bAllowed = std::isalnum(static_cast<unsigned char>(C)) || C == '_' || C == '-' || C == '.';
				if (!bAllowed)
				{
					return "holds " + FString(FJsonGrammar::DescribeCharAt(std::string_view(&C, 1), 0)) + "; names use letters, digits, '_', '-' and '.'";
				}
			}
			if (Slash == std::string_view::npos)
			{
				return {};
			}
			Rest.remove_prefix(Slash + 1);
		}
	}

	std::deque<std::string> SplitPath(std::string_view Path)
	{
		std::deque<std::string> Parts;
		while (!Path.empty())
		{
			const size_t Slash = Path.find('/');
			Parts.emplace_back(Path.substr(0, Slash));
			Path = Slash == std::string_view::npos ? std::string_view() : Path.substr(Slash + 1);
		}
		return Parts;
	}

	/** How opening a file below a folder ended. */
	enum class EOpenResult : uint8
	{
		Opened,
		NotFound,
		/** A link (or ".." after one) leads out of the folder; Detail is where it leads. */
		Outside,
		NotAFile,
		/** Detail says why. */
		Failed,
	};

	struct FOpenAttempt
	{
		EOpenResult Result = EOpenResult::Failed;
		FFileDescriptor File;
		std::string Detail;
	};

	FOpenAttempt Ended(EOpenResult Result, std::string Detail = {})
	{
		FOpenAttempt Attempt;
		Attempt.Result = Result;
		Attempt.Detail = std::move(Detail);
		return Attempt;
	}

	/** The opened descriptor, if it is a regular file. */
	FOpenAttempt AcceptRegularFile(int Handle)
	{
		FFileDescriptor File(Handle);
		struct stat Status;
		if (::fstat(File.Get(), &Status) != 0 || !S_ISREG(Status.st_mode))
		{
			return Ended(EOpenResult::NotAFile);
		}
		FOpenAttempt Attempt;
		Attempt.Result = EOpenResult::Opened;
		Attempt.File = std::move(File);
		return Attempt;
	}

	/** Where a path that left the folder leads, for the message: Base followed by what was still to walk. */
	std::string DescribeTarget(fs::path Base, const std::deque<std::string>& Rest)
	{
		for (const std::string& Part : Rest)
		{
			Base /= Part;
		}
		return Base.lexically_normal().string();
	}

	/** Rest receives what follows Folder in Target when Target lies in Folder by its spelling. */
	bool StripFolder(const fs::path& Target, const fs::path& Folder, std::deque<std::string>& Rest)
	{
		auto TargetPart = Target.begin();
		for (auto FolderPart = Folder.begin(); FolderPart != Folder.end(); ++FolderPart, ++TargetPart)
		{
			if (TargetPart == Target.end() || *TargetPart != *FolderPart)
			{
				return false;
			}
		}
		for (; TargetPart != Target.end(); ++TargetPart)
		{
			Rest.push_back(TargetPart->string());
		}
		return true;
	}

	/**
	 * Opens Relative below the folder of FolderHandle (whose real path is RealFolder) one name at a time, each opened
	 * beneath the last without following links. Links are read and resolved here: relative ones from where they lie,
	 * absolute ones only when they point into the folder; ".." never climbs above the folder.
	 */
	FOpenAttempt WalkBeneath(int FolderHandle, const fs::path& RealFolder, std::string_view Relative)
	{
		std::vector<FFileDescriptor> Folders;
		std::deque<std::string> Pending = SplitPath(Relative);
		int32 LinksFollowed = 0;
		const auto Current = [&]() { return Folders.empty() ? FolderHandle : Folders.back().Get(); };
		while (!Pending.empty())
		{
			const std::string Name = std::move(Pending.front());
			Pending.pop_front();
			if (Name.empty() || Name == ".")
			{
				continue;
			}
			if (Name == "..")
			{
				if (Folders.empty())
				{
					return Ended(EOpenResult::Outside, DescribeTarget(RealFolder / "..", Pending));
				}
				Folders.pop_back();
				continue;
			}
			struct stat Status;
			if (::fstatat(Current(), Name.c_str(), &Status, AT_SYMLINK_NOFOLLOW) != 0)
			{
				return errno == ENOENT || errno == ENOTDIR ? Ended(EOpenResult::NotFound) : Ended(EOpenResult::Failed, std::strerror(errno));
			}
			if (S_ISLNK(Status.st_mode))
			{
				if (++LinksFollowed > MaxLinksFollowed)
				{
					return Ended(EOpenResult::Failed, "too many levels of symbolic links");
				}
				std::string Target(4096, '\0');
				const ssize_t Length = ::readlinkat(Current(), Name.c_str(), Target.data(), Target.size());
				if (Length < 0 || static_cast<size_t>(Length) >= Target.size())
				{
					return Ended(EOpenResult::Failed, Length < 0 ? std::strerror(errno) : "link target too long");
				}
				Target.resize(static_cast<size_t>(Length));
				std::deque<std::string> TargetParts;
				if (!Target.empty() && Target.front() == '/')
				{
					if (!StripFolder(fs::path(Target), RealFolder, TargetParts))
					{
						return Ended(EOpenResult::Outside, DescribeTarget(fs::path(Target), Pending));
					}
					Folders.clear();
				}
				else
				{
					TargetParts = SplitPath(Target);
					if (TargetParts.empty())
					{
						return Ended(EOpenResult::NotFound);
					}
				}
				Pending.insert(Pending.begin(), TargetParts.begin(), TargetParts.end());
				continue;
			}
			if (!Pending.empty())
			{
				if (!S_ISDIR(Status.st_mode))
				{
					return Ended(EOpenResult::NotFound);
				}
				// O_NOFOLLOW: a folder swapped for a link since the look above is refused, never followed.
				const int Handle = ::openat(Current(), Name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
				if (Handle < 0)
				{
					return Ended(EOpenResult::Failed, std::strerror(errno));
				}
				Folders.emplace_back(Handle);
				continue;
			}
			if (!S_ISREG(Status.st_mode))
			{
				return Ended(EOpenResult::NotAFile);
			}
			// O_NONBLOCK: a pipe put in the file's place must not hold the program up; it is refused as no file.
			const int Handle = ::openat(Current(), Name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
			if (Handle < 0)
			{
				return Ended(EOpenResult::Failed, std::strerror(errno));
			}
			return AcceptRegularFile(Handle);
		}
		// The path ends at a folder.
		return Ended(EOpenResult::NotAFile);
	}

	/** Opens Relative below the folder without following links out of it: the kernel's way first, else the walk. */
	FOpenAttempt OpenBeneath(int FolderHandle, const fs::path& RealFolder, const std::string& Relative)
	{
#if CM_HAS_OPENAT2
		open_how How{};
		How.flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
		How.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
		const long Handle = ::syscall(SYS_openat2, FolderHandle, Relative.c_str(), &How, sizeof(How));
		if (Handle >= 0)
		{
			return AcceptRegularFile(static_cast<int>(Handle));
		}
		// Every refusal goes to the walk, which also takes absolute links that stay inside (the kernel refuses
		// those) and says why the rest fail.
#endif
		return WalkBeneath(FolderHandle, RealFolder, Relative);
	}
}

bool FProjectPaths::Open(const FString& InRootDir, FProjectPaths& OutPaths, FString& OutError)
{
	const std::string Root = InRootDir.ToStdString();
	std::error_code Code;
	if (Root.empty() || !fs::is_directory(Root, Code))
	{
		OutError = "project root " + FContentError::Quote(Root) + " is not a folder";
		return false;
	}
	FProjectPaths Paths;
	Paths.RootDir = InRootDir;
	for (FFolder* Folder : { &Paths.Config, &Paths.Content })
	{
		Folder->Name = Folder == &Paths.Config ? "Config" : "Content";
		const fs::path Dir = fs::path(Root) / Folder->Name;
		if (!fs::is_directory(Dir, Code))
		{
			OutError = "project root " + FContentError::Quote(Root) + " has no " + FString(Folder->Name) + "/ folder";
			return false;
		}
		Folder->RealPath = fs::canonical(Dir, Code);
		if (Code)
		{
			OutError = "cannot resolve " + FString(Dir.string()) + ": " + FString(Code.message());
			return false;
		}
		FFileDescriptor Handle(::open(Folder->RealPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
		if (!Handle.IsValid())
		{
			OutError = "cannot open " + FString(Dir.string()) + ": " + std::strerror(errno);
			return false;
		}
		Folder->Descriptor = std::make_shared<const FFileDescriptor>(std::move(Handle));
	}
	OutPaths = MoveTemp(Paths);
	return true;
}

FString FProjectPaths::GetContentDir() const
{
	return (fs::path(RootDir.ToStdString()) / "Content").string();
}

FString FProjectPaths::GetConfigDir() const
{
	return (fs::path(RootDir.ToStdString()) / "Config").string();
}

bool FProjectPaths::OpenAsset(const FString& Path, FContentFile& OutFile, FString& OutError) const
{
	FContentPath Parsed;
	return FContentPath::Parse(Path, Parsed, OutError) && OpenAsset(Parsed, OutFile, OutError);
}

bool FProjectPaths::OpenAsset(const FContentPath& Path, FContentFile& OutFile, FString& OutError) const
{
	if (!Path.IsAsset())
	{
		OutError = FContentError::Quote(Path.Text.View()) + " names a native type, not a content file";
		return false;
	}
	return OpenBelow(Content, Path.GetRelativeFile().ToStdString(), "asset " + Path.Text, OutFile, OutError);
}

bool FProjectPaths::OpenConfig(const FString& FileName, FContentFile& OutFile, FString& OutError) const
{
	if (const FString Reason = CheckConfigName(FileName.View()); !Reason.IsEmpty())
	{
		OutError = "invalid config file name " + FContentError::Quote(FileName.View()) + ": " + Reason;
		return false;
	}
	std::string Relative = FileName.ToStdString();
	if (!Relative.ends_with(".json"))
	{
		Relative += ".json";
	}
	return OpenBelow(Config, Relative, "config file " + FileName, OutFile, OutError);
}

bool FProjectPaths::OpenBelow(const FFolder& Folder, const std::string& Relative, const FString& What, FContentFile& OutFile, FString& OutError) const
{
	if (!Folder.Descriptor)
	{
		OutError = "cannot open " + What + ": no project is open";
		return false;
	}
	const FString DisplayName = FString(Folder.Name) + "/" + FString(Relative);
	FOpenAttempt Attempt = OpenBeneath(Folder.Descriptor->Get(), Folder.RealPath, Relative);
	switch (Attempt.Result)
	{
	case EOpenResult::Opened:
		break;
	case EOpenResult::NotFound:
	{
		// Telling the two misses apart reads the folder by path: it only shapes the message.
		const fs::path Written = fs::path(RootDir.ToStdString()) / Folder.Name / Relative;
		std::error_code Code;
		if (fs::is_symlink(fs::symlink_status(Written, Code)))
		{
			OutError = What + " not found: " + DisplayName + " is a symbolic link to nothing";
			return false;
		}
		OutError = What + " not found: " + DisplayName + " does not exist";
		if (const std::string Variant = FindCaseVariant(fs::path(RootDir.ToStdString()) / Folder.Name, Relative); !Variant.empty())
		{
			OutError += " (there is " + FString(Folder.Name) + "/" + FString(Variant) + "; paths are case-sensitive)";
		}
		return false;
	}
	case EOpenResult::Outside:
		OutError = What + " leads outside " + FString(Folder.Name) + "/: " + DisplayName + " is a symbolic link (or lies below one) to " + FString(Attempt.Detail);
		return false;
	case EOpenResult::NotAFile:
		OutError = What + ": " + DisplayName + " is not a file";
		return false;
	case EOpenResult::Failed:
		OutError = "cannot open " + DisplayName + ": " + FString(Attempt.Detail);
		return false;
	}
	struct stat Status;
	::fstat(Attempt.File.Get(), &Status);
	OutFile.DisplayName = DisplayName;
	OutFile.Key = FString(std::to_string(Status.st_dev) + ":" + std::to_string(Status.st_ino));
	OutFile.Descriptor = std::make_shared<const FFileDescriptor>(std::move(Attempt.File));
	return true;
}
