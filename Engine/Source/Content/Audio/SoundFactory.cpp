#include "Audio/SoundFactory.h"

#include "Assets/ContentSyntax.h"
#include "Json/JsonError.h"
#include "Meshes/MeshContentReader.h"
#include "Sound/SoundWave.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

bool FSoundFactory::Build(FAssetLoadContext& Context, FString& OutError)
{
	const FJsonValue& Root = Context.GetRoot();
	if (!FContentSyntax::CheckKeys(Root, { "Type", "Duration", "Looping" }, "a Sound asset", OutError))
	{
		return false;
	}
	float Duration = 0.f;
	bool bLooping = false;
	const FJsonValue* DurationValue = Root.Find("Duration");
	const FJsonValue* LoopingValue = Root.Find("Looping");
	if (DurationValue && !FMeshContentReader::ReadFloat(*DurationValue, "Duration", 0.f, nullptr, Duration, OutError))
	{
		return false;
	}
	if (LoopingValue)
	{
		if (!FContentSyntax::CheckKind(*LoopingValue, EJsonKind::Bool, "Looping", "true or false", OutError))
		{
			return false;
		}
		bLooping = LoopingValue->AsBool();
	}
	UPackage* Package = Context.GetPackage();
	const FName Name(FString(Context.Path.AssetName));
	if (FUObjectArray::Get().FindByOuterAndName(Package, Name))
	{
		OutError = FString(FJsonError::At(Root, "the object " + Context.Path.PackageName + "." + Context.Path.AssetName + " exists already (loaded from another file of the same path)"));
		return false;
	}
	USoundWave* Sound = NewObject<USoundWave>(Package, USoundWave::StaticClass(), Name, RF_Public);
	Sound->Duration = Duration;
	Sound->bLooping = bLooping;
	Context.Object = Sound;
	return true;
}
