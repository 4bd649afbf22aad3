/*
 * Walks the whole type registry, keeps the types whose outermost package has the requested name,
 * and formats each by its kind. The finished lines are sorted as text, so the kind word at the
 * start groups them: classes, delegates, enumerations, then structures.
 */
#include "TypeListing.h"

#include "UObject/Class.h"
#include "UObject/Enum.h"
#include "UObject/Function.h"
#include "UObject/Package.h"
#include "UObject/ScriptStruct.h"
#include "UObject/TypeRegistry.h"
#include "Templates/Casts.h"

#include <algorithm>

TArray<FString> FTypeListing::ListPackage(const FString& PackageName)
{
	TArray<FString> Lines;
	for (UField* Type : FTypeRegistry::Get().GetAllTypes())
	{
		if (Type->GetOutermost()->GetName() != PackageName)
		{
			continue;
		}
		// A registered type that matches none of these branches, such as a function owned by a
		// class, adds no line.
		if (const UClass* Class = Cast<UClass>(Type))
		{
			const UClass* Super = Class->GetSuperClass();
			Lines.Add(FString::Printf(TEXT("class %s : %s"), *Class->GetPathName(), Super ? *Super->GetPathName() : TEXT("None")));
		}
		else if (const UScriptStruct* Struct = Cast<UScriptStruct>(Type))
		{
			Lines.Add(FString::Printf(TEXT("struct %s"), *Struct->GetPathName()));
		}
		else if (const UEnum* Enum = Cast<UEnum>(Type))
		{
			FString Line = FString::Printf(TEXT("enum %s"), *Enum->GetPathName());
			// Enumerators stay on the enumeration's own line in index order, for example " Red=0
			// Green=1" after the path, so sorting cannot part them from it.
			for (int32 Index = 0; Index < Enum->NumEnums(); ++Index)
			{
				Line += FString::Printf(TEXT(" %s=%lld"), *Enum->GetNameStringByIndex(Index), static_cast<long long>(Enum->GetValueByIndex(Index)));
			}
			Lines.Add(Line);
		}
		else if (const UFunction* Signature = Cast<UFunction>(Type); Signature && !Signature->GetOwnerClass())
		{
			// Delegate signatures live at package level; functions of classes are not types.
			Lines.Add(FString::Printf(TEXT("delegate %s"), *Signature->GetPathName()));
		}
	}
	// Byte order keeps the listing stable whatever the string type's own comparison does.
	Lines.Sort([](const FString& A, const FString& B) { return A.View() < B.View(); });
	return Lines;
}
