#pragma once

// Every math type of Core in one include.

#include "Math/MathFwd.h"
#include "Math/Axis.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector2D.h"
#include "Math/Vector.h"
#include "Math/IntPoint.h"
#include "Math/IntVector.h"
#include "Math/Rotator.h"
#include "Math/Quat.h"
#include "Math/Matrix.h"
#include "Math/RotationTranslationMatrix.h"
#include "Math/RotationMatrix.h"
#include "Math/QuatRotationTranslationMatrix.h"
#include "Math/QuatRotationMatrix.h"
#include "Math/ScaleMatrix.h"
#include "Math/Transform.h"
#include "Math/Color.h"
#include "Math/Box.h"
