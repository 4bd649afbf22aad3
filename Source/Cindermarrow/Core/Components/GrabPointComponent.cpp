#include "Core/Components/GrabPointComponent.h"
