#include "Core/GameFramework/RenderWidgetToTargetPluginBPLibrary.h"

URenderWidgetToTargetPluginBPLibrary::URenderWidgetToTargetPluginBPLibrary()
{
}
