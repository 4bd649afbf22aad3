// The controller model: its hints light up while the player touches their buttons and only then, content shows
// and hides them, the bindings it makes on the player's input are its own to remove, the eating feedback faces the
// viewer, and each hand spawns one of its own.

#include "Core/Placeables/Pickupables/OculusTouchController.h"

#include "Components/InputComponent.h"
#include "Core/Components/GrabPointComponent.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"

#include "Cindermarrow/Characters/HandTest.h"

namespace
{
	// One distinct name per hint, so a value written for the wrong hint shows up. The names matter
	// only as values of the map filled in SpawnModel.
	const FName GrabParameter("GrabGlow");
	const FName ShootParameter("TriggerGlow");
	const FName SlowMotionParameter("FaceButtonGlow");
	const FName TeleportParameter("StickGlow");

	/** A model with a material and a highlight parameter per hint, spawned without a location. */
	AOculusTouchController* SpawnModel(UWorld* World, TFunction<void(AOculusTouchController&)> Configure = nullptr)
	{
		const FTransform Origin;
		// Deferred, because the material and the hint map must be there before begin play: tests
		// expect the dynamic material right after the spawn.
		AOculusTouchController* Model = World->SpawnActorDeferred<AOculusTouchController>(AOculusTouchController::StaticClass(), Origin);
		Model->MeshComponent->SetMaterial(0, NewObject<UMaterial>(GetTransientPackage()));
		Model->HintsMaterialParameters = { { EControllerTouchHint::CTH_Grab, GrabParameter }, { EControllerTouchHint::CTH_Shoot, ShootParameter },
			{ EControllerTouchHint::CTH_SlowMotion, SlowMotionParameter }, { EControllerTouchHint::CTH_Teleport, TeleportParameter } };
		Model->MeshComponent->SetEnableGravity(false);
		// Configure runs after the defaults above and before begin play, so a test can override
		// any of them. The default argument is an empty function, which tests as false.
		if (Configure)
		{
			Configure(*Model);
		}
		Model->FinishSpawning(Origin);
		return Model;
	}

	float Parameter(const AOculusTouchController* Model, FName Name)
	{
		// The model writes 0 or 1, so -1 for an absent dynamic material fails either comparison
		// instead of passing as an unlit hint.
		return Model->DynamicMeshComponentMaterial ? Model->DynamicMeshComponentMaterial->K2_GetScalarParameterValue(Name) : -1.f;
	}

	/** The action names bound on the input component, in index order. */
	TArray<FName> BoundActions(const UInputComponent* Input)
	{
		TArray<FName> Names;
		for (int32 Index = 0; Index < Input->GetNumActionBindings(); ++Index)
		{
			Names.Add(Input->GetActionBinding(Index).GetActionName());
		}
		return Names;
	}

	// Stands in for bindings the model does not own. They occupy the indices around the model's,
	// and their numbered names reveal which one went if a wrong one is removed.
	void AddOtherBindings(UInputComponent* Input, int32 Count)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Input->AddActionBinding(FInputActionBinding(FName(*FString::Printf(TEXT("Other_%d"), Index)), IE_Pressed));
		}
	}
}

// Input reaches the model through the bindings it makes in Enable for the hand holding it. The
// touch changes the meshes and the set of enabled hints, and the model's tick carries that over to
// the material.
TEST(OculusTouchControllerTests, ATouchedButtonLightsItsHintOnTheModelHeldByThatHandAndAnUntouchedOneDoesNot)
{
	FInputSession Session = HandSession({ { .Time = 0.f, .Location = FVector(20.f, 25.f, 110.f) } });
	// The right trigger is touched from 0.2 to 0.5 seconds. The left one goes down at 0.6 and
	// stays down, so a model listening to both hands would be lit at the last check.
	Session.Keys.Add(KeyAt(0.2f, TEXT("OculusTouch_Right_Trigger")));
	Session.Keys.Add(KeyAt(0.5f, TEXT("OculusTouch_Right_Trigger"), false));
	Session.Keys.Add(KeyAt(0.6f, TEXT("OculusTouch_Left_Trigger")));
	FHandLevel Level(Session);
	ASSERT_NE(Level.Right, nullptr);
	AOculusTouchController* Model = SpawnModel(Level.World());
	ASSERT_NE(Model->DynamicMeshComponentMaterial, nullptr);
	// The pick-up has to come before Enable, which binds for the holding hand and binds nothing
	// when there is none.
	Model->OnPickedUp(Level.Right);
	Model->Enable();

	Level.TickUntil(0.2f);
	EXPECT_FALSE(Model->ShootTouchHintMesh->bHiddenInGame) << "shown in the frame of the touch";
	// The eating feedback has no button of its own here; it appears and disappears together with
	// the trigger's hint.
	EXPECT_FALSE(Model->EatingFeedbackMesh->bHiddenInGame);
	EXPECT_TRUE(Model->EnabledHints.Contains(EControllerTouchHint::CTH_Shoot));
	EXPECT_EQ(Parameter(Model, ShootParameter), 1.f) << "the model's tick follows the input in the same frame";
	for (UStaticMeshComponent* Untouched : { Model->GrabTouchHintMesh, Model->SlowMotionTouchHintMesh, Model->TeleportTouchHintMesh })
	{
		EXPECT_TRUE(Untouched->bHiddenInGame) << *Untouched->GetName();
	}
	EXPECT_EQ(Parameter(Model, GrabParameter), 0.f);
	EXPECT_EQ(Model->EnabledHints.Num(), 1);

	// Late enough for both the release at 0.5 and the left touch at 0.6 to have been processed.
	Level.TickUntil(0.7f);
	EXPECT_TRUE(Model->ShootTouchHintMesh->bHiddenInGame) << "released";
	EXPECT_TRUE(Model->EatingFeedbackMesh->bHiddenInGame);
	EXPECT_EQ(Parameter(Model, ShootParameter), 0.f);
	EXPECT_TRUE(Model->EnabledHints.IsEmpty()) << "the left controller's touch is not this model's";
}

TEST(OculusTouchControllerTests, ContentShowsAndHidesHintsUnlessHintsAreOff)
{
	FHandLevel Level(HandSession({ { .Time = 0.f, .Location = FVector(20.f, 25.f, 110.f) } }));
	AOculusTouchController* Model = SpawnModel(Level.World());
	UMaterialInstanceDynamic* Material = Model->DynamicMeshComponentMaterial;
	ASSERT_NE(Material, nullptr);

	// Nobody holds this model and it was never enabled, so showing hints from content depends on
	// neither a hand nor input bindings.
	Model->ToggleTouchHint(EControllerTouchHint::CTH_Teleport, true);
	Model->ShowTouchHint(EControllerTouchHint::CTH_Shoot);
	// The material parameter is checked after a tick, since lit hints reach the material in the
	// model's tick.
	Level.Tick();
	EXPECT_FALSE(Model->TeleportTouchHintMesh->bHiddenInGame);
	EXPECT_FALSE(Model->ShootTouchHintMesh->bHiddenInGame);
	EXPECT_FALSE(Model->EatingFeedbackMesh->bHiddenInGame);
	EXPECT_EQ(Parameter(Model, TeleportParameter), 1.f);

	// Hints off: nothing changes either way.
	Model->bShowTouchHints = false;
	// With hints off, hiding is ignored as well as showing: the two hints lit before stay lit and
	// the grab hint stays dark.
	Model->HideAllTouchHints();
	Model->ShowTouchHint(EControllerTouchHint::CTH_Grab);
	EXPECT_FALSE(Model->TeleportTouchHintMesh->bHiddenInGame);
	EXPECT_TRUE(Model->GrabTouchHintMesh->bHiddenInGame);
	EXPECT_EQ(Model->EnabledHints.Num(), 2);

	Model->bShowTouchHints = true;
	// No tick follows before the checks, so hiding must itself write the zeros; the teleport
	// parameter was at 1 until now.
	Model->HideAllTouchHints();
	for (UStaticMeshComponent* Mesh : { Model->GrabTouchHintMesh, Model->ShootTouchHintMesh, Model->EatingFeedbackMesh, Model->SlowMotionTouchHintMesh, Model->TeleportTouchHintMesh })
	{
		EXPECT_TRUE(Mesh->bHiddenInGame) << *Mesh->GetName();
	}
	EXPECT_TRUE(Model->EnabledHints.IsEmpty());
	for (const auto& [Hint, Name] : Model->HintsMaterialParameters)
	{
		float Value = -1.f;
		// The returned flag separates a parameter that was set to 0 from one that was never
		// written, which K2_GetScalarParameterValue would also report as 0.
		EXPECT_TRUE(Material->GetScalarParameterValue(Name, Value)) << *Name.ToString() << " written";
		EXPECT_EQ(Value, 0.f) << *Name.ToString();
	}

	// Without a parameter for the hint the meshes still show.
	Model->HintsMaterialParameters.Remove(EControllerTouchHint::CTH_Grab);
	Model->ShowTouchHint(EControllerTouchHint::CTH_Grab);
	Level.Tick();
	EXPECT_FALSE(Model->GrabTouchHintMesh->bHiddenInGame);
}

// Bindings are taken off the input component by index, and each removal moves the later ones down.
// Removing from the last to the first keeps the remaining indices right: taking out 5 first would
// move the binding at 6 to 5.
TEST(OculusTouchControllerTests, TheModelRemovesOnlyItsOwnBindingsLastFirstAndBindsNothingWhenItMayNot)
{
	FHandLevel Level(HandSession({ { .Time = 0.f, .Location = FVector(20.f, 25.f, 110.f) } }));
	APlayerController* Player = Level.Player().Test().GetPlayerController();
	ASSERT_NE(Player, nullptr);
	UInputComponent* Input = Player->InputComponent;
	ASSERT_NE(Input, nullptr);
	// Starts from an empty list, so that the model's bindings begin at exactly index 5, after the
	// five added next.
	Input->ClearActionBindings();
	AddOtherBindings(Input, 5);
	const TArray<FName> Others = BoundActions(Input);

	{
		SCOPED_TRACE("held by the left hand, after five other bindings");
		AOculusTouchController* Model = SpawnModel(Level.World());
		Model->OnPickedUp(Level.Left);
		Model->Enable();
		// Each of the four hints binds its action twice, pressed and then released, under the name
		// for the holding hand. That makes eight bindings at indices 5 to 12.
		const TArray<FName> Expected = { "Other_0", "Other_1", "Other_2", "Other_3", "Other_4",
			"SlowMotionLeftTouchHint", "SlowMotionLeftTouchHint", "GrabLeftTouchHint", "GrabLeftTouchHint",
			"ShootLeftTouchHint", "ShootLeftTouchHint", "TeleportLeftTouchHint", "TeleportLeftTouchHint" };
		ASSERT_EQ(BoundActions(Input), Expected);
		for (int32 Index = 5; Index < 13; ++Index)
		{
			// Pressed comes first in each pair and the first pair starts at 5, so odd indices are
			// presses and even ones releases.
			EXPECT_EQ(Input->GetActionBinding(Index).KeyEvent, Index % 2 == 1 ? IE_Pressed : IE_Released) << Index;
		}
		Model->Disable();
		EXPECT_EQ(BoundActions(Input), Others);
	}

	struct FCase
	{
		const char* Name;
		bool bBindEvents;
		bool bHeld;
	};
	const FCase Cases[] = { { "bBindEvents off", false, true }, { "held by no hand", true, false } };
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AOculusTouchController* Model = SpawnModel(Level.World(), [&](AOculusTouchController& M) { M.bBindEvents = Case.bBindEvents; });
		if (Case.bHeld)
		{
			Model->OnPickedUp(Level.Right);
		}
		Model->Enable();
		EXPECT_EQ(BoundActions(Input), Others);
		// A model that bound nothing must also remove nothing, so the five others survive its
		// Disable.
		Model->Disable();
		EXPECT_EQ(BoundActions(Input), Others);
	}

	{
		SCOPED_TRACE("disabled while the player has no input component");
		AOculusTouchController* Model = SpawnModel(Level.World());
		Model->OnPickedUp(Level.Right);
		Model->Enable();
		ASSERT_EQ(Input->GetNumActionBindings(), 13);
		// Disable must cope with an absent input component and still forget what it had bound,
		// which the second Disable below checks.
		Player->InputComponent = nullptr;
		Model->Disable();
		// A fresh component with bindings of its own: a later disable must not take them for the model's.
		UInputComponent* Fresh = NewObject<UInputComponent>(Player);
		// Thirteen bindings make every index the model had used, 5 to 12, valid in the fresh
		// component too, so a remembered index would remove one and lower the count.
		AddOtherBindings(Fresh, 13);
		Player->InputComponent = Fresh;
		Model->Disable();
		EXPECT_EQ(Fresh->GetNumActionBindings(), 13);
		Player->InputComponent = Input;
	}
}

TEST(OculusTouchControllerTests, TheEatingFeedbackTurnsItsFrontTowardTheViewer)
{
	FHandLevel Level(HandSession({ { .Time = 0.f, .Location = FVector(20.f, 25.f, 110.f) } }));
	AOculusTouchController* Model = SpawnModel(Level.World());
	Model->SetActorLocation(FVector(100.f, 100.f, 170.f));
	Level.Tick(2);
	ASSERT_GT(Level.World()->ViewLocationsRenderedLastFrame.Num(), 0);
	// Read before the next tick, because the model turns toward the view of the last rendered
	// frame and that tick may replace the list.
	const FVector View = Level.World()->ViewLocationsRenderedLastFrame[0];
	Level.Tick();
	const FVector ToViewer = (View - Model->GetActorLocation()).GetSafeNormal();
	const FVector Forward = Model->EatingFeedbackMesh->GetForwardVector();
	// The forward vector points away from the viewer, so the side that faces the viewer is the one
	// on the negative X axis.
	EXPECT_TRUE(Forward.Equals(-ToViewer, 1e-3f)) << *Forward.ToString() << " viewer along " << *ToViewer.ToString();
	EXPECT_NEAR(Model->EatingFeedbackMesh->GetComponentRotation().Roll, 0.f, 1e-3f);
}

TEST(OculusTouchControllerTests, EachHandSpawnsItsOwnWeightlessModelThatItsGrabTraceCannotSelect)
{
	// The hands take the model's class from their class defaults while the level is being built.
	// The default is cleared right after that, before any assertion can return early, so hands in
	// other tests spawn no model.
	GetMutableDefault<AUserMotionController>()->OculusTouchControllerClass = AOculusTouchController::StaticClass();
	FHandLevel Level(HandSession({ { .Time = 0.f, .Location = FVector(20.f, 25.f, 110.f) } }));
	GetMutableDefault<AUserMotionController>()->OculusTouchControllerClass = nullptr;
	ASSERT_NE(Level.Right, nullptr);
	AOculusTouchController* RightModel = Level.Right->OculusTouchController;
	AOculusTouchController* LeftModel = Level.Left->OculusTouchController;
	ASSERT_NE(RightModel, nullptr);
	ASSERT_NE(LeftModel, nullptr);
	EXPECT_NE(RightModel, LeftModel);
	EXPECT_FALSE(RightModel->MeshComponent->IsGravityEnabled());
	EXPECT_EQ(RightModel->MeshComponent->RelativeScale3D, FVector(1.f, 1.f, 1.f));
	EXPECT_EQ(LeftModel->MeshComponent->RelativeScale3D, FVector(1.f, -1.f, 1.f)) << "the left model is mirrored";
	EXPECT_FALSE(RightModel->GetIsPickedUp()) << "the hand neither attaches nor grabs it";
	// Without collision, radius and tick, the grab point gives hands nothing to find.
	EXPECT_EQ(RightModel->GrabPointComponent->GetCollisionProfileName(), FName("NoCollision"));
	EXPECT_EQ(RightModel->GrabPointComponent->GetUnscaledSphereRadius(), 0.f);
	EXPECT_FALSE(RightModel->GrabPointComponent->IsComponentTickEnabled());

	// Right in front of the hand, with a body the trace would otherwise hit; also once content has had a hand pick
	// it up and drop it again, which switches its profiles.
	RightModel->MeshComponent->SetStaticMesh(HandTestBallMesh());
	RightModel->SetActorLocation(FVector(120.f, 25.f, 110.f));
	Level.Tick(2);
	EXPECT_EQ(Level.Right->OverlappedObject, nullptr);
	// The left hand does the pick-up, while the right hand's trace is the one being checked.
	RightModel->OnPickedUp(Level.Left);
	RightModel->OnDropped();
	// Placed in front of the right hand again, so the second check starts from the same position
	// as the first.
	RightModel->SetActorLocation(FVector(120.f, 25.f, 110.f));
	Level.Tick(2);
	EXPECT_EQ(Level.Right->OverlappedObject, nullptr) << "after a pick-up and a drop";
}
