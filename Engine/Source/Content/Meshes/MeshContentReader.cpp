#include "Meshes/MeshContentReader.h"

#include "Assets/ContentSyntax.h"
#include "Json/JsonError.h"
#include "Json/JsonGrammar.h"
#include "Properties/PropertyValueReader.h"

#include <string>

namespace
{
	FString Quoted(std::string_view Text)
	{
		return FString(FJsonGrammar::Quote(Text));
	}

	/** A number as content would write it: "10", "0.5". */
	FString NumberText(float Value)
	{
		if (Value == FMath::RoundToFloat(Value) && FMath::Abs(Value) < 1.e9f)
		{
			return FString::FromInt(static_cast<int32>(Value));
		}
		return FString(FJsonValue::MakeFloat(Value).GetNumberText());
	}

	FString VectorText(const FVector& Vector)
	{
		return "[" + NumberText(Vector.X) + ", " + NumberText(Vector.Y) + ", " + NumberText(Vector.Z) + "]";
	}

	bool ReadOptionalVector(const FJsonValue& Entry, std::string_view Key, const FString& Label, FVector& InOutVector, FString& OutError)
	{
		const FJsonValue* Value = Entry.Find(Key);
		return !Value || FPropertyValueReader::ReadVector(*Value, Label + "." + FString(Key), InOutVector, OutError);
	}

	bool ReadOptionalRotator(const FJsonValue& Entry, std::string_view Key, const FString& Label, FRotator& InOutRotator, FString& OutError)
	{
		const FJsonValue* Value = Entry.Find(Key);
		return !Value || FPropertyValueReader::ReadRotator(*Value, Label + "." + FString(Key), InOutRotator, OutError);
	}

	/** Reads [[x, y, z], ...] with at least MinCount points. */
	bool ReadPoints(const FJsonValue& Value, const FString& Label, int32 MinCount, TArray<FVector>& OutPoints, FString& OutError)
	{
		if (!FMeshContentReader::CheckArray(Value, Label, "[x, y, z] points", OutError))
		{
			return false;
		}
		if (Value.Num() < MinCount)
		{
			OutError = FContentSyntax::ErrorAt(Value, Label, "needs at least " + FString::FromInt(MinCount) + " points, found " + FString::FromInt(Value.Num()));
			return false;
		}
		for (int32 Index = 0; Index < Value.Num(); ++Index)
		{
			FVector Point;
			if (!FPropertyValueReader::ReadVector(Value.GetElements()[static_cast<size_t>(Index)], FMeshContentReader::Element(Label, Index), Point, OutError))
			{
				return false;
			}
			OutPoints.Add(Point);
		}
		return true;
	}

	bool ReadBox(const FJsonValue& Entry, const FString& Label, FKAggregateGeom& OutGeom, FString& OutError)
	{
		FKBoxElem Box;
		const FJsonValue* Extent = Entry.Find("Extent");
		if (!Extent)
		{
			OutError = FMeshContentReader::MissingKey(Entry, Label, "Extent");
			return false;
		}
		FVector Half;
		if (!ReadOptionalVector(Entry, "Center", Label, Box.Center, OutError) ||
			!ReadOptionalRotator(Entry, "Rotation", Label, Box.Rotation, OutError) ||
			!FPropertyValueReader::ReadVector(*Extent, Label + ".Extent", Half, OutError))
		{
			return false;
		}
		if (Half.X < 0.f || Half.Y < 0.f || Half.Z < 0.f)
		{
			OutError = FContentSyntax::ErrorAt(*Extent, Label + ".Extent", "a half size must not be negative (found " + VectorText(Half) + ")");
			return false;
		}
		Box.X = Half.X * 2.f;
		Box.Y = Half.Y * 2.f;
		Box.Z = Half.Z * 2.f;
		OutGeom.BoxElems.Add(Box);
		return true;
	}

	bool ReadSphere(const FJsonValue& Entry, const FString& Label, FKAggregateGeom& OutGeom, FString& OutError)
	{
		FKSphereElem Sphere;
		if (!ReadOptionalVector(Entry, "Center", Label, Sphere.Center, OutError) ||
			!FMeshContentReader::ReadRequiredFloat(Entry, "Radius", Label, 0.f, nullptr, Sphere.Radius, OutError))
		{
			return false;
		}
		OutGeom.SphereElems.Add(Sphere);
		return true;
	}

	bool ReadCapsule(const FJsonValue& Entry, const FString& Label, FKAggregateGeom& OutGeom, FString& OutError)
	{
		FKSphylElem Sphyl;
		float HalfHeight = 0.f;
		if (!ReadOptionalVector(Entry, "Center", Label, Sphyl.Center, OutError) ||
			!ReadOptionalRotator(Entry, "Rotation", Label, Sphyl.Rotation, OutError) ||
			!FMeshContentReader::ReadRequiredFloat(Entry, "Radius", Label, 0.f, nullptr, Sphyl.Radius, OutError) ||
			!FMeshContentReader::ReadRequiredFloat(Entry, "HalfHeight", Label, 0.f, nullptr, HalfHeight, OutError))
		{
			return false;
		}
		if (HalfHeight < Sphyl.Radius)
		{
			OutError = FContentSyntax::ErrorAt(*Entry.Find("HalfHeight"), Label + ".HalfHeight", "the half height reaches the tip and must be at least the radius " + NumberText(Sphyl.Radius) + " (found " + FString(Entry.Find("HalfHeight")->GetNumberText()) + ")");
			return false;
		}
		Sphyl.Length = 2.f * (HalfHeight - Sphyl.Radius);
		OutGeom.SphylElems.Add(Sphyl);
		return true;
	}

	bool ReadConvex(const FJsonValue& Entry, const FString& Label, FKAggregateGeom& OutGeom, FString& OutError)
	{
		const FJsonValue* Points = Entry.Find("Points");
		if (!Points)
		{
			OutError = FMeshContentReader::MissingKey(Entry, Label, "Points");
			return false;
		}
		FKConvexElem Convex;
		if (!ReadPoints(*Points, Label + ".Points", 4, Convex.VertexData, OutError))
		{
			return false;
		}
		OutGeom.ConvexElems.Add(Convex);
		return true;
	}

	bool ReadTriangleMesh(const FJsonValue& Entry, const FString& Label, FKAggregateGeom& OutGeom, FString& OutError)
	{
		const FJsonValue* Vertices = Entry.Find("Vertices");
		const FJsonValue* Indices = Entry.Find("Indices");
		if (!Vertices || !Indices)
		{
			OutError = FMeshContentReader::MissingKey(Entry, Label, Vertices ? "Indices" : "Vertices");
			return false;
		}
		FKTriangleMeshElem Mesh;
		if (!ReadPoints(*Vertices, Label + ".Vertices", 3, Mesh.Vertices, OutError) ||
			!FMeshContentReader::CheckArray(*Indices, Label + ".Indices", "vertex indices, three per triangle", OutError))
		{
			return false;
		}
		if (Indices->Num() == 0 || Indices->Num() % 3 != 0)
		{
			OutError = FContentSyntax::ErrorAt(*Indices, Label + ".Indices", "needs three indices per triangle and at least one triangle, found " + FString::FromInt(Indices->Num()) + " indices");
			return false;
		}
		for (int32 Index = 0; Index < Indices->Num(); ++Index)
		{
			const FJsonValue& Item = Indices->GetElements()[static_cast<size_t>(Index)];
			const std::optional<int32> Vertex = Item.IsNumber() ? Item.AsInteger<int32>() : std::nullopt;
			if (!Vertex || *Vertex < 0 || *Vertex >= Mesh.Vertices.Num())
			{
				OutError = FContentSyntax::ErrorAt(Item, FMeshContentReader::Element(Label + ".Indices", Index), "expected a vertex index from 0 to " + FString::FromInt(Mesh.Vertices.Num() - 1) + ", found " + (Item.IsNumber() ? FString(Item.GetNumberText()) : FString(Item.GetKindName())));
				return false;
			}
			Mesh.Indices.Add(*Vertex);
		}
		OutGeom.TriangleMeshElems.Add(Mesh);
		return true;
	}
}

bool FMeshContentReader::ReadCollision(const FJsonValue& Value, const FString& Label, EShapeUse Use, FKAggregateGeom& OutGeom, FString& OutError)
{
	if (!CheckArray(Value, Label, "shapes {\"Shape\": ...}", OutError))
	{
		return false;
	}
	const bool bStatic = Use == EShapeUse::StaticMesh;
	for (int32 Index = 0; Index < Value.Num(); ++Index)
	{
		const FJsonValue& Entry = Value.GetElements()[static_cast<size_t>(Index)];
		const FString EntryLabel = Element(Label, Index);
		if (!FContentSyntax::CheckKind(Entry, EJsonKind::Object, EntryLabel, "a shape {\"Shape\": ...}", OutError))
		{
			return false;
		}
		const FJsonValue* Shape = Entry.Find("Shape");
		if (!Shape)
		{
			OutError = MissingKey(Entry, EntryLabel, "Shape");
			return false;
		}
		if (!FContentSyntax::CheckKind(*Shape, EJsonKind::String, EntryLabel + ".Shape", "a string", OutError))
		{
			return false;
		}
		const std::string& Kind = Shape->AsString();
		bool bRead = false;
		if (Kind == "Box")
		{
			bRead = FContentSyntax::CheckKeys(Entry, { "Shape", "Center", "Rotation", "Extent" }, "a Box shape", OutError) && ReadBox(Entry, EntryLabel, OutGeom, OutError);
		}
		else if (Kind == "Sphere")
		{
			bRead = FContentSyntax::CheckKeys(Entry, { "Shape", "Center", "Radius" }, "a Sphere shape", OutError) && ReadSphere(Entry, EntryLabel, OutGeom, OutError);
		}
		else if (Kind == "Capsule")
		{
			bRead = FContentSyntax::CheckKeys(Entry, { "Shape", "Center", "Rotation", "Radius", "HalfHeight" }, "a Capsule shape", OutError) && ReadCapsule(Entry, EntryLabel, OutGeom, OutError);
		}
		else if (Kind == "Convex")
		{
			bRead = FContentSyntax::CheckKeys(Entry, { "Shape", "Points" }, "a Convex shape", OutError) && ReadConvex(Entry, EntryLabel, OutGeom, OutError);
		}
		else if (Kind == "TriangleMesh" && bStatic)
		{
			bRead = FContentSyntax::CheckKeys(Entry, { "Shape", "Vertices", "Indices" }, "a TriangleMesh shape", OutError) && ReadTriangleMesh(Entry, EntryLabel, OutGeom, OutError);
		}
		else
		{
			const FString Known = bStatic ? "Box, Sphere, Capsule, Convex, TriangleMesh" : "Box, Sphere, Capsule, Convex; triangle meshes are for static meshes only";
			OutError = FContentSyntax::ErrorAt(*Shape, EntryLabel + ".Shape", "unknown shape " + Quoted(Kind) + " (shapes: " + Known + ")");
			return false;
		}
		if (!bRead)
		{
			return false;
		}
	}
	return true;
}

bool FMeshContentReader::ReadBounds(const FJsonValue& Value, const FString& Label, FBox& OutBounds, FString& OutError)
{
	if (!FContentSyntax::CheckKind(Value, EJsonKind::Object, Label, "an object {\"Min\", \"Max\"}", OutError) ||
		!FContentSyntax::CheckKeys(Value, { "Min", "Max" }, "bounds", OutError))
	{
		return false;
	}
	const FJsonValue* Min = Value.Find("Min");
	const FJsonValue* Max = Value.Find("Max");
	if (!Min || !Max)
	{
		OutError = MissingKey(Value, Label, Min ? "Max" : "Min");
		return false;
	}
	FVector MinVector;
	FVector MaxVector;
	if (!FPropertyValueReader::ReadVector(*Min, Label + ".Min", MinVector, OutError) ||
		!FPropertyValueReader::ReadVector(*Max, Label + ".Max", MaxVector, OutError))
	{
		return false;
	}
	if (MinVector.X > MaxVector.X || MinVector.Y > MaxVector.Y || MinVector.Z > MaxVector.Z)
	{
		OutError = FContentSyntax::ErrorAt(*Max, Label + ".Max", "lies below Min on some axis (Min " + VectorText(MinVector) + ", Max " + VectorText(MaxVector) + ")");
		return false;
	}
	OutBounds = FBox(MinVector, MaxVector);
	return true;
}

bool FMeshContentReader::ReadMaterialSlots(const FJsonValue& Value, const FString& Label, TArray<FName>& OutSlots, FString& OutError)
{
	if (!CheckArray(Value, Label, "slot names", OutError))
	{
		return false;
	}
	for (int32 Index = 0; Index < Value.Num(); ++Index)
	{
		const FJsonValue& Item = Value.GetElements()[static_cast<size_t>(Index)];
		const FString ItemLabel = Element(Label, Index);
		if (!FContentSyntax::CheckKind(Item, EJsonKind::String, ItemLabel, "a string", OutError))
		{
			return false;
		}
		const FName Slot(std::string_view(Item.AsString()));
		if (Slot.IsNone())
		{
			OutError = FContentSyntax::ErrorAt(Item, ItemLabel, "a slot needs a name (not empty, not \"None\")");
			return false;
		}
		if (OutSlots.Contains(Slot))
		{
			OutError = FContentSyntax::ErrorAt(Item, ItemLabel, "another slot is named " + Quoted(Item.AsString()));
			return false;
		}
		OutSlots.Add(Slot);
	}
	return true;
}

bool FMeshContentReader::ReadPlacement(const FJsonValue& Entry, const FString& Label, FVector& InOutLocation, FRotator& InOutRotation, FVector& InOutScale, FString& OutError)
{
	return ReadOptionalVector(Entry, "Location", Label, InOutLocation, OutError) &&
		ReadOptionalRotator(Entry, "Rotation", Label, InOutRotation, OutError) &&
		ReadOptionalVector(Entry, "Scale", Label, InOutScale, OutError);
}

bool FMeshContentReader::ReadRequiredName(const FJsonValue& Entry, std::string_view Key, const FString& Label, FName& OutName, FString& OutError)
{
	const FJsonValue* Value = Entry.Find(Key);
	if (!Value)
	{
		OutError = MissingKey(Entry, Label, Key);
		return false;
	}
	const FString KeyLabel = Label + "." + FString(Key);
	if (!FContentSyntax::CheckKind(*Value, EJsonKind::String, KeyLabel, "a string", OutError))
	{
		return false;
	}
	OutName = FName(std::string_view(Value->AsString()));
	if (OutName.IsNone())
	{
		OutError = FContentSyntax::ErrorAt(*Value, KeyLabel, "expected a name (not empty, not \"None\")");
		return false;
	}
	return true;
}

bool FMeshContentReader::ReadFloat(const FJsonValue& Value, const FString& Label, float Min, const float* Max, float& OutValue, FString& OutError)
{
	if (!FContentSyntax::CheckKind(Value, EJsonKind::Number, Label, "a number", OutError))
	{
		return false;
	}
	if (!Value.FitsFloat())
	{
		OutError = FContentSyntax::ErrorAt(Value, Label, FString(Value.GetNumberText()) + " is out of the float range");
		return false;
	}
	const float Number = Value.AsFloat();
	if (Number < Min || (Max && Number > *Max))
	{
		FString Rule = "must be at least " + NumberText(Min);
		if (Max)
		{
			Rule = "must be from " + NumberText(Min) + " to " + NumberText(*Max);
		}
		else if (Min == 0.f)
		{
			Rule = "must not be negative";
		}
		OutError = FContentSyntax::ErrorAt(Value, Label, Rule + " (found " + FString(Value.GetNumberText()) + ")");
		return false;
	}
	OutValue = Number;
	return true;
}

bool FMeshContentReader::ReadRequiredFloat(const FJsonValue& Entry, std::string_view Key, const FString& Label, float Min, const float* Max, float& OutValue, FString& OutError)
{
	const FJsonValue* Value = Entry.Find(Key);
	if (!Value)
	{
		OutError = MissingKey(Entry, Label, Key);
		return false;
	}
	return ReadFloat(*Value, Label + "." + FString(Key), Min, Max, OutValue, OutError);
}

bool FMeshContentReader::CheckArray(const FJsonValue& Value, const FString& Label, std::string_view Elements, FString& OutError)
{
	return FContentSyntax::CheckKind(Value, EJsonKind::Array, Label, "an array of " + std::string(Elements), OutError);
}

FString FMeshContentReader::MissingKey(const FJsonValue& Entry, const FString& Label, std::string_view Key)
{
	return FString(FJsonError::At(Entry, (Label.IsEmpty() ? std::string() : Label.ToStdString() + ": ") + "missing key \"" + std::string(Key) + "\""));
}
