// Builds UEnvQuery objects from "Type": "EnvQuery" assets, named after the asset:
//   { "Type": "EnvQuery",
//     "Generator": { "Class": "/Script/AIModule.EnvQueryGenerator_OnCircle",
//                    "Properties": { "CircleRadius": 300, "CircleCenter": "/Script/Cindermarrow.FindPlayerQueryContext" } },
//     "Tests": [ { "Class": "/Script/AIModule.EnvQueryTest_Distance",
//                  "Properties": { "DistanceTo": "/Script/AIModule.EnvQueryContext_Querier", "ScoringFactor": -1 } } ] }
// The generator is required; the tests, optional, judge its items in order. Each names its class (a native one or a
// data class below it) and may give property values. Which item a query returns is the running task's choice.

#include "Assets/AssetKindRegistration.h"
#include "EnvironmentQuery/EnvQuery.h"
#include "EnvironmentQuery/EnvQueryGenerator.h"
#include "EnvironmentQuery/EnvQueryTest.h"
#include "Properties/PropertyValueReader.h"
#include "Reader/ContentReader.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	/** A generator or a test as the file writes it. */
	struct FQueryPartFile
	{
		UClass* Class = nullptr;
		const FJsonValue* Properties = nullptr;
		FString Field;
	};

	bool ReadPart(const FContentValue& Value, const UClass* Base, const FString& What, FQueryPartFile& Part)
	{
		FContentObject Entry;
		FContentObject Properties;
		if (!Value.ReadObject(Entry, "an object {\"Class\", \"Properties\"}", What, { "Class", "Properties" }) ||
			!Entry.Required("Class").ReadClass(Part.Class, Base) ||
			!Entry.Optional("Properties").ReadObject(Properties, "an object of property values"))
		{
			return false;
		}
		if (Part.Class->HasAnyClassFlags(CLASS_Abstract))
		{
			return Entry.Required("Class").Fail("class " + Part.Class->GetName() + " is abstract");
		}
		Part.Properties = Properties.IsPresent() ? &Properties.AsValue().GetJson() : nullptr;
		Part.Field = Properties.GetField();
		return true;
	}

	/** The part's object in the query, with its property values. */
	template <typename T>
	T* MakePart(UEnvQuery& Query, const FQueryPartFile& Part, const FContentReader& Values)
	{
		T* Object = NewObject<T>(&Query, Part.Class);
		const FPropertyValueReader Reader;
		return !Part.Properties || Reader.ReadProperties(Part.Class, Object, Values.Read(*Part.Properties, Part.Field)) ? Object : nullptr;
	}

	bool BuildEnvQuery(FAssetLoadContext& Context, FString& OutError)
	{
		const FContentReader Reader(Context, OutError);
		FContentObject Root;
		FQueryPartFile Generator;
		TArray<FQueryPartFile> Tests;
		if (!Reader.ReadRoot(Root, "an EnvQuery asset", { "Type", "Generator", "Tests" }))
		{
			return false;
		}
		if (!Root.Has("Generator"))
		{
			return Root.Fail("missing key \"Generator\" (what makes the query's items)");
		}
		if (!ReadPart(Root.Required("Generator"), UEnvQueryGenerator::StaticClass(), "a generator", Generator) ||
			!Root.Optional("Tests").ForEachElement("an array of tests", [&Tests](const FContentValue& Element, int32)
			{
				return ReadPart(Element, UEnvQueryTest::StaticClass(), "a test", Tests.Emplace_GetRef());
			}))
		{
			return false;
		}

		UEnvQuery* Query = Context.CreateObject<UEnvQuery>(OutError);
		if (!Query)
		{
			return false;
		}
		Context.Object = Query;
		// Parts of data classes copy their class's defaults, which the classes have once they finish.
		Context.Finish = [Query, Document = Context.Document, Generator, Tests = MoveTemp(Tests)](FString& OutFinishError)
		{
			const FContentReader Values(OutFinishError);
			Query->Generator = MakePart<UEnvQueryGenerator>(*Query, Generator, Values);
			if (!Query->Generator)
			{
				return false;
			}
			for (const FQueryPartFile& Test : Tests)
			{
				UEnvQueryTest* Made = MakePart<UEnvQueryTest>(*Query, Test, Values);
				if (!Made)
				{
					return false;
				}
				Query->Tests.Add(Made);
			}
			return true;
		};
		return true;
	}

	const FAssetKindRegistration EnvQueryKind(TEXT("EnvQuery"), &BuildEnvQuery);
}
