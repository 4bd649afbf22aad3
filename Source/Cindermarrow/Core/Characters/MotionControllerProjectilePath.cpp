#include "Core/Characters/MotionControllerProjectilePath.h"

void AMotionControllerProjectilePath::HandleEvents(AUserMotionController* /*Controller*/, float /*UpAxis*/, float /*RightAxis*/)
{
	// TODO(arc): activation, the predicted path and the destination.
}
