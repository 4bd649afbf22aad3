// Builds materials, named after the asset. A base material offers parameters with their defaults:
//   { "Type": "Material",
//     "ScalarParameters": { "Opacity": 1.0, ... }, "VectorParameters": { "Tint": [r, g, b, a], ... } }
// A material instance names the material (or the other instance) it is made from and overrides some of the
// parameters that its base material offers; the rest come from its parent:
//   { "Type": "MaterialInstanceConstant", "Parent": "/Game/Materials/M_Glow",
//     "ScalarParameters": { "Opacity": 0.5 }, "VectorParameters": { "Tint": [1, 0, 0, 1] } }
// The two are separate kinds, as a UMaterial and a UMaterialInstanceConstant are separate classes: a property that
// takes only instances refuses a base material by its kind. Parameter lists are optional and keep their order.

#include "Assets/AssetKindRegistration.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Reader/ContentError.h"
#include "Reader/ContentNamedMembers.h"
#include "Reader/ContentReader.h"
#include "UObject/Class.h"
#include "UObject/Package.h"

namespace
{
	/** What a parameter list must check beyond its values: an instance's overrides must name its base's parameters. */
	using FParameterCheck = TFunctionRef<bool(FName Name, const FContentValue& Value)>;

	bool AcceptAny(FName, const FContentValue&)
	{
		return true;
	}

	/** Reads {"Name": value, ...} into a list of named values, in the file's order. */
	template <typename ParameterType>
	bool ReadParameters(const FContentValue& Value, const FString& Expected, const FString& What, TArray<ParameterType>& OutParameters, FParameterCheck Check)
	{
		return FContentNamedMembers::ForEach(Value, Expected, What, [&](FName Name, const FContentValue& MemberValue)
		{
			ParameterType Parameter;
			Parameter.ParameterName = Name;
			if (!Check(Name, MemberValue) || !MemberValue.Read(Parameter.ParameterValue))
			{
				return false;
			}
			OutParameters.Add(Parameter);
			return true;
		});
	}

	/** The parameter lists of a material or an instance file. */
	struct FMaterialParameters
	{
		TArray<FScalarParameterValue> Scalars;
		TArray<FVectorParameterValue> Vectors;

		bool Read(const FContentObject& Root, FParameterCheck CheckScalar, FParameterCheck CheckVector)
		{
			return ReadParameters(Root.Optional("ScalarParameters"), "an object of scalar parameters {\"Name\": value}", "scalar parameter", Scalars, CheckScalar) &&
				ReadParameters(Root.Optional("VectorParameters"), "an object of vector parameters {\"Name\": [r, g, b, a]}", "vector parameter", Vectors, CheckVector);
		}
	};

	/** "Opacity, Tint", or "none": the names of a list, for messages. */
	template <typename ParameterType>
	FString ListNames(const TArray<ParameterType>& Parameters)
	{
		FString List;
		for (const ParameterType& Parameter : Parameters)
		{
			List += (List.IsEmpty() ? "" : ", ") + Parameter.ParameterName.ToString();
		}
		return List.IsEmpty() ? FString("none") : List;
	}

	/** Fails unless the base material offers the parameter in the list of its kind. */
	template <typename ParameterType>
	bool CheckOffered(const FContentValue& Value, FName Name, const UMaterial& Base, const TArray<ParameterType>& Offered, const char* Kind)
	{
		if (Offered.ContainsByPredicate([Name](const ParameterType& Parameter) { return Parameter.ParameterName == Name; }))
		{
			return true;
		}
		return Value.Fail("the base material " + Base.GetOutermost()->GetName() + " offers no " + Kind + " parameter " + FContentError::Quote(Name.ToString().View()) +
			" (" + Kind + " parameters: " + ListNames(Offered) + ")");
	}

	bool BuildMaterial(FAssetLoadContext& Context, FString& OutError)
	{
		const FContentReader Reader(Context, OutError);
		FContentObject Root;
		if (!Reader.Read(Context.GetRoot()).ReadObject(Root, "an object with a \"Type\""))
		{
			return false;
		}
		if (Root.Has("Parent"))
		{
			return Root.Required("Parent").Fail("a base material has no parent; a material made from another is a \"MaterialInstanceConstant\" asset");
		}
		FMaterialParameters Parameters;
		if (!Root.CheckKeys({ "Type", "ScalarParameters", "VectorParameters" }, "a Material asset") || !Parameters.Read(Root, &AcceptAny, &AcceptAny))
		{
			return false;
		}
		UMaterial* Material = Context.CreateObject<UMaterial>(OutError);
		if (!Material)
		{
			return false;
		}
		Material->ScalarParameters = MoveTemp(Parameters.Scalars);
		Material->VectorParameters = MoveTemp(Parameters.Vectors);
		Context.Object = Material;
		return true;
	}

	bool BuildMaterialInstanceConstant(FAssetLoadContext& Context, FString& OutError)
	{
		const FContentReader Reader(Context, OutError);
		FContentObject Root;
		if (!Reader.ReadRoot(Root, "a MaterialInstanceConstant asset", { "Type", "Parent", "ScalarParameters", "VectorParameters" }))
		{
			return false;
		}
		// A parent still being built is a circular chain: nothing is published before the instance is complete.
		const FContentValue ParentValue = Root.Required("Parent");
		if (ParentValue.IsNull())
		{
			return ParentValue.Fail("an instance needs a parent material");
		}
		UObject* ParentObject = nullptr;
		if (!ParentValue.ReadAsset(ParentObject, UMaterialInterface::StaticClass()))
		{
			return false;
		}
		UMaterialInterface* Parent = static_cast<UMaterialInterface*>(ParentObject);
		const UMaterial* Base = Parent->GetMaterial();
		if (!Base)
		{
			return ParentValue.Fail(Parent->GetOutermost()->GetName() + " has no base material at the root of its parents");
		}

		FMaterialParameters Overrides;
		const bool bRead = Overrides.Read(Root,
			[&](FName Name, const FContentValue& Value) { return CheckOffered(Value, Name, *Base, Base->ScalarParameters, "scalar"); },
			[&](FName Name, const FContentValue& Value) { return CheckOffered(Value, Name, *Base, Base->VectorParameters, "vector"); });
		if (!bRead)
		{
			return false;
		}
		UMaterialInstanceConstant* Instance = Context.CreateObject<UMaterialInstanceConstant>(OutError);
		if (!Instance)
		{
			return false;
		}
		Instance->Parent = Parent;
		Instance->ScalarParameterValues = MoveTemp(Overrides.Scalars);
		Instance->VectorParameterValues = MoveTemp(Overrides.Vectors);
		Context.Object = Instance;
		return true;
	}

	const FAssetKindRegistration MaterialKind(TEXT("Material"), &BuildMaterial);
	const FAssetKindRegistration MaterialInstanceConstantKind(TEXT("MaterialInstanceConstant"), &BuildMaterialInstanceConstant);
}
