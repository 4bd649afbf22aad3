#include "Core/Components/ShootingComponent.h"
