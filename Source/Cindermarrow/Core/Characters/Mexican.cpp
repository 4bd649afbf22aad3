#include "Core/Characters/Mexican.h"
