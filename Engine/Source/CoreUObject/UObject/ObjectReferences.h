#pragma once

// Walks the reflected object references held by an object (or any reflected value), and frees the objects of a world
// at its teardown, nulling what survivors still reference, as a collection would.

#include "CoreMinimal.h"

#include <functional>

class UObject;
class UStruct;
class FProperty;

/** Called with each reference; the callee may replace it. Class references are not visited. */
using FReferenceVisitor = std::function<void(UObject*& Reference)>;

/** Visits every object reference in the reflected properties of a container of Struct's layout. */
COREUOBJECT_API void VisitStructReferences(const UStruct* Struct, void* Container, const FReferenceVisitor& Visitor);
/** Visits every object reference in one reflected value. */
COREUOBJECT_API void VisitValueReferences(const FProperty* Property, void* Value, const FReferenceVisitor& Visitor);
/** Visits every object reference in an object's reflected properties. */
COREUOBJECT_API void VisitObjectReferences(UObject* Object, const FReferenceVisitor& Visitor);

/**
 * Frees every object that belongs to the world (through its outer chain, or created in the transient package while
 * it ran), after nulling the reflected references survivors hold to them. Returns how many objects were freed.
 */
COREUOBJECT_API int32 FreeObjectsOfWorld(UObject* World);
