/*
 * Stores the last pointer shown, null included, and returns it unchanged.
 */
#include "ConstPointerTestTypes.h"

void UTestInspector::Inspect_Implementation(const UObject* Target) { Inspected = Target; }
const UObject* UTestInspector::LastInspected() const { return Inspected; }
