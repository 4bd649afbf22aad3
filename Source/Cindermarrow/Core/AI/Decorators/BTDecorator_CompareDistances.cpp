#include "Core/AI/Decorators/BTDecorator_CompareDistances.h"
