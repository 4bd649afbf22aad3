#include "Core/Characters/Mariachi.h"
