#include "Core/Characters/Bandit.h"
