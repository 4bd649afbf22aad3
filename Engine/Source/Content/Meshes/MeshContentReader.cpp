/*
 * Turns the JSON values of mesh files into collision shapes, bounds, material slots, placements
 * and names. ReadCollision picks a helper by each entry's "Shape", and the helper fills a local
 * element that it appends only once the whole entry has passed its checks. The list readers add to
 * the arrays they are given without clearing them, so entries read before a failure remain there.
 * A failed check reports at the value concerned, and the false result is passed straight up to the
 * caller.
 */
#include "Meshes/MeshContentReader.h"

#include "Materials/MaterialInterface.h"
#include "Reader/ContentError.h"
#include "Reader/ContentReader.h"

namespace
{
	/** Reads [[x, y, z], ...] with at least MinCount points. */
	bool ReadPoints(const FContentValue& Value, int32 MinCount, TArray<FVector>& OutPoints)
	{
		// Only a real array is counted here; a missing value or another kind goes on to
		// ForEachElement, which is told what was expected. Three points with a MinCount of 4 fail
		// before any point is read.
		if (Value.IsPresent() && Value.GetJson().IsArray() && Value.Num() < MinCount)
		{
			return Value.Fail("needs at least " + FString::FromInt(MinCount) + " points, found " + FString::FromInt(Value.Num()));
		}
		return Value.ForEachElement("an array of [x, y, z] points", [&OutPoints](const FContentValue& Element, int32)
		{
			FVector Point;
			if (!Element.Read(Point))
			{
				return false;
			}
			OutPoints.Add(Point);
			return true;
		});
	}

	// Center and Rotation may be left out and then keep the element's defaults; Extent must be
	// given.
	bool ReadBox(const FContentObject& Entry, FKAggregateGeom& OutGeom)
	{
		FKBoxElem Box;
		FVector Half;
		const FContentValue Extent = Entry.Required("Extent");
		if (!Entry.Optional("Center").Read(Box.Center) || !Entry.Optional("Rotation").Read(Box.Rotation) || !Extent.Read(Half))
		{
			return false;
		}
		// One negative axis is enough to refuse the box, while zero passes and gives a flat one.
		if (Half.X < 0.f || Half.Y < 0.f || Half.Z < 0.f)
		{
			return Extent.Fail("a half size must not be negative (found " + FMeshContentReader::VectorText(Half) + ")");
		}
		// The file gives half sizes and the element takes full ones: an Extent of [50, 20, 10]
		// becomes a box of 100 by 40 by 20.
		Box.X = Half.X * 2.f;
		Box.Y = Half.Y * 2.f;
		Box.Z = Half.Z * 2.f;
		OutGeom.BoxElems.Add(Box);
		return true;
	}

	// Takes no rotation, as turning a sphere changes nothing.
	bool ReadSphere(const FContentObject& Entry, FKAggregateGeom& OutGeom)
	{
		FKSphereElem Sphere;
		if (!Entry.Optional("Center").Read(Sphere.Center) || !Entry.Required("Radius").Read(Sphere.Radius, 0.f))
		{
			return false;
		}
		OutGeom.SphereElems.Add(Sphere);
		return true;
	}

	bool ReadCapsule(const FContentObject& Entry, FKAggregateGeom& OutGeom)
	{
		FKSphylElem Sphyl;
		float HalfHeight = 0.f;
		const FContentValue HalfHeightValue = Entry.Required("HalfHeight");
		if (!Entry.Optional("Center").Read(Sphyl.Center) || !Entry.Optional("Rotation").Read(Sphyl.Rotation) ||
			!Entry.Required("Radius").Read(Sphyl.Radius, 0.f) || !HalfHeightValue.Read(HalfHeight, 0.f))
		{
			return false;
		}
		// A smaller half height would make the length computed below negative.
		if (HalfHeight < Sphyl.Radius)
		{
			return HalfHeightValue.Fail("the half height reaches the tip and must be at least the radius " + FContentError::Number(Sphyl.Radius) +
				" (found " + FString(HalfHeightValue.GetJson().GetNumberText()) + ")");
		}
		// Length covers only the straight part between the two round caps. Radius 30 with
		// HalfHeight 80 gives 2 * (80 - 30) = 100, and HalfHeight 30 gives 0, which is a plain
		// sphere.
		Sphyl.Length = 2.f * (HalfHeight - Sphyl.Radius);
		OutGeom.SphylElems.Add(Sphyl);
		return true;
	}

	bool ReadConvex(const FContentObject& Entry, FKAggregateGeom& OutGeom)
	{
		FKConvexElem Convex;
		// Four is the fewest points that can enclose a volume; the test is on their count alone.
		if (!ReadPoints(Entry.Required("Points"), 4, Convex.VertexData))
		{
			return false;
		}
		OutGeom.ConvexElems.Add(Convex);
		return true;
	}

	bool ReadTriangleMesh(const FContentObject& Entry, FKAggregateGeom& OutGeom)
	{
		FKTriangleMeshElem Mesh;
		const FContentValue Indices = Entry.Required("Indices");
		// Vertices are read before the indices, whatever their order in the file, because each
		// index is checked against the number of vertices.
		if (!ReadPoints(Entry.Required("Vertices"), 3, Mesh.Vertices))
		{
			return false;
		}
		// Six indices make two triangles and pass; seven or none are refused.
		if (Indices.IsPresent() && Indices.GetJson().IsArray() && (Indices.Num() == 0 || Indices.Num() % 3 != 0))
		{
			return Indices.Fail("needs three indices per triangle and at least one triangle, found " + FString::FromInt(Indices.Num()) + " indices");
		}
		const bool bRead = Indices.ForEachElement("an array of vertex indices, three per triangle", [&Mesh](const FContentValue& Item, int32)
		{
			const FJsonValue& Json = Item.GetJson();
			// Empty both for an item that is not a number and for a number that does not convert
			// to int32, so one test below handles both. With 8 vertices, indices 0 to 7 are
			// accepted.
			const std::optional<int32> Vertex = Json.IsNumber() ? Json.AsInteger<int32>() : std::nullopt;
			if (!Vertex || *Vertex < 0 || *Vertex >= Mesh.Vertices.Num())
			{
				return Item.Fail("expected a vertex index from 0 to " + FString::FromInt(Mesh.Vertices.Num() - 1) + ", found " +
					(Json.IsNumber() ? FString(Json.GetNumberText()) : FString(Json.GetKindName())));
			}
			Mesh.Indices.Add(*Vertex);
			return true;
		});
		if (!bRead)
		{
			return false;
		}
		OutGeom.TriangleMeshElems.Add(Mesh);
		return true;
	}
}

bool FMeshContentReader::ReadCollision(const FContentValue& Value, EShapeUse Use, FKAggregateGeom& OutGeom)
{
	const bool bStatic = Use == EShapeUse::StaticMesh;
	return Value.ForEachElement("an array of shapes {\"Shape\": ...}", [&](const FContentValue& Element, int32)
	{
		FContentObject Entry;
		if (!Element.ReadObject(Entry, "a shape {\"Shape\": ...}"))
		{
			return false;
		}
		const FContentValue Shape = Entry.Required("Shape");
		FString Kind;
		if (!Shape.Read(Kind))
		{
			return false;
		}
		if (Kind == "Box")
		{
			// Keys are checked before the shape is read, so a misspelt optional key such as
			// "Centre" is reported instead of silently leaving the default. The other shapes
			// follow the same order.
			return Entry.CheckKeys({ "Shape", "Center", "Rotation", "Extent" }, "a Box shape") && ReadBox(Entry, OutGeom);
		}
		if (Kind == "Sphere")
		{
			return Entry.CheckKeys({ "Shape", "Center", "Radius" }, "a Sphere shape") && ReadSphere(Entry, OutGeom);
		}
		if (Kind == "Capsule")
		{
			return Entry.CheckKeys({ "Shape", "Center", "Rotation", "Radius", "HalfHeight" }, "a Capsule shape") && ReadCapsule(Entry, OutGeom);
		}
		if (Kind == "Convex")
		{
			return Entry.CheckKeys({ "Shape", "Points" }, "a Convex shape") && ReadConvex(Entry, OutGeom);
		}
		// For a physics body this test fails even when the name is right, and the entry falls
		// through to the error below, whose list says where triangle meshes belong.
		if (Kind == "TriangleMesh" && bStatic)
		{
			return Entry.CheckKeys({ "Shape", "Vertices", "Indices" }, "a TriangleMesh shape") && ReadTriangleMesh(Entry, OutGeom);
		}
		const FString Known = bStatic ? "Box, Sphere, Capsule, Convex, TriangleMesh" : "Box, Sphere, Capsule, Convex; triangle meshes are for static meshes only";
		return Shape.Fail("unknown shape " + FContentError::Quote(Kind.View()) + " (shapes: " + Known + ")");
	});
}

bool FMeshContentReader::ReadBounds(const FContentValue& Value, FBox& OutBounds)
{
	FContentObject Bounds;
	FVector Min;
	FVector Max;
	if (!Value.ReadObject(Bounds, "an object {\"Min\", \"Max\"}", "bounds", { "Min", "Max" }) ||
		!Bounds.Required("Min").Read(Min) || !Bounds.Required("Max").Read(Max))
	{
		return false;
	}
	// Equal values are allowed, so bounds may be flat. Min [0, 0, 5] with Max [10, 10, 4] fails on
	// Z alone.
	if (Min.X > Max.X || Min.Y > Max.Y || Min.Z > Max.Z)
	{
		return Bounds.Required("Max").Fail("lies below Min on some axis (Min " + VectorText(Min) + ", Max " + VectorText(Max) + ")");
	}
	// Written only after all checks, so a failure leaves the caller's bounds as they were.
	OutBounds = FBox(Min, Max);
	return true;
}

bool FMeshContentReader::ReadMaterialSlots(const FContentValue& Value, TArray<FName>& OutSlots, TArray<UMaterialInterface*>& OutMaterials)
{
	return Value.ForEachElement("an array of slots (a name, or {\"Name\", \"Material\"})", [&](const FContentValue& Item, int32)
	{
		// A slot is its name alone, or an object naming the slot and the material it starts with.
		FContentObject Entry;
		// For a plain string Entry is never filled, and Entry.IsPresent() tells the two forms
		// apart from here on.
		if (Item.GetJson().IsObject() && !Item.ReadObject(Entry, "a slot", "a material slot", { "Name", "Material" }))
		{
			return false;
		}
		if (!Entry.IsPresent() && !Item.GetJson().IsString())
		{
			return Item.FailKind("a slot name or {\"Name\", \"Material\"}");
		}
		const FContentValue NameValue = Entry.IsPresent() ? Entry.Required("Name") : Item;
		FName Slot;
		if (!NameValue.Read(Slot))
		{
			return false;
		}
		if (Slot.IsNone())
		{
			return NameValue.Fail("a slot needs a name (not empty, not \"None\")");
		}
		// Compares with everything already in OutSlots, including names the caller may have put
		// there before the call.
		if (OutSlots.Contains(Slot))
		{
			return NameValue.Fail("another slot is named " + FContentError::Quote(NameValue.GetJson().AsString()));
		}
		// Stays null for a bare name, a left-out "Material" and a written null alike.
		UObject* Material = nullptr;
		if (Entry.IsPresent() && !Entry.Optional("Material").NullAsLeftOut().ReadAsset(Material, UMaterialInterface::StaticClass()))
		{
			return false;
		}
		// Both arrays grow together and only after every check, so a slot and its material share
		// an index.
		OutSlots.Add(Slot);
		// The cast relies on ReadAsset having been given UMaterialInterface as the required class;
		// null stays null.
		OutMaterials.Add(static_cast<UMaterialInterface*>(Material));
		return true;
	});
}

bool FMeshContentReader::ReadPlacement(const FContentObject& Entry, FVector& InOutLocation, FRotator& InOutRotation, FVector& InOutScale)
{
	// Stops at the first part that fails, with earlier parts already written: a bad Rotation
	// leaves the new Location in place and Scale untouched.
	return Entry.Optional("Location").Read(InOutLocation) && Entry.Optional("Rotation").Read(InOutRotation) && Entry.Optional("Scale").Read(InOutScale);
}

bool FMeshContentReader::ReadName(const FContentValue& Value, FName& OutName)
{
	FName Name;
	if (!Value.Read(Name))
	{
		return false;
	}
	// The rule binds only a value that is present; an optional name that was left out succeeds and
	// sets OutName to None.
	if (Value.IsPresent() && Name.IsNone())
	{
		return Value.Fail("expected a name (not empty, not \"None\")");
	}
	OutName = Name;
	return true;
}

FString FMeshContentReader::VectorText(const FVector& Vector)
{
	return "[" + FContentError::Number(Vector.X) + ", " + FContentError::Number(Vector.Y) + ", " + FContentError::Number(Vector.Z) + "]";
}
