#pragma once

#include "Engine/TriggerBox.h"
#include "PlayerMessageTriggerBox.generated.h"

class UTextRenderComponent;

/** A trigger box whose text, while level scripting has it shown, floats in front of the player's view. */
UCLASS()
class CINDERMARROW_API APlayerMessageTriggerBox : public ATriggerBox
{
	GENERATED_BODY()

public:
	/** Creates the centred text on the box; ticks. */
	APlayerMessageTriggerBox();

	/** The message; hidden in game except while it is shown. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	UTextRenderComponent* Text = nullptr;

	/** Shows the message in front of the player from the next tick on, until cleared. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bShowMessageToPlayer = false;

	/** The engine's begin play; hides the text and binds the box's overlap events. */
	void BeginPlay() override;
	/** Shows or hides the text, and places a shown one in front of the player's camera. */
	void Tick(float DeltaTime) override;

private:
	/** Clears bPlayerInside when the player leaves. Not reflected, so the overlap bindings never reach it. */
	void OnPlayerOverlapEnd(AActor* OverlappedActor, AActor* OtherActor);

	/** Shows the text like bShowMessageToPlayer; nothing sets it, so only level scripting shows the message. */
	bool bPlayerInside = false;
};
