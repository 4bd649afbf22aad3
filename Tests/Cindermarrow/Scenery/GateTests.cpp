// The gate: its doors ease to their open rotations and rest there, ease shut again at once when closed, snap with no
// interpolation speed, and the gate sounds at its centre point.

#include "Placeables/Scenery/Gate.h"

#include "Components/StaticMeshComponent.h"
#include "SceneryTestSupport.h"

#include <gtest/gtest.h>

namespace
{
	class GateTest : public FSceneryTest
	{
	protected:
		AGate* SpawnGate(const FRotator& Rotation = FRotator::ZeroRotator)
		{
			AGate* Gate = Spawn<AGate>(FVector(0.f, 0.f, 0.f), Rotation);
			Gate->Door1Rotation = FRotator(0.f, 90.f, 0.f);
			Gate->Door2Rotation = FRotator(0.f, -90.f, 0.f);
			return Gate;
		}
	};
}

TEST_F(GateTest, OpenDoorsEaseIntoPlaceAndRestThere)
{
	// The rest is judged in the doors' own frame, so a turned gate rests as well.
	for (const float GateYaw : {0.f, 30.f})
	{
		SCOPED_TRACE(GateYaw);
		AGate* Gate = SpawnGate(FRotator(0.f, GateYaw, 0.f));
		Gate->OpenGate();
		Tick();
		const float FirstStep = Gate->Door1MeshComponent->RelativeRotation.Yaw;
		EXPECT_NEAR(FirstStep, 90.f * FBareWorld::FrameSeconds, 1e-3f) << "one tick of interpolation at speed 1";
		EXPECT_NEAR(Gate->Door2MeshComponent->RelativeRotation.Yaw, -FirstStep, 1e-3f);

		Tick(90 * 8);
		const FRotator Rested1 = Gate->Door1MeshComponent->RelativeRotation;
		const FRotator Rested2 = Gate->Door2MeshComponent->RelativeRotation;
		EXPECT_TRUE(Rested1.Equals(Gate->Door1Rotation, 1.f));
		EXPECT_TRUE(Rested2.Equals(Gate->Door2Rotation, 1.f));
		EXPECT_NE(Rested1, Gate->Door1Rotation) << "resting within a degree, not driven onto the exact target";
		Tick(90);
		EXPECT_EQ(Gate->Door1MeshComponent->RelativeRotation, Rested1) << "an open gate in place stops interpolating";
		EXPECT_EQ(Gate->Door2MeshComponent->RelativeRotation, Rested2);

		// Closing resumes at once, whatever the rest says.
		Gate->CloseGate();
		Tick();
		EXPECT_LT(Gate->Door1MeshComponent->RelativeRotation.Yaw, Rested1.Yaw);
		EXPECT_GT(Gate->Door2MeshComponent->RelativeRotation.Yaw, Rested2.Yaw);
		Tick(90 * 20);
		EXPECT_TRUE(Gate->Door1MeshComponent->RelativeRotation.Equals(FRotator::ZeroRotator, 0.01f)) << "a closing gate keeps easing";
		EXPECT_TRUE(Gate->Door2MeshComponent->RelativeRotation.Equals(FRotator::ZeroRotator, 0.01f));
		Gate->Destroy();
	}
}

TEST_F(GateTest, AGateTurnedLikeItsOpenDoorsStillOpens)
{
	// Turned by the doors' open rotation, the shut doors face in the world as the open ones would: the gate must not
	// take them for open doors in place.
	AGate* Gate = Spawn<AGate>(FVector::ZeroVector, FRotator(0.f, 90.f, 0.f));
	Gate->Door1Rotation = FRotator(0.f, 90.f, 0.f);
	Gate->Door2Rotation = FRotator(0.f, 90.f, 0.f);
	Tick();
	Gate->OpenGate();
	Tick(90 * 8);
	EXPECT_TRUE(Gate->Door1MeshComponent->RelativeRotation.Equals(Gate->Door1Rotation, 1.f));
	EXPECT_TRUE(Gate->Door2MeshComponent->RelativeRotation.Equals(Gate->Door2Rotation, 1.f));
}

TEST_F(GateTest, NoInterpolationSpeedSnapsTheDoorsInOneTick)
{
	for (const float Speed : {0.f, -1.f})
	{
		SCOPED_TRACE(Speed);
		AGate* Gate = SpawnGate();
		Gate->OpenGateThreshold = Speed;
		Gate->OpenGate();
		Tick();
		EXPECT_EQ(Gate->Door1MeshComponent->RelativeRotation, Gate->Door1Rotation);
		EXPECT_EQ(Gate->Door2MeshComponent->RelativeRotation, Gate->Door2Rotation);
		Gate->CloseGate();
		Tick();
		EXPECT_EQ(Gate->Door1MeshComponent->RelativeRotation, FRotator::ZeroRotator);
		Gate->Destroy();
	}
}

TEST_F(GateTest, TheGateSoundsAtItsCentrePoint)
{
	AGate* Gate = SpawnGate();
	Gate->OpenSoundWave = NewSound();
	Gate->CloseSoundWave = NewSound();
	Gate->OpenGate();
	EXPECT_EQ(PlayedAt(Gate->OpenSoundWave), Gate->CenterPoint);
	EXPECT_TRUE(Playing(Gate->CloseSoundWave).IsEmpty());
	Gate->CloseGate();
	EXPECT_EQ(PlayedAt(Gate->CloseSoundWave), Gate->CenterPoint);

	// Without sounds the doors still move.
	AGate* Silent = SpawnGate();
	Silent->OpenGateThreshold = 0.f;
	Silent->OpenGate();
	Tick();
	EXPECT_EQ(Silent->Door1MeshComponent->RelativeRotation, Silent->Door1Rotation);
	EXPECT_EQ(Playing(nullptr).Num(), 0);
}
