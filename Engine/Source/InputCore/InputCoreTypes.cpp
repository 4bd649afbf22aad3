#include "InputCoreTypes.h"

#include "Containers/Map.h"

namespace
{
	/** One controller's buttons, after "MotionController_Left_" or "MotionController_Right_". */
	const TCHAR* const ControllerButtons[] = {
		TEXT("FaceButton1"), TEXT("FaceButton2"), TEXT("FaceButton3"), TEXT("FaceButton4"),
		TEXT("FaceButton5"), TEXT("FaceButton6"), TEXT("FaceButton7"), TEXT("FaceButton8"),
		TEXT("Shoulder"), TEXT("Trigger"), TEXT("Grip1"), TEXT("Grip2"),
		TEXT("Thumbstick"), TEXT("Thumbstick_Up"), TEXT("Thumbstick_Down"), TEXT("Thumbstick_Left"), TEXT("Thumbstick_Right"),
	};

	/** One controller's analogue axes. */
	const TCHAR* const ControllerAxes[] = {
		TEXT("Thumbstick_X"), TEXT("Thumbstick_Y"), TEXT("TriggerAxis"), TEXT("Grip1Axis"), TEXT("Grip2Axis"),
	};

	/** One touch controller's capacitive sensors, after "OculusTouch_Left_" or "OculusTouch_Right_": down while a
	 *  finger rests on the control (the grip has none), or while the gesture holds. */
	const TCHAR* const TouchSensors[] = {
		TEXT("Thumbstick"), TEXT("FaceButton1"), TEXT("FaceButton2"), TEXT("Trigger"), TEXT("IndexPointing"), TEXT("ThumbUp"),
	};

	/** Every known key and whether it is a float axis; built once. */
	struct FKeyTable
	{
		TMap<FName, bool> IsAxis;

		FKeyTable()
		{
			for (const TCHAR* Side : { TEXT("Left"), TEXT("Right") })
			{
				for (const TCHAR* Button : ControllerButtons)
				{
					Add(FString::Printf(TEXT("MotionController_%s_%s"), Side, Button), false);
				}
				for (const TCHAR* Axis : ControllerAxes)
				{
					Add(FString::Printf(TEXT("MotionController_%s_%s"), Side, Axis), true);
				}
				for (const TCHAR* Sensor : TouchSensors)
				{
					Add(FString::Printf(TEXT("OculusTouch_%s_%s"), Side, Sensor), false);
				}
			}
		}

		void Add(const FString& Name, bool bAxis)
		{
			IsAxis.Add(FName(Name), bAxis);
		}

		static const FKeyTable& Get()
		{
			static const FKeyTable Table;
			return Table;
		}
	};
}

bool FKey::IsValid() const
{
	return KeyName != NAME_None && FKeyTable::Get().IsAxis.Contains(KeyName);
}

bool FKey::IsFloatAxis() const
{
	const bool* bAxis = FKeyTable::Get().IsAxis.Find(KeyName);
	return bAxis && *bAxis;
}
