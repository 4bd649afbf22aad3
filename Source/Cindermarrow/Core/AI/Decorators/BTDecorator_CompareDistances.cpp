#include "Core/AI/Decorators/BTDecorator_CompareDistances.h"

UBTDecorator_CompareDistances::UBTDecorator_CompareDistances()
{
}
