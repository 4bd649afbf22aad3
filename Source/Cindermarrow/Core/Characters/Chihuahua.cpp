#include "Core/Characters/Chihuahua.h"
