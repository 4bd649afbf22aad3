#include "Core/GameFramework/RenderWidgetToTargetPluginBPLibrary.h"
