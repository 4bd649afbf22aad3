/*
 * Loads each asset file once and hands the same entry to every later request. Load opens the file,
 * Build picks the factory by "Type", and the entry moves from Building to Finished, or through
 * Built and Finishing when there is a second step or something to wait for. Factories may call
 * Load again, so BuildStack tracks nested builds, and ProcessQueue runs the waiting Finish steps
 * only when that stack is empty. A failed entry keeps its error and is not tried again.
 */
#include "Assets/AssetLoader.h"

#include "Reader/ContentError.h"
#include "Reader/ContentReader.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

// Being a function's static, the loader is constructed on the first call, so registrations in
// other source files can use it during program start in whatever order they run.
FAssetLoader& FAssetLoader::Get()
{
	static FAssetLoader Loader;
	return Loader;
}

void FAssetLoader::SetProject(const FProjectPaths& InPaths)
{
	Paths = InPaths;
}

// Registering a name a second time replaces its factory.
void FAssetLoader::RegisterAssetType(const FString& TypeName, FAssetFactory Factory)
{
	Factories[TypeName.ToStdString()] = MoveTemp(Factory);
}

bool FAssetLoader::IsAssetTypeRegistered(const FString& TypeName) const
{
	return Factories.count(TypeName.ToStdString()) != 0;
}

void FAssetLoader::InstallLoadAssetHook()
{
	FCoreUObjectDelegates::LoadAsset = [](const FString& Path, UClass* Class, FString& OutError) -> UObject*
	{
		return FAssetLoader::Get().LoadObject(Path, Class, OutError);
	};
}

void FAssetLoader::RemoveLoadAssetHook()
{
	FCoreUObjectDelegates::LoadAsset = nullptr;
}

// Lists the builds from Key up to the innermost one, leaving out those that merely led into the
// cycle. With X, A and B on the stack and A requested again, this gives "A -> B -> ", and Load
// appends the requested package name.
FString FAssetLoader::DescribeChain(const FString& Key) const
{
	FString Chain;
	bool bInCycle = false;
	for (const auto& [Real, PackagePath] : BuildStack)
	{
		bInCycle |= Real == Key;
		if (bInCycle)
		{
			Chain += PackagePath + " -> ";
		}
	}
	return Chain;
}

const FLoadedAsset* FAssetLoader::Load(const FString& Path, FString& OutError, EAssetReentry Reentry)
{
	if (!Paths)
	{
		OutError = "cannot load " + Path + ": no project is open";
		return nullptr;
	}
	FContentPath Parsed;
	FContentFile File;
	if (!FContentPath::Parse(Path, Parsed, OutError) || !Paths->OpenAsset(Parsed, File, OutError))
	{
		return nullptr;
	}

	const FString Key = File.Key;
	// std::map keeps references to entries valid while loads add others.
	FEntry& Entry = Entries[Key];
	if (Entry.State != EState::NotLoaded)
	{
		switch (Entry.State)
		{
		case EState::NotLoaded:
			break;
		case EState::Finished:
		case EState::Built:
		case EState::Finishing:
			// In the Built and Finishing states the object exists but its second step has not
			// completed. A caller that needs the final values must list the asset in FinishAfter.
			return &Entry.Asset;
		case EState::Failed:
			OutError = Entry.Error;
			return nullptr;
		case EState::Building:
			if (Reentry == EAssetReentry::AllowPublished && Entry.Context->IsPublished())
			{
				// Build has not returned yet, so the published object has not reached the entry by
				// the usual way below.
				Entry.Asset.Object = Entry.Context->Object;
				return &Entry.Asset;
			}
			OutError = "circular reference: " + DescribeChain(Key) + Parsed.PackageName;
			return nullptr;
		}
	}

	Entry.State = EState::Building;
	Entry.Context = std::make_unique<FAssetLoadContext>();
	Entry.Context->Path = Parsed;
	Entry.Context->File = File;
	Entry.Asset.Path = Parsed.PackageName;
	Entry.Asset.FileName = File.DisplayName;
	// Lets FindEntry get from the asset pointer in a dependency back to its entry.
	KeysByAsset[&Entry.Asset] = Key;

	BuildStack.emplace_back(Key, Entry.Asset.Path);
	FString Error;
	const bool bBuilt = Build(*Entry.Context, Entry.Asset.Type, Error);
	// Popped before the result is looked at, so a failed build does not stay on the stack and
	// block the queue.
	BuildStack.pop_back();
	if (!bBuilt)
	{
		MarkFailed(Entry, Error);
		OutError = Error;
		return nullptr;
	}
	Entry.Asset.Object = Entry.Context->Object;
	Entry.Asset.Data = Entry.Context->Data;
	if (Entry.Context->Finish || !Entry.Context->FinishAfter.IsEmpty())
	{
		Entry.State = EState::Built;
		Queue.push_back(Key);
	}
	else
	{
		MarkFinished(Entry);
	}

	// Finish steps wait until nothing is being built, so that they never meet a half-built asset.
	const bool bQueueFinished = !BuildStack.empty() || ProcessQueue(Error);
	// The asset's own error comes before that of another asset in the queue.
	if (Entry.State == EState::Failed)
	{
		OutError = Entry.Error;
		return nullptr;
	}
	if (!bQueueFinished)
	{
		// Another asset this load brought in failed: the load as a whole fails with it.
		OutError = Error;
		return nullptr;
	}
	return &Entry.Asset;
}

bool FAssetLoader::Build(FAssetLoadContext& Context, FString& OutType, FString& OutError)
{
	const bool bRead = Context.File.ReadDocument(Context.Document, OutError);
	Context.File.Close();
	if (!bRead)
	{
		return false;
	}
	const FContentReader Reader(Context, OutError);
	FContentObject Root;
	if (!Reader.Read(Context.GetRoot()).ReadObject(Root, "an object with a \"Type\""))
	{
		return false;
	}
	if (!Root.Has("Type"))
	{
		return Root.Fail("missing key \"Type\" (the asset kind)");
	}
	const FContentValue Type = Root.Required("Type");
	FString TypeName;
	if (!Type.Read(TypeName))
	{
		return false;
	}
	const auto Factory = Factories.find(TypeName.ToStdString());
	if (Factory == Factories.end())
	{
		FString Known;
		for (const auto& [Name, Unused] : Factories)
		{
			Known += (Known.IsEmpty() ? "" : ", ") + FString(Name);
		}
		return Type.WithField(FString()).Fail("unknown asset type " + FContentError::Quote(TypeName.View()) + " (known: " + Known + ")");
	}
	OutType = TypeName;
	return Factory->second(Context, OutError);
}

void FAssetLoader::MarkFinished(FEntry& Entry)
{
	Entry.State = EState::Finished;
	Entry.Asset.bFinished = true;
	Entry.Context.reset();
}

void FAssetLoader::MarkFailed(FEntry& Entry, const FString& Error)
{
	Entry.State = EState::Failed;
	Entry.Error = Error;
	Entry.Context.reset();
}

FAssetLoader::FEntry* FAssetLoader::FindEntry(const FLoadedAsset* Asset)
{
	const auto Key = KeysByAsset.find(Asset);
	return Key == KeysByAsset.end() ? nullptr : &Entries[Key->second];
}

// Runs Finish steps until a full pass changes nothing, and reports the first error while still
// working through the rest. If Child waits for Parent and stands first in the queue, the first
// pass skips Child and finishes Parent; the next finds Child ready.
bool FAssetLoader::ProcessQueue(FString& OutError)
{
	FString FirstError;
	bool bProgress = true;
	while (bProgress)
	{
		bProgress = false;
		for (size_t Index = 0; Index < Queue.size() && !bProgress; ++Index)
		{
			FEntry& Entry = Entries[Queue[Index]];
			if (Entry.State != EState::Built)
			{
				continue;
			}
			bool bReady = true;
			for (const FAssetDependency& Dependency : Entry.Context->FinishAfter)
			{
				const FEntry* Needed = FindEntry(Dependency.Asset);
				// A dependency without an entry does not hold the asset back.
				if (!Needed || Needed->State == EState::Finished)
				{
					continue;
				}
				bReady = false;
				if (Needed->State == EState::Failed)
				{
					// Failure spreads along the dependencies: each waiting asset fails in turn,
					// its message giving the place of the reference and then the cause.
					MarkFailed(Entry, Dependency.Where + ": " + Dependency.Asset->Path + " failed to load: " + Needed->Error);
					FirstError = FirstError.IsEmpty() ? Entry.Error : FirstError;
					bProgress = true;
				}
				break;
			}
			if (!bReady)
			{
				continue;
			}
			Entry.State = EState::Finishing;
			// Copied out: the step may queue further assets, and the entry keeps its context until it is done.
			const TFunction<bool(FString&)> Finish = Entry.Context->Finish;
			FString Error;
			// A Finish step may call Load and so re-enter this function. The depth tells the inner
			// call not to fail entries that may be waiting for the step still running outside it.
			++FinishingDepth;
			const bool bFinished = !Finish || Finish(Error);
			--FinishingDepth;
			if (bFinished)
			{
				MarkFinished(Entry);
			}
			else
			{
				MarkFailed(Entry, Error);
				FirstError = FirstError.IsEmpty() ? Error : FirstError;
			}
			// Ends the pass, since the step may have added to or removed from Queue and Index no
			// longer means anything.
			bProgress = true;
		}
		std::erase_if(Queue, [this](const FString& Key) { return Entries[Key].State != EState::Built; });
	}
	if (FinishingDepth == 0)
	{
		// Nothing is running that could still finish what the rest waits for: they wait for each other.
		for (const FString& Key : Queue)
		{
			FEntry& Entry = Entries[Key];
			MarkFailed(Entry, Entry.Asset.FileName + ": its dependencies wait for each other");
			FirstError = FirstError.IsEmpty() ? Entry.Error : FirstError;
		}
		Queue.clear();
	}
	if (!FirstError.IsEmpty())
	{
		OutError = FirstError;
		return false;
	}
	return true;
}

UObject* FAssetLoader::LoadObject(const FString& Path, const UClass* Class, FString& OutError)
{
	const FLoadedAsset* Asset = Load(Path, OutError);
	if (!Asset)
	{
		return nullptr;
	}
	if (!Asset->Object)
	{
		OutError = Path + " is a " + Asset->Type + " asset, which has no object to load";
		return nullptr;
	}
	// A null Class accepts an object of any class.
	if (Class && !Asset->Object->IsA(Class))
	{
		OutError = Path + " is a " + Asset->Object->GetClass()->GetName() + ", not a " + Class->GetName();
		return nullptr;
	}
	return Asset->Object;
}
